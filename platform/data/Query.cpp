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
    m_positions.clear();
    m_order.clear();
    m_translated = fb::translateNamedParams(m_sql, &m_positions, &m_order);
    setMasterFields(m_order.join(QLatin1Char(';')));
}

void Query::setDataSource(DataSource* source)
{
    setMasterSource(source);
}

QStringList Query::paramNames()
{
    return m_order;
}

QVariant Query::param(const QString& name) const
{
    return m_params.value(name.trimmed().toUpper());
}

void Query::setParam(const QString& name, const QVariant& value)
{
    m_params.insert(name.trimmed().toUpper(), value);
}

QVariantList Query::boundParams()
{
    // Positional values in the order of the "?" marks.
    int count = 0;
    for (const auto& positions : m_positions)
        for (int p : positions)
            count = std::max(count, p + 1);
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values.append(QVariant());
    DataSet* master = dataSource() ? dataSource()->dataSet() : nullptr;
    for (auto it = m_positions.begin(); it != m_positions.end(); ++it) {
        QVariant value = m_params.value(it.key());
        if (master && master->isActive())
            if (Field* f = master->findField(it.key()))
                value = f->value();
        for (int p : it.value())
            values[p] = value;
    }
    return values;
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
    ServerDataSet::closeCursor();
}

void Query::openCursor()
{
    if (m_sql.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Keine SQL-Anweisung angegeben"));
    if (!isPrepared())
        prepareServerStatement(m_sql);
    bindFieldsToStatement();
    reopenServerCursor(boundParams());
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
    requery();
    first();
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
