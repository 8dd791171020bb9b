#pragma once

#include "views/table/TableSelect.h"

#include <QList>
#include <QString>

namespace tableview {

// One entry of the table view's data-source list: the text the combo shows,
// the table it reads and the condition it adds (empty for none).
struct TableSource
{
    QString itemText;
    QString table;
    QString condition;
};

// The thirteen sources in the combo's order: the six tables, the five
// selections without a picture, the issues with and without imported
// catalogue price.
const QList<TableSource> &tableSources();
// The source at a combo index; raises std::out_of_range outside.
const TableSource &tableSource(int index);
// The index of the item text matched without case; -1 when none matches.
int tableSourceIndex(const QString &itemText);

// The sort a table is opened with when no sort is given (by its name in
// capitals; none for other names).
QList<SortItem> defaultSort(const QString &table);

// The select of a source: its table, its condition and the sort (the
// default sort when none is given).
TableSelect sourceSelect(int index, const QList<SortItem> &sort = {});

// The registry section of a table's grid layout: its name in capitals (both
// catalogue-price selections are HEFTE).
QString layoutSection(const QString &table);

} // namespace tableview
