#pragma once

#include "platform/data/DataSet.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace ui {

// The rows of a lookup dataset as a list shows them: the key of each row and
// the texts of its list fields, read without moving the dataset's cursor (as
// far as its filter lets them through).
class LookupRows {
public:
    struct Row {
        QVariant key;
        QString keyText;
        QStringList texts;
        data::Record record;
    };

    // Reads every row; raises when a field is missing.
    void read(data::DataSet& dataSet, const QString& keyField, const QStringList& listFields);
    void clear() { m_rows.clear(); }
    const std::vector<Row>& rows() const { return m_rows; }
    // The first row whose key text equals this text, -1 when none does.
    int find(const QString& keyText) const;
    // Moves the dataset to a row read before (by its record where the dataset
    // names records, else by its key); false when it is gone.
    static bool moveTo(data::DataSet& dataSet, const QString& keyField, const Row& row);

private:
    std::vector<Row> m_rows;
};

} // namespace ui
