#pragma once

#include "platform/data/DatabaseError.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Catalogue.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {

class DataSet;

// What a dataset of this layer needs from the connection it runs on.
class ConnectionClient {
public:
    virtual ~ConnectionClient() = default;
    // The connection is about to close: a table or query closes, a cached
    // dataset reads its remaining rows and keeps them.
    virtual void connectionClosing() = 0;
    // The connection object goes away.
    virtual void connectionDestroyed() = 0;
};

// One attachment to a collection database, in dialect 1 and WIN1252, with
// what both connection roles share: browsing in short read-only transactions,
// writes in the explicit transaction while one is active and in one of their
// own otherwise, a trace hook that sees every statement, a cancel check that
// stops long work, and the tables' column and index definitions read once.
// Every failure is a DatabaseError (a duplicate key has the code 9729, a record
// held by another user the kind LockConflict and a German message).
class Connection : public QObject {
public:
    using TraceHook = std::function<void(const QString& sql)>;
    using CancelCheck = std::function<bool()>;

    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    const fb::ConnectParams& connectParams() const { return m_params; }
    void setConnectParams(const fb::ConnectParams& params);
    // Seconds a save waits for a record another user holds (10 by default); then it
    // fails with the message that the record is being edited elsewhere.
    int lockTimeout() const { return m_params.lockTimeout; }
    void setLockTimeout(int seconds);

    bool isConnected() const { return m_attachment.isAttached(); }
    void open();
    void close();
    // The attachment, connecting first when needed.
    fb::Attachment& attachment();

    // Explicit transaction: writes of the datasets join it while it is active.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_transaction != nullptr; }
    fb::Transaction* activeTransaction() const { return m_transaction.get(); }

    // Runs a statement in the explicit transaction, or in a transaction of its own
    // that it commits. Returns the number of rows it touched.
    int execute(const QString& sql, const QVariantList& params = {});

    // Runs work that writes: in the explicit transaction, or in one of its own that is
    // committed when the work returns and rolled back when it throws.
    void write(const std::function<void(fb::Transaction&)>& work);
    // Runs work that reads, in the explicit transaction or a short read-only one.
    void read(const std::function<void(fb::Transaction&)>& work);

    // Every statement a dataset or execute() runs passes the trace hook first.
    TraceHook traceHook;
    // Asked before each statement and each packet of rows; true stops the work
    // with the error "Vorgang abgebrochen".
    CancelCheck cancelCheck;
    void trace(const QString& sql);
    void checkCancelled();

    // Column and index definitions of a table, read from the server once.
    struct TableInfo {
        QVector<fb::ColumnDefinition> columns;
        QVector<fb::IndexDefinition> indexes;
        const fb::ColumnDefinition* column(const QString& name) const;
    };
    const TableInfo& tableInfo(const QString& table);
    void forgetTableInfo();
    QStringList tableNames();
    QStringList fieldNames(const QString& table);

    // Datasets register so that closing the connection reaches them.
    void addClient(ConnectionClient* client);
    void removeClient(ConnectionClient* client);

    // Rethrows any error as the layer's DatabaseError.
    [[noreturn]] static void rethrow(std::exception_ptr error);

private:
    fb::ConnectParams m_params;
    fb::Attachment m_attachment;
    std::unique_ptr<fb::Transaction> m_transaction;
    QHash<QString, TableInfo> m_tableInfo;
    std::vector<ConnectionClient*> m_clients;
};

// The table connection: registered under a database name that its tables
// name, it closes its datasets when it closes.
class Database : public Connection {
public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name);
    // The database registered under this name (without case), or nullptr.
    static Database* find(const QString& name);

private:
    QString m_databaseName;
};

// The SQL connection: configured through a parameter map (Database,
// User_Name, Password, SQLDialect, ServerCharSet, RoleName and the driver's
// other keys, which it keeps but does not need), opened on first use.
// Closing it keeps the rows of its cached datasets.
class SqlConnection : public Connection {
public:
    explicit SqlConnection(QObject* parent = nullptr);

    QString componentName() const { return m_componentName; }
    void setComponentName(const QString& name) { m_componentName = name; }
    QString connectionName() const { return m_connectionName; }
    void setConnectionName(const QString& name) { m_connectionName = name; }

    QMap<QString, QString> params() const { return m_paramMap; }
    QString param(const QString& key) const;
    // Changing a parameter closes an open connection; it opens again on first use.
    void setParam(const QString& key, const QString& value);
    void setParams(const QMap<QString, QString>& params);

    // Runs one statement directly (no parameters) and returns the rows touched.
    int executeDirect(const QString& sql);

private:
    void applyParams();

    QString m_componentName;
    QString m_connectionName;
    QMap<QString, QString> m_paramMap;
};

} // namespace data
