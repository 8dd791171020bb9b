// The export of the options dialog.

#include "dialogs/api/SkarbDlg.h"

#include "dialogs/frame/ExportEdge.h"
#include "dialogs/options/Progopt.h"

extern "C" {

void ShowProgOptionenFromDll(const char *owner)
{
    dlg::exportCall([&] { dlg::ShowProgOptionen(owner); });
}

} // extern "C"
