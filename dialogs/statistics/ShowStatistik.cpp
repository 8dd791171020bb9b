// The export of the statistics preview.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/ExportEdge.h"
#include "dialogs/statistics/StatPreviewForm.h"

extern "C" {

int32_t ShowStatistik(const unsigned char *password, const unsigned char *user, const unsigned char *dbPath,
                      const unsigned char *owner)
{
    // A failed call counts as closed: the program prints nothing.
    return dlg::exportCall(int32_t(dlg::TStatPreviewForm::kClose), [&]() -> int32_t {
        const QString passwordText = skarbdlg::fromShortString(password);
        const QString userText = skarbdlg::fromShortString(user);
        const QString pathText = skarbdlg::fromShortString(dbPath);
        const QString ownerText = skarbdlg::fromShortString(owner);
        return dlg::ShowStatistikDialog(passwordText, userText, pathText, ownerText);
    });
}

} // extern "C"
