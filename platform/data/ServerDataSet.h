#pragma once

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace data {

// The ":NAME" parameters of a statement text: for each name the "?" marks it
// stands at, so that values bind by position.
class NamedParams {
public:
    void setText(const QString& sql);
    // In order of first use.
    const QStringList& names() const { return m_order; }
    // One value per "?" mark, each taken from valueOf(name).
    QVariantList bind(const std::function<QVariant(const QString& name)>& valueOf) const;

private:
    QHash<QString, QVector<int>> m_positions;
    QStringList m_order;
};

// The part that Table, Query and CachedDataSet share: a connection, one way to
// prepare and run their statements (each text prepared once while the
// connection stands), a cursor that reads rows in packets inside a read-only
// transaction of its own (ended as soon as the last row is read), reads of a
// few rows on their own, and fields made from or bound to the server's columns.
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
    // Prepares the statement of the cursor (when it is not prepared yet) and opens
    // the cursor with these parameters; values go to the fields by the column map:
    // column c of the statement feeds field fieldOfColumn()[c].
    void openServerCursor(const QString& sql, const QVariantList& params);
    // Prepares the cursor's statement without opening it.
    void prepareServerStatement(const QString& sql);
    // Opens the cursor of the statement prepared last again.
    void reopenServerCursor(const QVariantList& params);
    void closeServerCursor();
    // Drops the cursor's statement (the next open prepares it again).
    void unprepareServerStatement();
    // Drops every statement prepared on the attachment (before it goes).
    void dropStatements();
    // Reads up to `count` rows of the cursor; false once the last row was read.
    bool fetchServerRows(int count);
    bool hasServerCursor() const { return m_cursor.isOpen(); }
    fb::Statement* statement() const { return m_statement.get(); }
    // Runs a SELECT of the cursor's columns on its own and returns its rows.
    std::vector<Record> readServerRows(const QString& sql, const QVariantList& params) const;
    // The first row of a query of its own (empty when there is none).
    QVariantList readServerRow(const QString& sql, const QVariantList& params) const;

    // Creates default fields for the statement's columns, or binds the
    // persistent fields to them by name. Either way every field gets its column.
    void bindFieldsToStatement();
    // Raises the open error for a persistent field whose type does not fit.
    void checkFieldType(const Field& field, FieldType serverType) const;
    std::vector<int>& fieldOfColumn() { return m_fieldOfColumn; }

    int packetSize() const override;
    void closeCursor() override;
    bool cursorSeesOwnWrites() const override { return true; }

private:
    // A prepared statement for this text (never the open cursor's).
    std::shared_ptr<fb::Statement> prepared(const QString& sql, fb::Transaction& transaction) const;

    Connection* m_connection = nullptr;
    int m_packetRecords = 1000;
    mutable QHash<QString, std::shared_ptr<fb::Statement>> m_prepared;
    std::shared_ptr<fb::Statement> m_statement; // the cursor's
    std::unique_ptr<fb::Transaction> m_transaction;
    fb::ResultSet m_cursor;
    std::vector<int> m_fieldOfColumn;
};

// Builds "A = ? AND B IS NULL" for the fields and values and appends the
// non-null values to params.
QString whereEquals(const QStringList& columns, const QVariantList& values, QVariantList& params);

} // namespace data
