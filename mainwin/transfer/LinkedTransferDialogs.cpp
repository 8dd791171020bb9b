#include "mainwin/transfer/LinkedTransferDialogs.h"

#include "dialogs/api/SkarbDlg.h"

namespace {

// The library's Booleans are tested on their low byte.
bool isTrue(int32_t result)
{
    return (result & 0xff) != 0;
}

} // namespace

bool LinkedTransferDialogs::ShowAndGetImportGDBFileName(int32_t *onlyNewer, int32_t *takeOwner, int32_t maxLen,
                                                        unsigned char *importFile, const unsigned char *dbPath)
{
    return isTrue(::ShowAndGetImportGDBFileName(onlyNewer, takeOwner, maxLen, importFile, dbPath));
}

bool LinkedTransferDialogs::ShowAndGetExportGDBFileName(int32_t maxLen, unsigned char *exportFile,
                                                        const unsigned char *password, const unsigned char *user,
                                                        const unsigned char *dbPath)
{
    return isTrue(::ShowAndGetExportGDBFileName(maxLen, exportFile, password, user, dbPath));
}

int32_t LinkedTransferDialogs::ExportKombinationen(int32_t sound)
{
    return ::ExportKombinationen(sound);
}

bool LinkedTransferDialogs::ShowSkarbBackUpFromDLL(int32_t maxLen, unsigned char *backupFile,
                                                   const unsigned char *dbPath)
{
    return isTrue(::ShowSkarbBackUpFromDLL(maxLen, backupFile, dbPath));
}

bool LinkedTransferDialogs::ShowSkarbRestoreFromDLL(int32_t maxLen, unsigned char *backupFile,
                                                    const unsigned char *dbPath)
{
    return isTrue(::ShowSkarbRestoreFromDLL(maxLen, backupFile, dbPath));
}
