#pragma once

// The calls of the dialog library libskarbdlg.so, bound by name by the program.
//
// Strings cross the boundary in the library's short-string layout: a buffer of
// 256 bytes, byte 0 the length (0 to 255), then that many bytes of UTF-8 text.
//   in-string:  the caller's buffer; the library copies it first and never writes to it.
//   out-string: the pair (maxLen, buffer); the library empties the buffer at entry and on
//               success stores at most min(255, maxLen) bytes, cut at a character boundary.
// Boolean results are 0 or 1. No C++ exception ever leaves one of these calls.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(SKARBDLG_BUILDING)
#define SKARBDLG_EXPORT __attribute__((visibility("default")))
#else
#define SKARBDLG_EXPORT
#endif

typedef unsigned char SkarbShortString[256];

SKARBDLG_EXPORT void ShowHelp(const char* text);
SKARBDLG_EXPORT void ShowSkarbLookUpDialog(int32_t sound, const unsigned char* dbPath);
SKARBDLG_EXPORT int32_t ShowStatistik(const unsigned char* password, const unsigned char* user,
                                      const unsigned char* dbPath, const unsigned char* owner);
SKARBDLG_EXPORT int32_t ShowAndGetImportGDBFileName(int32_t* onlyNewer, int32_t* takeOwner, int32_t maxLen,
                                                    unsigned char* importFile, const unsigned char* dbPath);
SKARBDLG_EXPORT int32_t ShowAndGetExportGDBFileName(int32_t maxLen, unsigned char* exportFile,
                                                    const unsigned char* password, const unsigned char* user,
                                                    const unsigned char* dbPath);
SKARBDLG_EXPORT int32_t ExportKombinationen(int32_t sound);
SKARBDLG_EXPORT int32_t ShowSkarbRestoreFromDLL(int32_t maxLen, unsigned char* backupFile, const unsigned char* dbPath);
SKARBDLG_EXPORT int32_t ShowSkarbBackUpFromDLL(int32_t maxLen, unsigned char* backupFile, const unsigned char* dbPath);
SKARBDLG_EXPORT void ShowProgOptionenFromDll(const char* owner);
SKARBDLG_EXPORT void ShowSkarbVersionsBox(int32_t sound);
SKARBDLG_EXPORT int32_t ProgEndeDlg(int32_t sound);

#ifdef __cplusplus
}
#endif
