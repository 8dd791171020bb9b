#pragma once

#include <QString>
#include <QStringList>

namespace data {
class Connection;
class DataSet;
} // namespace data

// The columns of a table that a view reads: those whose lower-cased name
// does not occur in the exclusion text (the rule of the star expansion, so a
// name that is part of an excluded one is left out too), in upper case.
QStringList ColumnsWithout(const QStringList &tableColumns, const QString &exclusions);

// The fields of a view's dataset, made from the table's column definitions
// before it opens: each column gets the field class of its type, the cover
// price the currency-coded field, and, when asked, the other floating-point
// columns the currency display. Texts longer than 25 characters show 25
// wide at first. Raises the dataset layer's error for a column the table lacks.
void AddColumnFields(data::DataSet &dataSet, data::Connection &connection, const QString &table,
                     const QStringList &columns, bool floatsAsCurrency);
