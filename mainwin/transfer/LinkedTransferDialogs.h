#pragma once

#include "mainwin/transfer/TransferDialogs.h"

// The transfer commands' calls into the linked dialog library.
class LinkedTransferDialogs : public TransferDialogs
{
public:
    bool ShowAndGetImportGDBFileName(int32_t *onlyNewer, int32_t *takeOwner, int32_t maxLen, unsigned char *importFile,
                                     const unsigned char *dbPath) override;
    bool ShowAndGetExportGDBFileName(int32_t maxLen, unsigned char *exportFile, const unsigned char *password,
                                     const unsigned char *user, const unsigned char *dbPath) override;
    int32_t ExportKombinationen(int32_t sound) override;
    bool ShowSkarbBackUpFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath) override;
    bool ShowSkarbRestoreFromDLL(int32_t maxLen, unsigned char *backupFile, const unsigned char *dbPath) override;
};
