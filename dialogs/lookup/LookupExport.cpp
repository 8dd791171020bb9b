// The export of the pick-list editor.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"

#include "dialogs/frame/ExportEdge.h"
#include "dialogs/lookup/FrmSkarbLookupN.h"

extern "C" {

void ShowSkarbLookUpDialog(int32_t sound, const unsigned char *dbPath)
{
    dlg::exportCall([&] {
        // The caller's string is copied before anything else.
        const QString path = skarbdlg::fromShortString(dbPath);
        dlg::ShowLookupDialog(sound, path);
    });
}

} // extern "C"
