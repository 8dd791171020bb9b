#pragma once

#include "mainwin/commands/CommandContext.h"

// The views group: the tree view of series, issues and stories, and the
// table view of the working page's table; both can bring the main window
// to the record the user chose there.
class TViewCommands
{
public:
    explicit TViewCommands(const CommandContext &context) : m_ctx(context) {}

    // Opens the tree view on the working page's record (series, issues and
    // stories pages) and goes to the page of the level the user jumped to.
    void OpenTreeView();
    // Opens the table view on the table (upper-cased name) and the working
    // page's current record, then goes to the page and record it returns.
    void OpenTableView(const QString &tableName);

private:
    CommandContext m_ctx;
};
