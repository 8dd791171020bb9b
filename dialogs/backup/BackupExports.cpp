// The exported calls of the backup and the restore dialog.

#include "dialogs/api/SkarbDlg.h"

#include "dialogs/backup/FrmDBBackup.h"
#include "dialogs/frame/ExportEdge.h"

extern "C" {

int32_t ShowSkarbBackUpFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath)
{
    return dlg::exportCall(int32_t(0), [&]() -> int32_t { return dlg::ShowDatabaseBackup(maxLen, backupFile, dbPath); });
}

int32_t ShowSkarbRestoreFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath)
{
    return dlg::exportCall(int32_t(0), [&]() -> int32_t { return dlg::ShowDatabaseRestore(maxLen, backupFile, dbPath); });
}

} // extern "C"
