#pragma once

// The calls of the dialog library that the main window makes. The program
// calls libskarbdlg.so; the frame's tests put scripted answers in place.
class DialogLibrary
{
public:
    virtual ~DialogLibrary() = default;
    // The closing question; true: the program may end.
    virtual bool ProgEndeDlg(bool sound);
    // The version box of the tray's "Info...".
    virtual void ShowSkarbVersionsBox(bool sound);
};

DialogLibrary &CurrentDialogLibrary();
// nullptr: the linked library again. The caller keeps the object alive.
void SetDialogLibrary(DialogLibrary *library);
