#include "platform/data/Query.h"

#include "platform/data/DataSource.h"

namespace data {

Query::Query(QObject* parent) : ServerDataSet(parent)
{
}

Query::~Query()
{
    closeForDestruction();
}

void Query::setSql(const QString& sql)
{
    close();
    unprepare();
    m_sql = sql;
    m_named.setText(m_sql);
    setMasterFields(m_named.names().join(QLatin1Char(';')));
}

void Query::setDataSource(DataSource* source)
{
    setMasterSource(source);
}

QVariant Query::param(const QString& name) const
{
    return m_params.value(name.trimmed().toUpper());
}

void Query::setParam(const QString& name, const QVariant& value)
{
    m_params.insert(name.trimmed().toUpper(), value);
}

QVariantList Query::boundParams() const
{
    // A field of the same name in the master's current record wins over a value set here.
    DataSet* master = dataSource() ? dataSource()->dataSet() : nullptr;
    return m_named.bind([&](const QString& name) {
        if (master && master->isActive())
            if (Field* f = master->findField(name))
                return f->value();
        return m_params.value(name);
    });
}

void Query::prepare()
{
    if (isPrepared())
        return;
    if (m_sql.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Keine SQL-Anweisung angegeben"));
    prepareServerStatement(m_sql);
    closeServerCursor(); // the statement stays prepared
}

void Query::unprepare()
{
    if (isActive())
        close();
    unprepareServerStatement();
}

void Query::openCursor()
{
    if (m_sql.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Keine SQL-Anweisung angegeben"));
    openServerCursor(m_sql, boundParams());
    bindFieldsToStatement();
}

bool Query::fetchRows(int count)
{
    return fetchServerRows(count);
}

void Query::refreshCursor()
{
    reopenServerCursor(boundParams());
}

void Query::closeCursor()
{
    // The prepared statement stays for the next open.
    closeServerCursor();
}

void Query::masterChanged()
{
    if (!isActive())
        return;
    requeryAndNotify();
}

int Query::execSQL()
{
    if (isActive())
        close();
    Connection& connection = activeConnection();
    int affected = 0;
    const QVariantList params = boundParams();
    connection.write([&](fb::Transaction& transaction) {
        connection.checkCancelled();
        connection.trace(m_sql);
        fb::Statement statement(connection.attachment(), transaction, m_sql);
        for (int i = 0; i < params.size() && i < statement.paramCount(); ++i)
            statement.setParam(i, params[i]);
        statement.execute();
        affected = int(statement.affectedRows());
    });
    return affected;
}

} // namespace data
