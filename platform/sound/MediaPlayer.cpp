#include "platform/sound/MediaPlayer.h"

#include "platform/sound/AudioOutput.h"
#include "platform/sound/Mixer.h"

#include <QFile>


namespace snd {

namespace {
// The music the mixer plays now (it plays one at a time).
Mix_Music *s_currentMusic = nullptr;

// A tune whose length the mixer cannot tell is taken as four minutes.
constexpr qint64 UnknownLength = 4 * 60 * 1000;
} // namespace

MediaError::MediaError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

MediaPlayer::~MediaPlayer()
{
    close();
}

void MediaPlayer::fail(const QString &message)
{
    m_error = 1;
    m_errorMessage = message;
    throw MediaError(message);
}

void MediaPlayer::succeed()
{
    m_error = 0;
    m_errorMessage.clear();
}

bool MediaPlayer::ownsMusic() const
{
    return m_music && s_currentMusic == m_music;
}

void MediaPlayer::open()
{
    close();
    if (m_fileName.isEmpty())
        fail(QStringLiteral("Es ist keine Datei zum Abspielen angegeben."));
    if (!QFile::exists(m_fileName))
        fail(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(m_fileName));
    {
        // The mixer accepts any bytes and falls silent later; the device refuses what is no tune.
        QFile file(m_fileName);
        const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
        if (head != "MThd" && head != "RIFF")
            fail(QStringLiteral("Die Datei %1 ist keine MIDI-Datei.").arg(m_fileName));
    }
    if (!AudioOutput::ensureOpen()) {
        // No device: the player goes through its states without a sound.
        m_open = true;
        m_silent = true;
        m_length = 0;
        succeed();
        return;
    }
    m_music = mixer().Mix_LoadMUS(QFile::encodeName(m_fileName).constData());
    if (!m_music)
        fail(QStringLiteral("Die Datei %1 kann nicht abgespielt werden: %2")
                 .arg(m_fileName, QString::fromLocal8Bit(mixer().Mix_GetError())));
    const double seconds = mixer().Mix_MusicDuration(m_music);
    m_length = seconds > 0 ? qint64(seconds * 1000.0) : UnknownLength;
    m_open = true;
    m_silent = false;
    m_started = false;
    succeed();
}

void MediaPlayer::play()
{
    if (!m_open)
        fail(QStringLiteral("Das Wiedergabegerät ist nicht geöffnet."));
    if (m_silent) {
        succeed();
        return;
    }
    if (ownsMusic() && mixer().Mix_PausedMusic()) {
        mixer().Mix_ResumeMusic();
        if (m_pausedAt >= 0)
            m_clock.start();
        succeed();
        return;
    }
    if (mixer().Mix_PlayMusic(m_music, 0) != 0)
        fail(QStringLiteral("Die Datei %1 kann nicht abgespielt werden: %2")
                 .arg(m_fileName, QString::fromLocal8Bit(mixer().Mix_GetError())));
    s_currentMusic = m_music;
    m_started = true;
    m_pausedAt = -1;
    m_clock.start();
    succeed();
}

void MediaPlayer::pause()
{
    if (!m_open || m_silent || !ownsMusic()) {
        succeed();
        return;
    }
    if (mixer().Mix_PausedMusic()) {
        play();
        return;
    }
    if (mixer().Mix_PlayingMusic()) {
        m_pausedAt = position();
        mixer().Mix_PauseMusic();
    }
    succeed();
}

void MediaPlayer::stop()
{
    if (ownsMusic()) {
        mixer().Mix_HaltMusic();
        s_currentMusic = nullptr;
    }
    m_started = false;
    m_pausedAt = -1;
    succeed();
}

void MediaPlayer::rewind()
{
    if (!m_open)
        fail(QStringLiteral("Das Wiedergabegerät ist nicht geöffnet."));
    stop();
    succeed();
}

void MediaPlayer::close()
{
    stop();
    if (m_music) {
        mixer().Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    m_open = false;
    m_silent = false;
    m_length = 0;
}

MediaMode MediaPlayer::mode() const
{
    if (!m_open)
        return MediaMode::NotReady;
    if (m_silent || !m_started)
        return m_started ? MediaMode::Stopped : MediaMode::Open;
    if (!ownsMusic())
        return MediaMode::Stopped;
    if (mixer().Mix_PausedMusic())
        return MediaMode::Paused;
    return mixer().Mix_PlayingMusic() ? MediaMode::Playing : MediaMode::Stopped;
}

qint64 MediaPlayer::length() const
{
    return m_length;
}

qint64 MediaPlayer::position() const
{
    switch (mode()) {
    case MediaMode::Playing:
        return qMin(m_length, (m_pausedAt > 0 ? m_pausedAt : 0) + m_clock.elapsed());
    case MediaMode::Paused:
        return qMax<qint64>(0, m_pausedAt);
    case MediaMode::Stopped:
        // Played to its end (or stopped): at the end.
        return m_length;
    default:
        return 0;
    }
}

} // namespace snd
