#pragma once

#include <QList>
#include <QString>

namespace dlg {

// A pick list of the table SKARBLOOKUP that the editor maintains, and the
// column of the data tables that holds its values.
struct LookupList
{
    int code;            // LOOKUPID
    QString buttonName;  // the list's button on the editor
    QString label;       // what the button shows
    QString table;       // where a renamed value is carried; empty: nowhere
    QString column;
};

// The lists in the order of their buttons, from the top.
const QList<LookupList> &LookupLists();
// The list of that code, or none.
const LookupList *FindLookupList(int code);

// The statement that carries a renamed value of the list into its data
// table: its parameters are the new and the old value. Empty for a list
// whose values live nowhere else.
QString RenameStatement(int code);

} // namespace dlg
