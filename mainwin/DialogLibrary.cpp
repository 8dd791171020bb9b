#include "mainwin/DialogLibrary.h"

#include "core/util/UiHelpers.h"
#include "platform/widgets/MessageService.h"

#ifdef HEFT_HAVE_SKARBDLG
#include "dialogs/api/SkarbDlg.h"
#endif

namespace {
DialogLibrary s_linked;
DialogLibrary *s_current = nullptr;
} // namespace

#ifdef HEFT_HAVE_SKARBDLG

bool DialogLibrary::ProgEndeDlg(bool sound)
{
    return ::ProgEndeDlg(sound ? 1 : 0) != 0;
}

void DialogLibrary::ShowSkarbVersionsBox(bool sound)
{
    ::ShowSkarbVersionsBox(sound ? 1 : 0);
}

#else

// Until the dialog library is built: a plain question, and no version box.
bool DialogLibrary::ProgEndeDlg(bool)
{
    return ui::MessageService::confirm(QStringLiteral("Programm wirklich beenden?"), QStringLiteral("Programmende"));
}

void DialogLibrary::ShowSkarbVersionsBox(bool)
{
    NotImplemented();
}

#endif

DialogLibrary &CurrentDialogLibrary()
{
    return s_current ? *s_current : s_linked;
}

void SetDialogLibrary(DialogLibrary *library)
{
    s_current = library;
}
