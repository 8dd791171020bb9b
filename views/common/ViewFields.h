#pragma once

#include <QString>
#include <QStringList>

namespace data {
class Connection;
class DataSet;
} // namespace data

// The fields of a view's dataset, made from the table's column definitions
// before it opens: each column gets the field class of its type, the cover
// price the currency-coded field, and, when asked, the other floating-point
// columns the currency display. Raises the dataset layer's error for a
// column the table lacks.
void AddColumnFields(data::DataSet &dataSet, data::Connection &connection, const QString &table,
                     const QStringList &columns, bool floatsAsCurrency);
