#include "mainwin/MediaLibrary.h"

#include "platform/system/ShortString.h"
#include "skarbmedia/SkarbMedia.h"

namespace {

MediaLibrary s_linked;
MediaLibrary *s_current = nullptr;

QString ask(void (*function)(unsigned char *))
{
    unsigned char buffer[256] = {0};
    function(buffer);
    return sys::FromShortString(buffer);
}

} // namespace

QString MediaLibrary::GetRandomMidiFileName()
{
    return ask(::GetRandomMidiFileName);
}

QString MediaLibrary::GetNextMidFileName()
{
    return ask(::GetNextMidFileName);
}

QString MediaLibrary::GetLastLastMidiFileName()
{
    return ask(::GetLastLastMidiFileName);
}

MediaLibrary &CurrentMediaLibrary()
{
    return s_current ? *s_current : s_linked;
}

void SetMediaLibrary(MediaLibrary *library)
{
    s_current = library;
}
