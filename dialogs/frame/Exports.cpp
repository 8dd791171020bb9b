// The exported calls of the library's own windows: the help window, the
// version box and the closing question (the other dialogs' calls live beside
// them). Each runs inside the export edge (ExportEdge.h).

#include "dialogs/api/SkarbDlg.h"

#include "dialogs/about/SkarbVersionsBox.h"
#include "dialogs/closing/Programmende.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/help/FrmHelp.h"

extern "C" {

void ShowHelp(const char *text)
{
    dlg::exportCall([&] { dlg::ShowHelpWindow(text); });
}

void ShowSkarbVersionsBox(int32_t sound)
{
    // The box reports every error of its own; the program never sees one.
    dlg::exportCall([&] { dlg::ShowVersionsBox(sound); });
}

int32_t ProgEndeDlg(int32_t sound)
{
    // A failed call keeps the program open.
    return dlg::exportCall(int32_t(0), [&]() -> int32_t { return dlg::AskProgrammende(sound) ? 1 : 0; });
}

} // extern "C"
