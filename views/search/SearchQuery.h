#pragma once

#include "platform/data/Query.h"

#include <QVector>

// The query of the search-result grid: it reads its rows 100 at a time from
// a cursor that stays open in a read-only, read-committed transaction of
// its own until the last row is read, and knows the columns of its
// statement once it is prepared, before it is opened.
class SearchQuery : public data::Query {
public:
    static constexpr int PacketRecords = 100;

    explicit SearchQuery(QObject* parent = nullptr);
    ~SearchQuery() override;

    struct Column {
        QString name;
        data::FieldType type;
    };
    // The columns of the prepared statement, in their order; empty when it is not prepared.
    QVector<Column> statementColumns() const;
    // The field that shows the column at this 0-based position, nullptr when none does.
    data::Field* fieldOfColumn(int column);
    // 1-based position of the field's column in the statement, 0 when it has none.
    int columnPositionOf(const data::Field& field);

protected:
    int packetSize() const override { return PacketRecords; }
};
