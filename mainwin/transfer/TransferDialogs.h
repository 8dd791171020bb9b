#pragma once

#include <cstdint>

// The dialog library's calls that the transfer commands make, with the
// arguments of the library's exports (short strings as in dialogs/api). The
// program calls libskarbdlg.so; tests put scripted dialogs in place.
class TransferDialogs
{
public:
    virtual ~TransferDialogs() = default;

    virtual bool ShowAndGetImportGDBFileName(int32_t *onlyNewer, int32_t *takeOwner, int32_t maxLen,
                                             unsigned char *importFile, const unsigned char *dbPath) = 0;
    virtual bool ShowAndGetExportGDBFileName(int32_t maxLen, unsigned char *exportFile, const unsigned char *password,
                                             const unsigned char *user, const unsigned char *dbPath) = 0;
    // The combination chosen (0 to 7), or -1.
    virtual int32_t ExportKombinationen(int32_t sound) = 0;
    virtual bool ShowSkarbBackUpFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath) = 0;
    virtual bool ShowSkarbRestoreFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath) = 0;
};
