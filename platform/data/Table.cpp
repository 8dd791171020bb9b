#include "platform/data/Table.h"

#include <algorithm>

namespace data {

namespace {

QStringList splitNames(const QString& names)
{
    QStringList list;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            list.append(name.trimmed().toUpper());
    return list;
}

} // namespace

Table::Table(QObject* parent) : ServerDataSet(parent)
{
}

Table::~Table()
{
    closeForDestruction();
}

Database* Table::database() const
{
    return dynamic_cast<Database*>(connection());
}

void Table::setDatabase(Database* database)
{
    setConnection(database);
    m_databaseName = database ? database->databaseName() : QString();
}

void Table::setDatabaseName(const QString& name)
{
    if (name.compare(m_databaseName, Qt::CaseInsensitive) == 0 && connection())
        return;
    close();
    m_databaseName = name;
    setConnection(nullptr);
}

void Table::setTableName(const QString& name)
{
    if (isActive())
        throw DatabaseError(QStringLiteral("Operation bei geöffneter Datenmenge nicht ausführbar"));
    m_tableName = name.trimmed().toUpper();
    m_serverIndexDefs.reset();
}

const Connection::TableInfo& Table::info() const
{
    return activeConnection().tableInfo(m_tableName);
}

// ---------------------------------------------------------------- indexes

QVector<IndexDef> Table::indexDefs() const
{
    if (m_localIndexDefs)
        return *m_localIndexDefs;
    if (!m_serverIndexDefs) {
        if (!connection() || m_tableName.isEmpty())
            return {};
        QVector<IndexDef> defs;
        QVector<IndexDef> primary;
        for (const fb::IndexDefinition& index : info().indexes) {
            if (!index.active)
                continue;
            IndexDef def{index.name.trimmed().toUpper(), {}, index.unique};
            for (const QString& s : index.segments)
                def.fields.append(s.trimmed().toUpper());
            // The primary key comes first, like the old engine listed it.
            if (def.name.startsWith(QLatin1String("RDB$PRIMARY")))
                primary.append(def);
            else
                defs.append(def);
        }
        m_serverIndexDefs = primary + defs;
    }
    return *m_serverIndexDefs;
}

void Table::setIndexDefs(const QVector<IndexDef>& defs)
{
    m_localIndexDefs = defs;
    for (IndexDef& def : *m_localIndexDefs) {
        def.name = def.name.trimmed().toUpper();
        for (QString& f : def.fields)
            f = f.trimmed().toUpper();
    }
}

void Table::updateIndexDefs()
{
    m_serverIndexDefs.reset();
    if (connection())
        connection()->forgetTableInfo();
}

QStringList Table::recordKeyFields() const
{
    for (const IndexDef& def : indexDefs())
        if (def.unique)
            return def.fields;
    return {};
}

QStringList Table::writableKey() const
{
    const QStringList key = recordKeyFields();
    for (const QString& name : key)
        if (!findField(name))
            return {};
    return key;
}

QStringList Table::indexFields() const
{
    if (!m_indexName.isEmpty()) {
        for (const IndexDef& def : indexDefs())
            if (def.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
                return def.fields;
        return {};
    }
    if (!m_indexFieldNames.isEmpty())
        return splitNames(m_indexFieldNames);
    return recordKeyFields();
}

QStringList Table::orderFields() const
{
    return indexFields();
}

void Table::setIndexName(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    if (upper == m_indexName)
        return;
    if (isActive() && !upper.isEmpty()) {
        bool found = false;
        for (const IndexDef& def : indexDefs())
            found = found || def.name == upper;
        if (!found)
            throw DatabaseError(QStringLiteral("Index '%1' wurde nicht gefunden").arg(name.trimmed()));
    }
    if (isActive())
        checkBrowseMode();
    m_indexName = upper;
    if (!upper.isEmpty())
        m_indexFieldNames.clear();
    indexChanged();
}

void Table::setIndexFieldNames(const QString& fields)
{
    const QString joined = splitNames(fields).join(QLatin1Char(';'));
    if (joined == m_indexFieldNames && m_indexName.isEmpty())
        return;
    if (isActive()) {
        for (const QString& f : splitNames(joined))
            if (!info().column(f))
                throw DatabaseError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(f));
        checkBrowseMode();
    }
    m_indexFieldNames = joined;
    if (!joined.isEmpty())
        m_indexName.clear();
    indexChanged();
}

void Table::indexChanged()
{
    if (!isActive())
        return;
    reloadRows();
    notifyDataSetChanged();
}

// ---------------------------------------------------------------- reading

void Table::bindFieldsToTable()
{
    const Connection::TableInfo& table = info();
    if (!hasPersistentFields()) {
        clearFields();
        for (const fb::ColumnDefinition& column : table.columns) {
            const FieldType type = fieldTypeOf(column);
            const bool text = type == FieldType::String || type == FieldType::FixedChar;
            auto field = Field::create(column.name.trimmed(), type, text ? column.length : 0);
            field->setRequired(column.notNull && column.defaultSource.trimmed().isEmpty());
            addDefaultField(std::move(field));
        }
    } else {
        for (int f = 0; f < fieldCount(); ++f) {
            Field& field = fieldAt(f);
            const fb::ColumnDefinition* column = table.column(field.fieldName());
            if (!column)
                throw DatabaseError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(field.fieldName()));
            checkFieldType(field, fieldTypeOf(*column));
        }
    }
    m_selectFields.clear();
    for (int f = 0; f < fieldCount(); ++f)
        if (!fieldAt(f).isBlob())
            m_selectFields.push_back(f);
    fieldOfColumn().assign(m_selectFields.begin(), m_selectFields.end());
}

QString Table::selectList() const
{
    QStringList columns;
    for (int f : m_selectFields)
        columns.append(fb::catalogue::checkedName(fieldAt(f).fieldName()));
    return columns.isEmpty() ? QStringLiteral("COUNT(*)") : columns.join(QStringLiteral(", "));
}

QString Table::masterCondition(QVariantList& params) const
{
    if (!masterSource() || masterFieldList().isEmpty())
        return QString();
    QStringList detail = detailFieldList();
    if (detail.isEmpty())
        detail = indexFields().mid(0, masterFieldList().size());
    const QVariantList values = masterValues();
    QStringList parts;
    for (int i = 0; i < detail.size() && i < values.size(); ++i) {
        parts.append(fb::catalogue::checkedName(detail[i].toUpper()) + QStringLiteral(" = ?"));
        // A null master value binds as null, so that no detail row matches.
        params.append(values[i]);
    }
    return parts.join(QStringLiteral(" AND "));
}

void Table::openCursor()
{
    if (m_tableName.isEmpty())
        throw DatabaseError(QStringLiteral("Kein Tabellenname angegeben"));
    fb::catalogue::checkedName(m_tableName);
    if (!connection()) {
        Database* found = Database::find(m_databaseName);
        if (!found)
            throw DatabaseError(QStringLiteral("Die Datenbank '%1' wurde nicht gefunden").arg(m_databaseName));
        setConnection(found);
    }
    bindFieldsToTable();
    if (!m_indexName.isEmpty()) {
        bool found = false;
        for (const IndexDef& def : indexDefs())
            found = found || def.name == m_indexName;
        if (!found)
            throw DatabaseError(QStringLiteral("Index '%1' wurde nicht gefunden").arg(m_indexName));
    }
    for (const QString& f : indexFields())
        if (!info().column(f))
            throw DatabaseError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(f));
    refreshCursor();
}

QString Table::cursorSql(QVariantList& params) const
{
    QString sql = QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + m_tableName;
    const QString where = masterCondition(params);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    const QStringList order = orderFields();
    if (!order.isEmpty()) {
        QStringList columns;
        for (const QString& f : order)
            columns.append(fb::catalogue::checkedName(f));
        sql += QStringLiteral(" ORDER BY ") + columns.join(QStringLiteral(", "));
    }
    return sql;
}

void Table::refreshCursor()
{
    QVariantList params;
    const QString sql = cursorSql(params);
    if (statement() && statement()->sql() == sql)
        reopenServerCursor(params);
    else
        openServerCursor(sql, params);
}

bool Table::openCursorAt(int position)
{
    if (orderFields().isEmpty())
        return false;
    QVariantList params;
    const QString sql = cursorSql(params) + QStringLiteral(" OFFSET ? ROWS");
    params.append(position);
    openServerCursor(sql, params);
    return true;
}

bool Table::fetchRows(int count)
{
    return fetchServerRows(count);
}

void Table::closeCursor()
{
    ServerDataSet::closeCursor();
}

int Table::serverRecordCount() const
{
    if (!isActive())
        return -1;
    QVariantList params;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + m_tableName;
    const QString where = masterCondition(params);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    int count = -1;
    Connection& connection = activeConnection();
    connection.read([&](fb::Transaction& transaction) {
        connection.checkCancelled();
        connection.trace(sql);
        fb::Statement statement(connection.attachment(), transaction, sql);
        for (int i = 0; i < params.size(); ++i)
            statement.setParam(i, params[i]);
        fb::ResultSet rows = statement.openCursor();
        if (rows.next())
            count = rows.value(0).toInt();
    });
    return count;
}

bool Table::comparesLikeRows(const Field& field) const
{
    if (std::find(m_selectFields.begin(), m_selectFields.end(), field.index()) == m_selectFields.end())
        return false;
    switch (field.dataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::DateTime: return true; // stored as the program writes them, to the millisecond
    default: return false;
    }
}

bool Table::orderIsTotal() const
{
    const QStringList order = orderFields();
    for (const QString& name : order) {
        const Field* field = findField(name);
        if (!field || !comparesLikeRows(*field))
            return false;
    }
    for (const IndexDef& def : indexDefs()) {
        if (!def.unique || def.fields.isEmpty())
            continue;
        bool inOrder = true;
        for (const QString& f : def.fields)
            inOrder = inOrder && order.contains(f);
        if (inOrder)
            return true;
    }
    return false;
}

QVariant Table::readScalar(const QString& sql, const QVariantList& params, QVariantList* row) const
{
    QVariant value;
    Connection& connection = activeConnection();
    connection.read([&](fb::Transaction& transaction) {
        connection.trace(sql);
        fb::Statement statement(connection.attachment(), transaction, sql);
        for (int i = 0; i < params.size(); ++i)
            statement.setParam(i, params[i]);
        fb::ResultSet rows = statement.openCursor();
        if (rows.next()) {
            value = rows.value(0);
            if (row)
                for (int c = 0; c < rows.columnCount(); ++c)
                    row->append(rows.value(c));
            if (!value.isValid())
                value = QVariant(0); // found, with a null first column
        }
        rows.close();
    });
    return value;
}

std::optional<DataSet::ServerMatch> Table::serverMatch(const QList<Field*>& fields, const QVariantList& values,
                                                       LocateOptions options) const
{
    // Only where the server compares as the rows are matched here: exact texts of
    // the default collation (trailing blanks ignored on both sides), integers and dates.
    if (!isActive() || options.caseInsensitive || options.partialKey || fields.isEmpty())
        return std::nullopt;
    QStringList columns;
    QVariantList keys;
    for (int k = 0; k < fields.size(); ++k) {
        const Field* field = fields[k];
        if (!comparesLikeRows(*field))
            return std::nullopt;
        QVariant key = values[k];
        if (field->isText() && key.isValid()) {
            QString text = key.toString();
            qsizetype n = text.size();
            while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
                --n;
            // Longer than the column: no stored value can equal it.
            if (field->size() > 0 && n > field->size())
                return ServerMatch{};
            key = text.left(n);
        }
        columns.append(field->fieldName().toUpper());
        keys.append(key);
    }
    QVariantList params;
    const QString master = masterCondition(params);
    const QString from = QStringLiteral(" FROM ") + m_tableName + QStringLiteral(" WHERE ")
        + (master.isEmpty() ? QString() : master + QStringLiteral(" AND "));
    QVariantList matchParams = params;
    const QString match = whereEquals(columns, keys, matchParams);
    try {
        if (!orderIsTotal()) {
            const bool found = readScalar(QStringLiteral("SELECT 1") + from + match + QStringLiteral(" ROWS 1"), matchParams).isValid();
            return ServerMatch{found, -1};
        }
        // The first match in the order of the rows. The order's columns are sorted
        // as expressions, so that the server sorts the few matching rows rather than
        // walking the whole index in its order.
        const QStringList order = orderFields();
        QStringList orderColumns;
        QStringList sortKeys;
        for (const QString& f : order) {
            const QString name = fb::catalogue::checkedName(f);
            orderColumns.append(name);
            sortKeys.append(name + (findField(f)->isText() ? QStringLiteral(" || ''") : QStringLiteral(" + 0")));
        }
        QVariantList first;
        if (!readScalar(QStringLiteral("SELECT FIRST 1 ") + orderColumns.join(QStringLiteral(", ")) + from + match
                            + QStringLiteral(" ORDER BY ") + sortKeys.join(QStringLiteral(", ")),
                        matchParams, &first)
                 .isValid())
            return ServerMatch{};
        for (const QVariant& v : first)
            if (!v.isValid())
                return ServerMatch{true, -1};
        // The rows that sort before it: nulls first, then smaller values, field by field.
        QStringList branches;
        QStringList equalSoFar;
        for (int k = 0; k < order.size(); ++k) {
            const QString& name = orderColumns[k];
            const fb::ColumnDefinition* column = info().column(order[k]);
            const bool nullable = !column || !column->notNull;
            QString less = name + QStringLiteral(" < ?");
            if (nullable)
                less = QStringLiteral("(") + name + QStringLiteral(" IS NULL OR ") + less + QStringLiteral(")");
            QStringList branch = equalSoFar;
            branch.append(less);
            branches.append(QStringLiteral("(") + branch.join(QStringLiteral(" AND ")) + QStringLiteral(")"));
            equalSoFar.append(name + QStringLiteral(" = ?"));
        }
        QVariantList countParams = params;
        for (int k = 0; k < order.size(); ++k) {
            for (int e = 0; e < k; ++e)
                countParams.append(first[e]);
            countParams.append(first[k]);
        }
        const QVariant count = readScalar(QStringLiteral("SELECT COUNT(*)") + from + QStringLiteral("(")
                                              + branches.join(QStringLiteral(" OR ")) + QStringLiteral(")"),
                                          countParams);
        return ServerMatch{true, count.isValid() ? count.toInt() : -1};
    } catch (const DatabaseError&) {
        // A value the server cannot take (say, a character outside Windows-1252):
        // the rows are searched here as before.
        return std::nullopt;
    }
}

void Table::masterChanged()
{
    if (!isActive())
        return;
    checkBrowseMode();
    requery();
    first();
}

// ---------------------------------------------------------------- writing

QString Table::recordCondition(const std::vector<QVariant>& values, QVariantList& params, bool& unique) const
{
    QStringList columns;
    QVariantList keyValues;
    const QStringList key = writableKey();
    unique = !key.isEmpty();
    if (unique) {
        for (const QString& name : key) {
            columns.append(name);
            keyValues.append(values[size_t(fieldByName(name).index())]);
        }
    } else {
        for (int f : m_selectFields) {
            columns.append(fieldAt(f).fieldName());
            keyValues.append(values[size_t(f)]);
        }
    }
    return whereEquals(columns, keyValues, params);
}

void Table::recordChangedElsewhere() const
{
    throw DatabaseError(
        QStringLiteral("Der Datensatz wurde von einem anderen Benutzer geändert oder gelöscht (Tabelle %1)").arg(m_tableName));
}

void Table::writeInsert(EditBuffer& buffer)
{
    QStringList columns;
    QVariantList params;
    for (int f = 0; f < fieldCount(); ++f) {
        if (!buffer.isAssigned(f))
            continue;
        columns.append(fb::catalogue::checkedName(fieldAt(f).fieldName()));
        params.append(buffer.values[size_t(f)]);
    }
    QString sql = QStringLiteral("INSERT INTO ") + m_tableName;
    if (columns.isEmpty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    activeConnection().execute(sql, params);
}

void Table::writeUpdate(const Record& old, EditBuffer& buffer)
{
    const std::vector<QVariant> oldValues = old.values();
    QStringList sets;
    QVariantList params;
    for (int f = 0; f < fieldCount(); ++f) {
        if (!buffer.isAssigned(f))
            continue;
        const QVariant& value = buffer.values[size_t(f)];
        if (!old.isPending(f) && value == oldValues[size_t(f)])
            continue;
        sets.append(fb::catalogue::checkedName(fieldAt(f).fieldName()) + QStringLiteral(" = ?"));
        params.append(value);
    }
    if (sets.isEmpty()) {
        // Nothing changed: the record is still saved, so that the update triggers run.
        const QStringList key = writableKey();
        const QString column = key.isEmpty() ? fieldAt(m_selectFields.front()).fieldName() : key.front();
        sets.append(fb::catalogue::checkedName(column) + QStringLiteral(" = ") + column);
    }
    bool unique = true;
    const QString where = recordCondition(oldValues, params, unique);
    const QString sql = QStringLiteral("UPDATE ") + m_tableName + QStringLiteral(" SET ")
        + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where + (unique ? QString() : QStringLiteral(" ROWS 1"));
    if (activeConnection().execute(sql, params) == 0)
        recordChangedElsewhere();
}

void Table::writeDelete(const Record& old)
{
    QVariantList params;
    bool unique = true;
    const QString where = recordCondition(old.values(), params, unique);
    const QString sql = QStringLiteral("DELETE FROM ") + m_tableName + QStringLiteral(" WHERE ") + where
        + (unique ? QString() : QStringLiteral(" ROWS 1"));
    if (activeConnection().execute(sql, params) == 0)
        recordChangedElsewhere();
}

std::optional<Record> Table::readRecord(fb::Transaction& transaction, const std::vector<QVariant>& values)
{
    QVariantList params;
    bool unique = true;
    const QString sql = QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + m_tableName
        + QStringLiteral(" WHERE ") + recordCondition(values, params, unique) + QStringLiteral(" ROWS 1");
    Connection& connection = activeConnection();
    connection.trace(sql);
    fb::Statement statement(connection.attachment(), transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params[i]);
    fb::ResultSet rows = statement.openCursor();
    if (!rows.next())
        return std::nullopt;
    std::vector<QVariant> row(static_cast<size_t>(fieldCount()));
    std::vector<bool> pending(size_t(fieldCount()), false);
    for (int f = 0; f < fieldCount(); ++f)
        pending[size_t(f)] = fieldAt(f).isBlob();
    for (size_t c = 0; c < m_selectFields.size(); ++c)
        row[size_t(m_selectFields[c])] = rows.value(int(c));
    rows.close();
    return Record(row, &pending);
}

std::optional<Record> Table::rereadRecord(const EditBuffer& buffer)
{
    const QStringList key = writableKey();
    if (key.isEmpty() || m_selectFields.empty())
        return std::nullopt;
    for (const QString& name : key)
        if (!buffer.values[size_t(fieldByName(name).index())].isValid())
            return std::nullopt;
    std::optional<Record> record;
    activeConnection().read([&](fb::Transaction& transaction) { record = readRecord(transaction, buffer.values); });
    return record;
}

QVariant Table::fetchBlob(const Record& row, int fieldIndex)
{
    if (!connection())
        return QVariant();
    QVariantList params;
    bool unique = true;
    const QString where = recordCondition(row.values(), params, unique);
    const QString sql = QStringLiteral("SELECT ") + fb::catalogue::checkedName(fieldAt(fieldIndex).fieldName())
        + QStringLiteral(" FROM ") + m_tableName + QStringLiteral(" WHERE ") + where + QStringLiteral(" ROWS 1");
    QVariant value;
    Connection& connection = activeConnection();
    connection.read([&](fb::Transaction& transaction) {
        connection.trace(sql);
        fb::Statement statement(connection.attachment(), transaction, sql);
        for (int i = 0; i < params.size(); ++i)
            statement.setParam(i, params[i]);
        fb::ResultSet rows = statement.openCursor();
        if (rows.next())
            value = rows.value(0);
        rows.close();
    });
    return fieldAt(fieldIndex).convert(value);
}

} // namespace data
