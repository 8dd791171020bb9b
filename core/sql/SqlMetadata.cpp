#include "core/sql/SqlMetadata.h"

#include "core/sql/SqlText.h"
#include "core/sql/StatementBuilders.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Catalogue.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <optional>

namespace {

// The caller's transaction, or one of our own that commits when the work is done.
class Work {
public:
    Work(fb::Attachment &db, fb::Transaction *given, fb::Transaction::Mode mode)
    {
        if (!given)
            m_own.emplace(db, mode);
        m_tr = given ? given : &*m_own;
    }
    fb::Transaction &transaction() { return *m_tr; }
    void done()
    {
        if (m_own)
            m_own->commit();
    }

private:
    std::optional<fb::Transaction> m_own;
    fb::Transaction *m_tr;
};

QString tableName(const QString &table)
{
    return fb::catalogue::checkedName(table.trimmed().toUpper());
}

QVariant firstValue(fb::Attachment &db, fb::Transaction *given, const QString &sql, const QVariantList &params = {})
{
    Work work(db, given, fb::Transaction::ReadOnly);
    fb::Statement st(db, work.transaction(), sql);
    for (int i = 0; i < params.size(); ++i)
        st.setParam(i, params.at(i));
    fb::ResultSet rs = st.openCursor();
    const QVariant value = rs.next() ? rs.value(0) : QVariant();
    rs.close();
    work.done();
    return value;
}

void executeDirect(fb::Attachment &db, fb::Transaction *given, const QString &sql)
{
    Work work(db, given, fb::Transaction::ReadWrite);
    fb::Statement st(db, work.transaction(), sql);
    st.execute();
    work.done();
}

} // namespace

QString GetPrimaryKeyFields(fb::Attachment &db, const QString &table, bool usePrimaryKey, fb::Transaction *given)
{
    const QString t = table.trimmed().toUpper();
    Work work(db, given, fb::Transaction::ReadOnly);
    fb::Transaction &tr = work.transaction();

    QString primaryIndex;
    if (usePrimaryKey) {
        fb::Statement pk(db, tr,
                         QStringLiteral("SELECT RELC.RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS RELC "
                                        "WHERE RELC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RELC.RDB$RELATION_NAME = ? "
                                        "ORDER BY RELC.RDB$CONSTRAINT_NAME"));
        pk.setParam(0, t);
        fb::ResultSet rs = pk.openCursor();
        if (rs.next())
            primaryIndex = rs.value(0).toString().trimmed().toUpper();
    }

    QString sql = QStringLiteral(
        "SELECT I.RDB$INDEX_NAME, I.RDB$SEGMENT_COUNT, S.RDB$FIELD_NAME "
        "FROM RDB$INDICES I, RDB$INDEX_SEGMENTS S "
        "WHERE I.RDB$INDEX_NAME = S.RDB$INDEX_NAME AND I.RDB$UNIQUE_FLAG = 1 AND I.RDB$RELATION_NAME = ? ");
    if (!primaryIndex.isEmpty())
        sql += QStringLiteral("AND I.RDB$INDEX_NAME = ? ");
    sql += QStringLiteral("ORDER BY I.RDB$SEGMENT_COUNT DESC");
    fb::Statement indexes(db, tr, sql);
    indexes.setParam(0, t);
    if (!primaryIndex.isEmpty())
        indexes.setParam(1, primaryIndex);
    fb::ResultSet rs = indexes.openCursor();
    if (!rs.next())
        return {};
    const QString indexName = rs.value(0).toString().trimmed();
    if (indexName.isEmpty())
        return {};
    if (rs.value(1).toInt() == 1)
        return rs.value(2).toString().trimmed();
    rs.close();

    fb::Statement segments(db, tr,
                           QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS "
                                          "WHERE RDB$INDEX_NAME = ? ORDER BY RDB$FIELD_POSITION"));
    segments.setParam(0, indexName);
    fb::ResultSet fields = segments.openCursor();
    QStringList names;
    while (fields.next())
        names.append(fields.value(0).toString().trimmed());
    fields.close();
    work.done();
    return names.join(u';');
}

QString GetTableKeyFields(fb::Attachment &db, const QString &table, fb::Transaction *transaction)
{
    if (table.trimmed().isEmpty())
        return {};
    return GetPrimaryKeyFields(db, table, false, transaction);
}

QStringList TableFieldNames(fb::Attachment &db, const QString &table)
{
    QStringList names;
    for (const fb::ColumnDefinition &column : fb::catalogue::tableColumns(db, table.trimmed().toUpper()))
        names.append(column.name);
    return names;
}

bool FieldExists(fb::Attachment &db, const QString &table, const QString &field)
{
    const QString wanted = field.trimmed().toUpper();
    for (const QString &name : TableFieldNames(db, table)) {
        if (name.toUpper() == wanted)
            return true;
    }
    return false;
}

int CountRecords(fb::Attachment &db, const QString &table, const QString &extraSql, fb::Transaction *transaction)
{
    QString sql = QStringLiteral("SELECT Count(*) AnzDatenSeatzte FROM ") + tableName(table);
    if (!extraSql.isEmpty())
        sql += QStringLiteral("\r\n") + extraSql;
    return firstValue(db, transaction, sql).toInt();
}

int CountTableRecords(fb::Attachment &db, const QString &table, fb::Transaction *transaction)
{
    return CountRecords(db, table, QString(), transaction);
}

bool SetVarcharLength(fb::Attachment &db, const QString &table, const QString &field, int length,
                      fb::Transaction *transaction)
{
    const QString t = tableName(table);
    const QString f = field.trimmed().toUpper();
    std::optional<fb::ColumnDefinition> column;
    for (const fb::ColumnDefinition &c : fb::catalogue::tableColumns(db, t)) {
        if (c.name == f)
            column = c;
    }
    if (!column)
        throw fb::Error(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(field));
    if (column->typeName != QStringLiteral("VARCHAR") || length <= 0)
        throw fb::Error(QStringLiteral("Fehlercode: [0]\rMetadaten konnten nicht verändert werden."));
    if (length > column->length)
        executeDirect(db, transaction, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)")
                                           .arg(t, fb::catalogue::checkedName(f))
                                           .arg(length));
    return true;
}

bool GeneratorExists(fb::Attachment &db, const QString &name, fb::Transaction *transaction)
{
    return firstValue(db, transaction,
                      QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"),
                      {name.trimmed().toUpper()})
        .isValid();
}

void CreateGenerator(fb::Attachment &db, const QString &name, qint64 startValue, fb::Transaction *transaction)
{
    if (!GeneratorExists(db, name, transaction))
        executeDirect(db, transaction, QStringLiteral("Create Generator ") + tableName(name));
    if (startValue != 0)
        SetGeneratorValue(db, name, startValue, transaction);
}

qint64 GetGeneratorValue(fb::Attachment &db, const QString &name, fb::Transaction *transaction)
{
    const QVariant value = firstValue(
        db, transaction, QStringLiteral("select gen_ID(") + tableName(name) + QStringLiteral(", 0) from rdb$database"));
    return qint64(qint32(value.toLongLong()));
}

void SetGeneratorValue(fb::Attachment &db, const QString &name, qint64 value, fb::Transaction *transaction)
{
    executeDirect(db, transaction,
                  QStringLiteral("SET GENERATOR ") + tableName(name) + QStringLiteral(" TO ") + QString::number(value));
}

QString BuildSelectFieldList(fb::Attachment *db, const QString &table)
{
    if (!db)
        throw AppError(QStringLiteral("SQLConnection not assigned."));
    return BuildSelectFieldList(table, TableFieldNames(*db, table));
}

QString ExpandSelectStar(fb::Attachment &db, const QString &sql, const QString &exclusions)
{
    const QString lower = sql.toLower();
    if (!lower.contains(u"select") || !lower.contains(u'*'))
        return sql;
    const QString table = GetSQLTableName(sql);
    if (table.isEmpty())
        return sql;
    QStringList columns = TableFieldNames(db, table);
    if (columns.isEmpty()) {
        fb::Transaction tr(db, fb::Transaction::ReadOnly);
        const fb::Statement st(db, tr, sql);
        for (const fb::Column &column : st.columns())
            columns.append(column.alias.isEmpty() ? column.name : column.alias);
    }
    return ExpandSelectStar(sql, exclusions, columns);
}

namespace {

// Opens the connection for one test and closes it again when it was closed.
class OpenForTest {
public:
    explicit OpenForTest(data::Connection &connection)
        : m_connection(connection), m_wasOpen(connection.isConnected())
    {
    }
    ~OpenForTest()
    {
        if (!m_wasOpen) {
            try {
                m_connection.close();
            } catch (...) {
            }
        }
    }
    fb::Attachment &attachment() { return m_connection.attachment(); }
    fb::Transaction *transaction() { return m_connection.activeTransaction(); }

private:
    data::Connection &m_connection;
    bool m_wasOpen;
};

} // namespace

QString GetPrimaryKeyFields(data::Connection *connection, const QString &table, bool usePrimaryKey)
{
    if (!connection)
        return {};
    return GetPrimaryKeyFields(connection->attachment(), table, usePrimaryKey, connection->activeTransaction());
}

QString GetTableKeyFields(data::Connection *connection, const QString &table)
{
    if (!connection)
        return {};
    return GetTableKeyFields(connection->attachment(), table, connection->activeTransaction());
}

bool FieldExists(data::Connection &connection, const QString &table, const QString &field)
{
    OpenForTest open(connection);
    return FieldExists(open.attachment(), table, field);
}

int CountRecords(data::Connection &connection, const QString &table, const QString &extraSql)
{
    return CountRecords(connection.attachment(), table, extraSql, connection.activeTransaction());
}

int CountRecords(data::Connection &connection, const QString &table, const QString &extraSql,
                 const QList<QPair<QString, QVariant>> &params)
{
    QString sql = QStringLiteral("SELECT Count(*) AnzDatenSeatzte FROM ") + tableName(table);
    if (!extraSql.isEmpty())
        sql += QStringLiteral("\r\n") + extraSql;
    fb::Attachment &db = connection.attachment();
    Work work(db, connection.activeTransaction(), fb::Transaction::ReadOnly);
    fb::Statement st(db, work.transaction(), sql);
    for (const auto &param : params)
        st.setParam(param.first, param.second);
    fb::ResultSet rs = st.openCursor();
    const int count = rs.next() ? rs.value(0).toInt() : 0;
    rs.close();
    work.done();
    return count;
}

int CountTableRecords(data::Connection &connection, const QString &table)
{
    return CountRecords(connection, table, QString());
}

bool SetVarcharLength(data::Connection &connection, const QString &table, const QString &field, int length)
{
    const bool done = SetVarcharLength(connection.attachment(), table, field, length, connection.activeTransaction());
    connection.forgetTableInfo();
    return done;
}

bool GeneratorExists(data::Connection &connection, const QString &name)
{
    OpenForTest open(connection);
    return GeneratorExists(open.attachment(), name, open.transaction());
}

void CreateGenerator(data::Connection &connection, const QString &name, qint64 startValue)
{
    OpenForTest open(connection);
    CreateGenerator(open.attachment(), name, startValue, open.transaction());
}

qint64 GetGeneratorValue(data::Connection &connection, const QString &name)
{
    OpenForTest open(connection);
    return GetGeneratorValue(open.attachment(), name, open.transaction());
}

void SetGeneratorValue(data::Connection &connection, const QString &name, qint64 value)
{
    OpenForTest open(connection);
    SetGeneratorValue(open.attachment(), name, value, open.transaction());
}

QString BuildSelectFieldList(data::Connection *connection, const QString &table)
{
    return BuildSelectFieldList(connection ? &connection->attachment() : nullptr, table);
}

QString ExpandSelectStar(data::Connection &connection, const QString &sql, const QString &exclusions)
{
    return ExpandSelectStar(connection.attachment(), sql, exclusions);
}
