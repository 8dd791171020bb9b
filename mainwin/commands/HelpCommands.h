#pragma once

#include "mainwin/commands/CommandContext.h"

// The help group: the help text, help on the help window, the database
// properties and the version box; and the statistics button beside it.
class THelpCommands
{
public:
    explicit THelpCommands(const CommandContext &context) : m_ctx(context) {}

    void ShowHelpText();
    void ShowHelpOnHelp();
    void ShowDatabaseProperties();
    // The version box while the tray icon stands still.
    void ShowVersionBox();
    // The statistics preview; when the user chooses to print there, the statistics sheet.
    void ShowStatistics();

    static const QString &HelpText();
    static const QString &HelpOnHelpText();

private:
    CommandContext m_ctx;
};
