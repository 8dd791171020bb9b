#pragma once

#include <QString>

// The calls of the dialog library that the main window makes. The program
// calls libskarbdlg.so; the tests put scripted answers in place. Strings go
// across in the library's layouts (short strings, zero-terminated UTF-8).
class DialogLibrary
{
public:
    virtual ~DialogLibrary() = default;
    // The closing question; true: the program may end.
    virtual bool ProgEndeDlg(bool sound);
    // The version box (the tray's "Info..." and the help group).
    virtual void ShowSkarbVersionsBox(bool sound);
    // The statistics preview; 8 when the user chose to print.
    virtual int ShowStatistik(const QString &password, const QString &user, const QString &databasePath,
                              const QString &owner);
    // The options dialog; it writes the settings file.
    virtual void ShowProgOptionenFromDll(const QString &owner);
    // The pick-list editor on the collection database.
    virtual void ShowSkarbLookUpDialog(bool sound, const QString &databasePath);
    // The help window with one text (lines broken by "\r").
    virtual void ShowHelp(const QString &text);
};

DialogLibrary &CurrentDialogLibrary();
// nullptr: the linked library again. The caller keeps the object alive.
void SetDialogLibrary(DialogLibrary *library);
