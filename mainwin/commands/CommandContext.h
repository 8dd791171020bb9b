#pragma once

#include <QString>

class CommandHost;
class CommandWindows;
class DialogLibrary;
class TDMSkarb;

// What every command of the print, view, extras and help groups works with:
// the main window, the data module, the dialog library and the windows of
// the views and reports.
struct CommandContext
{
    CommandHost &host;
    TDMSkarb &module;
    DialogLibrary &dialogs;
    CommandWindows &windows;
};

// The collection database's path: the server name of the data module's alias.
QString CollectionDatabasePath();

// Saves a pending edit of the working page's table; true when there was
// none or it was saved (false after its error was shown).
bool PostPageEdit(CommandHost &host);
