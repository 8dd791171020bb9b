#pragma once

#include <QString>

struct Mix_Chunk;

namespace snd {

// The sound device the program plays through (SDL_mixer), opened on first
// use. Without a device (no sound card, no sound server, a machine without
// audio) everything stays silent and nothing is reported.
class AudioOutput
{
public:
    // Opens the device once; true while it is open.
    static bool ensureOpen();
    static bool isOpen();
    // Closes the device; the next ensureOpen() tries again (tests switch the
    // driver this way).
    static void close();
    // The General MIDI sound font the MIDI music is rendered with.
    static QString soundFont();
    // The WAVE sound of that name from the resources (":/sounds/NAME.wav"),
    // loaded once while the device is open; nullptr when there is none.
    static Mix_Chunk *waveSound(const QString &name);
};

} // namespace snd
