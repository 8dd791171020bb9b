// The exported calls of the exchange dialogs: the change-export and the
// change-import file dialogs and the export combination.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"

#include "dialogs/exchange/DBExportKombi.h"
#include "dialogs/exchange/FormCheckExportDlg.h"
#include "dialogs/exchange/FormCheckimportDlg.h"
#include "dialogs/frame/ExportEdge.h"

extern "C" {

int32_t ShowAndGetImportGDBFileName(int32_t *onlyNewer, int32_t *takeOwner, int32_t maxLen, unsigned char *importFile,
                                    const unsigned char *dbPath)
{
    // The caller's string first; the out-values get their start values before anything can fail.
    const QString databasePath = skarbdlg::fromShortString(dbPath);
    skarbdlg::clearShortString(importFile);
    if (onlyNewer)
        *onlyNewer = 1;
    if (takeOwner)
        *takeOwner = 0;
    return dlg::exportCall(int32_t(0), [&]() -> int32_t {
        QString fileName;
        int newer = 1;
        int owner = 0;
        if (!dlg::ShowAndGetImportFile(databasePath, fileName, newer, owner))
            return 0;
        skarbdlg::toShortString(fileName, maxLen, importFile);
        if (onlyNewer)
            *onlyNewer = newer;
        if (takeOwner)
            *takeOwner = owner;
        return 1;
    });
}

int32_t ShowAndGetExportGDBFileName(int32_t maxLen, unsigned char *exportFile, const unsigned char *password,
                                    const unsigned char *user, const unsigned char *dbPath)
{
    const QString passwordText = skarbdlg::fromShortString(password);
    const QString userText = skarbdlg::fromShortString(user);
    const QString databasePath = skarbdlg::fromShortString(dbPath);
    skarbdlg::clearShortString(exportFile);
    return dlg::exportCall(int32_t(0), [&]() -> int32_t {
        QString fileName;
        if (!dlg::ShowAndGetExportFile(passwordText, userText, databasePath, fileName))
            return 0;
        skarbdlg::toShortString(fileName, maxLen, exportFile);
        return 1;
    });
}

int32_t ExportKombinationen(int32_t sound)
{
    return dlg::exportCall(int32_t(-1), [&]() -> int32_t { return dlg::AskExportKombination(sound); });
}

} // extern "C"
