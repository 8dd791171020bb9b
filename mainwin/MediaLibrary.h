#pragma once

#include <QString>

// The media library's calls that hand out MIDI file names. The program links
// libskarbmedia.so; tests put names of their own in place.
class MediaLibrary
{
public:
    virtual ~MediaLibrary() = default;
    virtual QString GetRandomMidiFileName();
    virtual QString GetNextMidFileName();
    virtual QString GetLastLastMidiFileName();
};

MediaLibrary &CurrentMediaLibrary();
// nullptr: the linked library again. The caller keeps the object alive.
void SetMediaLibrary(MediaLibrary *library);
