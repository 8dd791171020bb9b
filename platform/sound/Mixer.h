#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace snd {

// The SDL and SDL_mixer calls the sound unit makes. The libraries are opened
// when the device is first wanted, not when the program is loaded: the start
// does not wait for them and the many libraries they bring along, and a
// program that plays nothing never loads them.
#define HEFT_SDL_CALLS(CALL)                                                                                          \
    CALL(SDL_InitSubSystem) CALL(SDL_QuitSubSystem) CALL(SDL_RWFromConstMem) CALL(SDL_Delay) CALL(SDL_GetError)
#define HEFT_MIXER_CALLS(CALL)                                                                                        \
    CALL(Mix_OpenAudio) CALL(Mix_CloseAudio) CALL(Mix_Init) CALL(Mix_Quit) CALL(Mix_SetSoundFonts)                    \
    CALL(Mix_AllocateChannels) CALL(Mix_LoadWAV_RW) CALL(Mix_FreeChunk) CALL(Mix_PlayChannel) CALL(Mix_Playing)       \
    CALL(Mix_HaltChannel) CALL(Mix_LoadMUS) CALL(Mix_FreeMusic) CALL(Mix_MusicDuration) CALL(Mix_PlayMusic)           \
    CALL(Mix_PlayingMusic) CALL(Mix_PausedMusic) CALL(Mix_PauseMusic) CALL(Mix_ResumeMusic) CALL(Mix_HaltMusic)

struct Mixer
{
#define HEFT_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    HEFT_SDL_CALLS(HEFT_MIXER_MEMBER)
    HEFT_MIXER_CALLS(HEFT_MIXER_MEMBER)
#undef HEFT_MIXER_MEMBER
};

// Opens the libraries once; nullptr when they or one of the calls are missing
// (the program then stays silent).
const Mixer *LoadMixer();
// The opened libraries: only while the device is open (AudioOutput::isOpen()).
const Mixer &mixer();

} // namespace snd
