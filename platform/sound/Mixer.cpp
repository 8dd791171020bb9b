#include "platform/sound/Mixer.h"

#include <QLibrary>

namespace snd {

namespace {

Mixer s_mixer;
enum class State { Untried, Loaded, Missing };
State s_state = State::Untried;

bool load()
{
    // The libraries by the names their packages give them; they stay loaded.
    static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    static QLibrary mixerLibrary(QStringLiteral("SDL2_mixer-2.0"), 0);
    if (!sdl.load() || !mixerLibrary.load())
        return false;
    bool complete = true;
    auto resolve = [&complete](QLibrary &library, auto &call, const char *name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
        complete = complete && call;
    };
#define HEFT_RESOLVE_SDL(name) resolve(sdl, s_mixer.name, #name);
#define HEFT_RESOLVE_MIXER(name) resolve(mixerLibrary, s_mixer.name, #name);
    HEFT_SDL_CALLS(HEFT_RESOLVE_SDL)
    HEFT_MIXER_CALLS(HEFT_RESOLVE_MIXER)
#undef HEFT_RESOLVE_SDL
#undef HEFT_RESOLVE_MIXER
    return complete;
}

} // namespace

const Mixer *LoadMixer()
{
    if (s_state == State::Untried)
        s_state = load() ? State::Loaded : State::Missing;
    return s_state == State::Loaded ? &s_mixer : nullptr;
}

const Mixer &mixer()
{
    return s_mixer;
}

} // namespace snd
