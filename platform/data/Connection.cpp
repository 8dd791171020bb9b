#include "platform/data/Connection.h"

#include <algorithm>

namespace data {

namespace {

QHash<QString, Database*>& registry()
{
    static QHash<QString, Database*> databases;
    return databases;
}

} // namespace

// ---------------------------------------------------------------- Connection

Connection::Connection(QObject* parent) : QObject(parent)
{
}

Connection::~Connection()
{
    try {
        close();
    } catch (...) {
    }
    const auto clients = m_clients;
    for (ConnectionClient* client : clients)
        client->connectionDestroyed();
}

void Connection::setConnectParams(const fb::ConnectParams& params)
{
    if (isConnected())
        close();
    m_params = params;
    m_params.dialect = 1;
    if (m_params.charset.isEmpty())
        m_params.charset = QStringLiteral("WIN1252");
}

void Connection::setLockTimeout(int seconds)
{
    m_params.lockTimeout = seconds;
    if (isConnected())
        m_attachment.setLockTimeout(seconds);
}

void Connection::open()
{
    if (isConnected())
        return;
    try {
        m_attachment = fb::Attachment::attach(m_params);
    } catch (...) {
        rethrow(std::current_exception());
    }
}

void Connection::close()
{
    if (!isConnected())
        return;
    const auto clients = m_clients;
    for (ConnectionClient* client : clients)
        if (std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end())
            client->connectionClosing();
    m_tableInfo.clear();
    std::exception_ptr failure;
    try {
        if (m_transaction && m_transaction->isActive())
            m_transaction->rollback();
    } catch (...) {
        failure = std::current_exception();
    }
    m_transaction.reset();
    try {
        m_attachment.detach();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    m_attachment = fb::Attachment();
    if (failure)
        rethrow(failure);
}

fb::Attachment& Connection::attachment()
{
    open();
    return m_attachment;
}

void Connection::startTransaction()
{
    if (m_transaction)
        throw DatabaseError(QStringLiteral("Es ist bereits eine Transaktion aktiv"));
    try {
        m_transaction = std::make_unique<fb::Transaction>(attachment(), fb::Transaction::ReadWrite);
    } catch (...) {
        rethrow(std::current_exception());
    }
}

void Connection::commit()
{
    if (!m_transaction)
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv"));
    try {
        m_transaction->commit();
    } catch (...) {
        rethrow(std::current_exception());
    }
    m_transaction.reset();
}

void Connection::rollback()
{
    if (!m_transaction)
        throw DatabaseError(QStringLiteral("Es ist keine Transaktion aktiv"));
    std::unique_ptr<fb::Transaction> transaction = std::move(m_transaction);
    try {
        transaction->rollback();
    } catch (...) {
        rethrow(std::current_exception());
    }
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    int affected = 0;
    write([&](fb::Transaction& transaction) {
        checkCancelled();
        trace(sql);
        fb::Statement statement(m_attachment, transaction, sql);
        for (int i = 0; i < params.size(); ++i)
            statement.setParam(i, params[i]);
        statement.execute();
        affected = int(statement.affectedRows());
    });
    return affected;
}

void Connection::write(const std::function<void(fb::Transaction&)>& work)
{
    try {
        if (m_transaction) {
            work(*m_transaction);
            return;
        }
        fb::Transaction transaction(attachment(), fb::Transaction::ReadWrite);
        work(transaction);
        transaction.commit();
    } catch (...) {
        rethrow(std::current_exception());
    }
}

void Connection::read(const std::function<void(fb::Transaction&)>& work)
{
    try {
        if (m_transaction) {
            work(*m_transaction);
            return;
        }
        fb::Transaction transaction(attachment(), fb::Transaction::ReadOnly);
        work(transaction);
        transaction.commit();
    } catch (...) {
        rethrow(std::current_exception());
    }
}

void Connection::trace(const QString& sql)
{
    if (traceHook)
        traceHook(sql);
}

void Connection::checkCancelled()
{
    if (cancelCheck && cancelCheck())
        throw DatabaseError(QStringLiteral("Vorgang abgebrochen"));
}

const fb::ColumnDefinition* Connection::TableInfo::column(const QString& name) const
{
    for (const auto& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const Connection::TableInfo& Connection::tableInfo(const QString& table)
{
    const QString key = table.trimmed().toUpper();
    auto it = m_tableInfo.find(key);
    if (it != m_tableInfo.end())
        return *it;
    TableInfo info;
    try {
        info.columns = fb::catalogue::tableColumns(attachment(), key);
        info.indexes = fb::catalogue::tableIndexes(attachment(), key);
    } catch (...) {
        rethrow(std::current_exception());
    }
    if (info.columns.isEmpty())
        throw DatabaseError(QStringLiteral("Die Tabelle '%1' wurde nicht gefunden").arg(key));
    return *m_tableInfo.insert(key, info);
}

void Connection::forgetTableInfo()
{
    m_tableInfo.clear();
}

QStringList Connection::tableNames()
{
    try {
        return fb::catalogue::userTables(attachment());
    } catch (...) {
        rethrow(std::current_exception());
    }
}

QStringList Connection::fieldNames(const QString& table)
{
    QStringList names;
    try {
        for (const auto& c : fb::catalogue::tableColumns(attachment(), table.trimmed().toUpper()))
            names.append(c.name);
    } catch (...) {
        rethrow(std::current_exception());
    }
    return names;
}

void Connection::addClient(ConnectionClient* client)
{
    if (std::find(m_clients.begin(), m_clients.end(), client) == m_clients.end())
        m_clients.push_back(client);
}

void Connection::removeClient(ConnectionClient* client)
{
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
}

void Connection::rethrow(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DatabaseError&) {
        throw;
    } catch (const fb::Error& e) {
        if (e.isLockConflict())
            throw DatabaseError(QStringLiteral("Der Datensatz wird gerade von einem anderen Benutzer bearbeitet. "
                                               "Bitte speichern Sie später noch einmal."),
                                e);
        throw DatabaseError(e);
    }
}

// ---------------------------------------------------------------- Database

Database::Database(QObject* parent) : Connection(parent)
{
}

Database::~Database()
{
    if (!m_databaseName.isEmpty() && registry().value(m_databaseName.toUpper()) == this)
        registry().remove(m_databaseName.toUpper());
}

void Database::setDatabaseName(const QString& name)
{
    if (!m_databaseName.isEmpty() && registry().value(m_databaseName.toUpper()) == this)
        registry().remove(m_databaseName.toUpper());
    m_databaseName = name;
    if (!name.isEmpty())
        registry().insert(name.toUpper(), this);
}

Database* Database::find(const QString& name)
{
    return registry().value(name.trimmed().toUpper(), nullptr);
}

// ---------------------------------------------------------------- SqlConnection

SqlConnection::SqlConnection(QObject* parent) : Connection(parent)
{
    m_paramMap.insert(QStringLiteral("SQLDialect"), QStringLiteral("1"));
    m_paramMap.insert(QStringLiteral("ServerCharSet"), QStringLiteral("WIN1252"));
    applyParams();
}

QString SqlConnection::param(const QString& key) const
{
    for (auto it = m_paramMap.begin(); it != m_paramMap.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value();
    return QString();
}

void SqlConnection::setParam(const QString& key, const QString& value)
{
    for (auto it = m_paramMap.begin(); it != m_paramMap.end(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) {
            m_paramMap.erase(it);
            break;
        }
    }
    m_paramMap.insert(key, value);
    applyParams();
}

void SqlConnection::setParams(const QMap<QString, QString>& params)
{
    m_paramMap = params;
    applyParams();
}

int SqlConnection::executeDirect(const QString& sql)
{
    return execute(sql);
}

void SqlConnection::applyParams()
{
    fb::ConnectParams p;
    p.database = param(QStringLiteral("Database"));
    p.user = param(QStringLiteral("User_Name"));
    if (p.user.isEmpty())
        p.user = QStringLiteral("SYSDBA");
    p.password = param(QStringLiteral("Password"));
    const QString role = param(QStringLiteral("RoleName"));
    // "RoleName" is the driver's placeholder for no role.
    if (role.compare(QLatin1String("RoleName"), Qt::CaseInsensitive) != 0)
        p.role = role;
    const QString charset = param(QStringLiteral("ServerCharSet"));
    p.charset = charset.isEmpty() ? QStringLiteral("WIN1252") : charset;
    p.dialect = 1;
    const fb::ConnectParams& current = connectParams();
    p.lockTimeout = current.lockTimeout;
    if (p.database != current.database || p.user != current.user || p.password != current.password
        || p.role != current.role || p.charset != current.charset || !isConnected())
        setConnectParams(p);
}

} // namespace data
