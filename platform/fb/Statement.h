#pragma once

#include "platform/fb/Column.h"
#include "platform/fb/Timestamp.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <firebird/Interface.h>

#include <memory>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}

namespace fb {

class Attachment;
class Transaction;

namespace detail {
struct MessageLayout;
}

// One row's buffer in the layout the server described.
class Message {
public:
    Message() = default;
    explicit Message(std::shared_ptr<const detail::MessageLayout> layout);

    int count() const;
    const Column &column(int index) const;
    bool isNull(int index) const;
    QVariant value(int index, Attachment *attachment, Transaction *transaction) const;
    Timestamp timestamp(int index) const;
    ISC_QUAD blobId(int index) const;
    void set(int index, const QVariant &value, Attachment *attachment, Transaction *transaction);
    void setNull(int index);
    void clear();

    unsigned char *data() { return reinterpret_cast<unsigned char *>(m_buffer.data()); }
    // The buffer as the server filled it, for readers that decode the columns
    // themselves (column(i).offset and nullOffset say where each value lies).
    const unsigned char *constData() const { return reinterpret_cast<const unsigned char *>(m_buffer.constData()); }
    Firebird::IMessageMetadata *metadata() const;
    const detail::MessageLayout *layout() const { return m_layout.get(); }

private:
    Q_DECL_COLD_FUNCTION QVariant otherValue(int index, Attachment *attachment, Transaction *transaction) const;

    std::shared_ptr<const detail::MessageLayout> m_layout;
    QByteArray m_buffer;
};

// The rows of an open cursor, fetched one by one.
class ResultSet {
public:
    ResultSet() = default;
    ~ResultSet();
    ResultSet(ResultSet &&other) noexcept;
    ResultSet &operator=(ResultSet &&other) noexcept;
    ResultSet(const ResultSet &) = delete;
    ResultSet &operator=(const ResultSet &) = delete;

    bool isOpen() const { return m_cursor != nullptr; }
    // Fetches the next row; false at the end (the cursor closes itself then).
    bool next();
    void close();

    int columnCount() const { return m_row.count(); }
    const Column &column(int index) const { return m_row.column(index); }
    // Index of the column with this alias or name (without case), -1 if none.
    int indexOf(const QString &name) const;

    bool isNull(int index) const { return m_row.isNull(index); }
    // Null is an invalid QVariant; an empty text is an empty QString. DATE gives a
    // QDateTime marked Qt::UTC (the wall-clock value as stored), blobs are read whole.
    QVariant value(int index) const { return m_row.value(index, m_attachment, m_transaction); }
    QVariant value(const QString &name) const;
    // The stored timestamp to the ten-thousandth of a second.
    Timestamp timestamp(int index) const { return m_row.timestamp(index); }
    ISC_QUAD blobId(int index) const { return m_row.blobId(index); }
    const Message &row() const { return m_row; }

private:
    friend class Statement;
    ResultSet(Firebird::IResultSet *cursor, Message row, Attachment *attachment, Transaction *transaction);
    void release() noexcept;

    Firebird::IResultSet *m_cursor = nullptr;
    Message m_row;
    Attachment *m_attachment = nullptr;
    Transaction *m_transaction = nullptr;
};

// A statement prepared in the attachment's dialect. Parameters are given by
// position ("?") or by name (":NAME", without case, in DML statements); a
// name used twice binds every place. No value ever goes into the SQL text.
class Statement {
public:
    enum class Type { Select, Insert, Update, Delete, Ddl, ExecProcedure, SelectForUpdate, SetGenerator, Other };

    Statement(Attachment &attachment, Transaction &transaction, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // A prepared statement may run in a later transaction of the same attachment.
    void setTransaction(Transaction &transaction) { m_transaction = &transaction; }

    const QString &sql() const { return m_sql; }
    Type type() const { return m_type; }

    int paramCount() const { return m_params.count(); }
    const Column &param(int index) const { return m_params.column(index); }
    QStringList paramNames() const; // in order of first use
    bool hasParam(const QString &name) const;
    int columnCount() const;
    const Column &column(int index) const;
    QVector<Column> columns() const;

    void setParam(int index, const QVariant &value);
    void setParam(const QString &name, const QVariant &value);
    void setNull(int index) { m_params.setNull(index); }
    void clearParams() { m_params.clear(); }

    // Runs the statement. A statement with output but no cursor (EXECUTE
    // PROCEDURE, RETURNING) leaves its row for returnedValue().
    void execute();
    ResultSet openCursor();
    QVariant returnedValue(int index) const;
    // Rows inserted, updated or deleted by the last execute().
    qint64 affectedRows() const;

private:
    void release() noexcept;

    Attachment *m_attachment;
    Transaction *m_transaction;
    Firebird::IStatement *m_handle = nullptr;
    QString m_sql;
    Type m_type = Type::Other;
    Message m_params;
    std::shared_ptr<const detail::MessageLayout> m_outputLayout;
    Message m_returned;
    QHash<QString, QVector<int>> m_paramPositions; // upper-case name -> "?" positions
    QStringList m_paramOrder;
};

// Turns ":NAME" parameters into "?" outside strings, quoted names and comments.
// Statements that are not DML (CREATE TRIGGER bodies use ":var") stay as they are.
QString translateNamedParams(const QString &sql, QHash<QString, QVector<int>> *positions, QStringList *order);

} // namespace fb
