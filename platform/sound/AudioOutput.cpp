#include "platform/sound/AudioOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "platform/sound/Mixer.h"

namespace snd {

namespace {

enum class State { Untried, Open, Unavailable };
State s_state = State::Untried;

QHash<QString, Mix_Chunk *> &loadedSounds()
{
    static QHash<QString, Mix_Chunk *> sounds;
    return sounds;
}

// Whether the machine has anything to play through: a sound card or a sound
// server. Without one the device is not even tried, so the sound libraries
// print nothing either.
bool audioPresent()
{
    if (!qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER") || !qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    if (QFileInfo::exists(QStringLiteral("/dev/snd")))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty()
        && (QFileInfo::exists(runtime + QStringLiteral("/pulse/native"))
            || QFileInfo::exists(runtime + QStringLiteral("/pipewire-0")));
}

} // namespace

QString AudioOutput::soundFont()
{
    for (const char *candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        const QString path = QString::fromLatin1(candidate);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool AudioOutput::ensureOpen()
{
    if (s_state != State::Untried)
        return s_state == State::Open;
    s_state = State::Unavailable;
    if (!audioPresent())
        return false;
    const Mixer *sdl = LoadMixer();
    if (!sdl)
        return false;
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl->Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 2048) != 0) {
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl->Mix_Init(MIX_INIT_MID);
    const QString font = soundFont();
    if (!font.isEmpty())
        sdl->Mix_SetSoundFonts(font.toLocal8Bit().constData());
    sdl->Mix_AllocateChannels(8);
    s_state = State::Open;
    return true;
}

bool AudioOutput::isOpen()
{
    return s_state == State::Open;
}

void AudioOutput::close()
{
    if (s_state == State::Open) {
        const Mixer &sdl = mixer();
        sdl.Mix_HaltMusic();
        sdl.Mix_HaltChannel(-1);
        for (Mix_Chunk *chunk : std::as_const(loadedSounds()))
            sdl.Mix_FreeChunk(chunk);
        loadedSounds().clear();
        sdl.Mix_CloseAudio();
        sdl.Mix_Quit();
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s_state = State::Untried;
}

Mix_Chunk *AudioOutput::waveSound(const QString &name)
{
    if (!ensureOpen())
        return nullptr;
    if (Mix_Chunk *chunk = loadedSounds().value(name))
        return chunk;
    QFile resource(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!resource.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = resource.readAll();
    const Mixer &sdl = mixer();
    Mix_Chunk *chunk = sdl.Mix_LoadWAV_RW(sdl.SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
    if (chunk)
        loadedSounds().insert(name, chunk);
    return chunk;
}

} // namespace snd
