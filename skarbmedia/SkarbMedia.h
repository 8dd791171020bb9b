#pragma once

// The media library libskarbmedia.so: it hands out the names of MIDI files
// for the background music. Each call fills a buffer of 256 bytes with a
// short string (byte 0 the length, then UTF-8 text): the full path of a MIDI
// file that may be played and deleted after use.

#ifdef __cplusplus
extern "C" {
#endif

#if defined(SKARBMEDIA_BUILDING)
#define SKARBMEDIA_EXPORT __attribute__((visibility("default")))
#else
#define SKARBMEDIA_EXPORT
#endif

// A tune chosen at random.
SKARBMEDIA_EXPORT void GetRandomMidiFileName(unsigned char *buffer);
// The next tune in order; empty when there is none.
SKARBMEDIA_EXPORT void GetNextMidFileName(unsigned char *buffer);
// The name handed out last; empty before the first.
SKARBMEDIA_EXPORT void GetLastLastMidiFileName(unsigned char *buffer);

#ifdef __cplusplus
}
#endif
