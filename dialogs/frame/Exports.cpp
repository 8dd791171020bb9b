// The exported calls of the dialog library. Each one runs inside the export
// edge: whatever goes wrong is logged and shown by the library itself, and
// the call returns its failure value.

#include "dialogs/api/SkarbDlg.h"

#include "dialogs/frame/ExportEdge.h"
#include "dialogs/help/FrmHelp.h"

extern "C" {

void ShowHelp(const char *text)
{
    dlg::exportCall([&] { dlg::ShowHelpWindow(text); });
}

} // extern "C"
