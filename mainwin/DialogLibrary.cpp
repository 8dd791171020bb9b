#include "mainwin/DialogLibrary.h"

#include "dialogs/api/SkarbDlg.h"

namespace {
DialogLibrary s_linked;
DialogLibrary *s_current = nullptr;
} // namespace

bool DialogLibrary::ProgEndeDlg(bool sound)
{
    // The library's Boolean is tested on its low byte.
    return (::ProgEndeDlg(sound ? 1 : 0) & 0xff) != 0;
}

void DialogLibrary::ShowSkarbVersionsBox(bool sound)
{
    ::ShowSkarbVersionsBox(sound ? 1 : 0);
}

DialogLibrary &CurrentDialogLibrary()
{
    return s_current ? *s_current : s_linked;
}

void SetDialogLibrary(DialogLibrary *library)
{
    s_current = library;
}
