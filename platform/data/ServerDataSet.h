#pragma once

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <memory>
#include <vector>

namespace data {

// The part that Table, Query and CachedDataSet share: a connection, a cursor
// that reads rows in packets inside a read-only transaction of its own (ended
// as soon as the last row is read), and fields made from or bound to the
// server's columns.
class ServerDataSet : public DataSet, public ConnectionClient {
public:
    explicit ServerDataSet(QObject* parent = nullptr);
    ~ServerDataSet() override;

    Connection* connection() const { return m_connection; }
    void setConnection(Connection* connection);

    // Rows read per packet once the first rows are there.
    int packetRecords() const { return m_packetRecords; }
    void setPacketRecords(int rows) { m_packetRecords = rows; }

    void connectionClosing() override;
    void connectionDestroyed() override;

    // The field type that fits a column of a statement or of a table.
    static FieldType fieldTypeOf(const fb::Column& column);
    static FieldType fieldTypeOf(const fb::ColumnDefinition& column);

protected:
    Connection& activeConnection() const;
    // Runs the SELECT and keeps its cursor; values go to the fields by the
    // column map: column c of the statement feeds field m_fieldOfColumn[c].
    void openServerCursor(const QString& sql, const QVariantList& params);
    // Prepares the statement without opening its cursor.
    void prepareServerStatement(const QString& sql);
    void reopenServerCursor(const QVariantList& params);
    void closeServerCursor();
    bool fetchServerRows(int count);
    bool hasServerCursor() const { return m_statement != nullptr; }
    fb::Statement* statement() const { return m_statement.get(); }

    // Creates default fields for the statement's columns, or binds the
    // persistent fields to them by name. Either way every field gets its column.
    void bindFieldsToStatement();
    // Raises the open error for a persistent field whose type does not fit.
    void checkFieldType(const Field& field, FieldType serverType) const;
    std::vector<int>& fieldOfColumn() { return m_fieldOfColumn; }

    int packetSize() const override;
    void closeCursor() override;

private:
    Connection* m_connection = nullptr;
    int m_packetRecords = 1000;
    std::unique_ptr<fb::Statement> m_statement;
    std::unique_ptr<fb::Transaction> m_transaction;
    fb::ResultSet m_cursor;
    std::vector<int> m_fieldOfColumn;
};

// Builds "A = ? AND B IS NULL" for the fields and values and appends the
// non-null values to params.
QString whereEquals(const QStringList& columns, const QVariantList& values, QVariantList& params);

} // namespace data
