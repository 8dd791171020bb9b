#include "platform/sound/Musik.h"

#include "platform/sound/AudioOutput.h"
#include "platform/sound/MidiFiles.h"
#include "platform/sound/Mixer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>


namespace {

QPointer<TMediaForm> s_mediaForm;

// Short strings of the original interface hold 255 characters.
QString cut255(const QString &text)
{
    return text.left(255);
}

} // namespace

TMediaForm::TMediaForm(QObject *owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("MediaForm"));
}

TMediaForm::~TMediaForm()
{
    const snd::MediaMode mode = MyMediaPlayer.mode();
    try {
        if (mode == snd::MediaMode::Playing || mode == snd::MediaMode::Open) {
            // Pausing first, as the device's stop of a playing tune expects.
            MyMediaPlayer.pause();
            MyMediaPlayer.stop();
            MyMediaPlayer.close();
        }
    } catch (const snd::MediaError &) {
        // A device that fails while closing has nothing more to stop.
    }
}

TMediaForm *MediaForm()
{
    return s_mediaForm.data();
}

void StartMidiPlayer(snd::MediaPlayer &player, const QString &path)
{
    player.setAutoOpen(false);
    player.setFileName(path);
    player.open();
    player.play();
}

void PlayMidi(const QString &fileName, bool flag1, bool flag2)
{
    if (s_mediaForm)
        return;
    const QString currentDir = cut255(QDir::currentPath());
    const QString shippedDir = snd::ShippedMidiFolder() + u'/';
    s_mediaForm = new TMediaForm(QCoreApplication::instance());
    snd::MediaPlayer &player = s_mediaForm->MyMediaPlayer;
    player.setAutoOpen(false);
    struct StopAtEnd
    {
        bool stop;
        ~StopAtEnd()
        {
            if (stop)
                StopMusik();
        }
    } atEnd{!flag1 && !flag2};

    QString candidate = cut255(currentDir + u'/' + fileName);
    if (fileName.isEmpty() || !QFileInfo(candidate).isFile())
        candidate = cut255(fileName);
    if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) {
        StartMidiPlayer(player, candidate);
        return;
    }
    candidate = cut255(shippedDir + fileName);
    if (!fileName.isEmpty() && QFileInfo(candidate).isFile())
        StartMidiPlayer(player, candidate);
}

void StopMusik()
{
    if (TMediaForm *form = s_mediaForm.data()) {
        s_mediaForm.clear();
        delete form;
    }
}

void ReplayMidi(snd::MediaPlayer *player, const QString &fileName)
{
    if (!player || player->error() != 0 || player->mode() == snd::MediaMode::Playing)
        return;
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
        player->setFileName(cut255(fileName));
    if (player->fileName().isEmpty())
        return;
    if (!player->autoOpen()) {
        player->open();
        player->play();
        player->setAutoOpen(true);
    }
    if (player->position() >= player->length()) {
        try {
            player->rewind();
        } catch (const snd::MediaError &) {
            return;
        }
        player->play();
    }
}

void PlayWaveResource(const QString &name, bool wait)
{
    if (name.isEmpty() || !QFile::exists(QStringLiteral(":/sounds/%1.wav").arg(name)))
        return;
    if (!snd::AudioOutput::ensureOpen())
        return;
    Mix_Chunk *chunk = snd::AudioOutput::waveSound(name);
    if (!chunk)
        return;
    const snd::Mixer &sdl = snd::mixer();
    const int channel = sdl.Mix_PlayChannel(-1, chunk, 0);
    if (wait && channel >= 0) {
        while (sdl.Mix_Playing(channel))
            sdl.SDL_Delay(10);
    }
}
