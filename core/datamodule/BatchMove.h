#pragma once

#include "core/connection/FieldDefs.h"
#include "core/datamodule/DMSkarb.h"

#include <QVector>

namespace data {
class DataSet;
class Database;
class Table;
}

// Moves the rows of a dataset into a table, as the old engine's batch move
// did: appended to the table as it is, or copied into a table created anew
// with the source's fields. The rows go in one transaction of the
// destination's connection; each row's INSERT passes the connection's trace
// hook and its cancel check, so a progress window can count and stop the move.
class BatchMove
{
public:
    BatchMove(data::DataSet &source, data::Table &destination, BatchMode mode, int recordCount = 0);

    // Rows moved. The source stays on its current record.
    int execute();

    // The field definitions of a dataset's fields, to create a table like it.
    static QVector<FieldDef> fieldDefsOf(const data::DataSet &dataSet);

private:
    data::Database &destinationDatabase() const;
    void createDestination(data::Database &database);

    data::DataSet &m_source;
    data::Table &m_destination;
    BatchMode m_mode;
    int m_recordCount; // 0: every row
};

// The definition of a table's column as the server describes it.
FieldDef FieldDefOfColumn(const fb::ColumnDefinition &column);
