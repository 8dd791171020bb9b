#include "platform/data/Table.h"

#include "platform/fb/Cp1252.h"

#include <algorithm>
#include <limits>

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

bool Table::sortBy(const QString& fields, bool descending)
{
    const QString joined = splitNames(fields).join(QLatin1Char(';'));
    if (isActive()) {
        for (const QString& f : splitNames(joined))
            if (!info().column(f))
                throw DatabaseError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(f));
        checkBrowseMode();
    }
    m_indexName.clear();
    m_indexFieldNames = joined;
    m_descending = descending;
    indexChanged();
    return true;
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
    m_descending = false;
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
    m_descending = false;
    if (!joined.isEmpty())
        m_indexName.clear();
    indexChanged();
}

void Table::indexChanged()
{
    if (!isActive())
        return;
    updateOrder();
    // The rows held follow the old order: read them again, keeping the current record.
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

void Table::updateOrder()
{
    m_orderFields.clear();
    m_order = KeyOrder();
    m_bands.clear();
    m_cursorOrder = indexFields();
    const QVector<IndexDef> defs = indexDefs();
    auto holdsUniqueKey = [&](const QStringList& order) {
        for (const IndexDef& def : defs) {
            if (!def.unique || def.fields.isEmpty())
                continue;
            bool all = true;
            for (const QString& f : def.fields)
                all = all && order.contains(f);
            if (all)
                return true;
        }
        return false;
    };
    if (m_cursorOrder.isEmpty() || m_descending)
        return; // no descending index: the server sorts, the rows come from the first one
    if (!holdsUniqueKey(m_cursorOrder)) {
        // Completed by the record key the order names every row apart; only where an
        // index reads it that way, so that the server need not sort.
        QStringList completed = m_cursorOrder;
        for (const QString& f : recordKeyFields())
            if (!completed.contains(f))
                completed.append(f);
        bool indexed = false;
        for (const IndexDef& def : defs)
            indexed = indexed || (def.fields.size() >= completed.size() && def.fields.mid(0, completed.size()) == completed);
        if (!indexed || !holdsUniqueKey(completed))
            return;
        m_cursorOrder = completed;
    }
    QVector<KeyOrder::Column> columns;
    QList<Field*> fields;
    for (const QString& name : m_cursorOrder) {
        Field* field = findField(name);
        if (!field || !comparesLikeRows(*field))
            return;
        const fb::ColumnDefinition* column = info().column(name);
        columns.append({fb::catalogue::checkedName(name), field->dataType(), !column || !column->notNull, field->size()});
        fields.append(field);
    }
    m_order = KeyOrder(columns);
    m_orderFields = fields;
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

QString Table::selectWhere(const QString& condition, QVariantList& params) const
{
    QString sql = QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + m_tableName;
    const QString master = masterCondition(params);
    QStringList parts;
    if (!master.isEmpty())
        parts.append(master);
    if (!condition.isEmpty())
        parts.append(condition);
    if (!parts.isEmpty())
        sql += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    return sql;
}

QString Table::orderBy(bool backward) const
{
    if (!m_order.isEmpty())
        return QStringLiteral(" ORDER BY ") + m_order.orderBy(backward);
    if (m_cursorOrder.isEmpty())
        return QString();
    QStringList columns;
    for (const QString& f : m_cursorOrder)
        columns.append(fb::catalogue::checkedName(f) + (m_descending ? QStringLiteral(" DESC") : QString()));
    return QStringLiteral(" ORDER BY ") + columns.join(QStringLiteral(", "));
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
    updateOrder();
    refreshCursor();
}

void Table::refreshCursor()
{
    m_bands.clear();
    QVariantList params;
    const QString sql = selectWhere(QString(), params) + orderBy();
    openServerCursor(sql, params);
}

void Table::openCursorFrom(const QVariantList& key)
{
    if (key.isEmpty() || m_order.isEmpty()) {
        refreshCursor();
        return;
    }
    m_bands = m_order.bandsFrom(key);
    openNextBand();
}

void Table::openNextBand()
{
    const KeyOrder::Band band = m_bands.takeFirst();
    QVariantList params;
    // A row limit, however large, has the server walk the index in its order and
    // hand out the first rows at once; without one it may gather the band and sort it.
    const QString sql = selectWhere(band.condition, params) + orderBy() + QStringLiteral(" ROWS ?");
    openServerCursor(sql, params + band.params + QVariantList{std::numeric_limits<qint32>::max()});
}

bool Table::fetchRows(int count)
{
    for (;;) {
        const int before = storeSize();
        if (fetchServerRows(count))
            return true;
        if (m_bands.isEmpty())
            return false;
        // This band of the key is read: on with the next one.
        count -= storeSize() - before;
        openNextBand();
        if (count <= 0)
            return true;
    }
}

void Table::closeCursor()
{
    m_bands.clear();
    ServerDataSet::closeCursor();
}

std::vector<Record> Table::readByKey(const QVariantList& key, KeyRead read, int count) const
{
    std::vector<Record> rows;
    if (m_order.isEmpty() || count <= 0)
        return rows;
    auto readBand = [&](const KeyOrder::Band& band, bool backward) {
        QVariantList params;
        const QString sql = selectWhere(band.condition, params) + orderBy(backward) + QStringLiteral(" ROWS ?");
        params += band.params;
        params.append(count - int(rows.size()));
        for (Record& row : readServerRows(sql, params))
            rows.push_back(std::move(row));
    };
    if (key.isEmpty()) {
        readBand(KeyOrder::Band(), read == KeyRead::UpTo);
        return rows;
    }
    if (read == KeyRead::UpTo) {
        // Backward the server sorts what it reads: band by band, the nearest first, each
        // in ranges that widen away from the key, until there are enough. A band without
        // a row is passed over on one question.
        for (const KeyOrder::Steps& band : m_order.stepsUpTo(key, count)) {
            if (int(rows.size()) >= count)
                break;
            if (band.ranges.size() > 1) {
                QVariantList params;
                QString any = QStringLiteral("SELECT 1 AS ONE FROM ") + m_tableName + QStringLiteral(" WHERE ");
                const QString master = masterCondition(params);
                if (!master.isEmpty())
                    any += master + QStringLiteral(" AND ");
                if (readServerRow(any + band.whole.condition + QStringLiteral(" ROWS 1"), params + band.whole.params).isEmpty())
                    continue;
            }
            for (const KeyOrder::Band& range : band.ranges) {
                if (int(rows.size()) >= count)
                    break;
                readBand(range, true);
            }
        }
        return rows;
    }
    QVector<KeyOrder::Band> bands = m_order.bandsFrom(key);
    if (read == KeyRead::Near) {
        if (!bands.isEmpty())
            readBand(bands.front(), false);
        return rows;
    }
    if (bands.size() > 2) {
        // The nearest band alone often holds enough (the rows of one series).
        readBand(bands.front(), false);
        if (int(rows.size()) >= count)
            return rows;
        // The other bands but the last are short walks along the index: one
        // statement reads them, each up to the count, and the nearest rows are kept.
        // The last band (a larger first column) may first walk past every row of
        // the key's first column: it is read only when the others fall short.
        QStringList members;
        QVariantList params;
        for (qsizetype b = 1; b + 1 < bands.size(); ++b) {
            QVariantList memberParams;
            members.append(QStringLiteral("SELECT * FROM (") + selectWhere(bands[b].condition, memberParams) + orderBy()
                           + QStringLiteral(" ROWS ?) B%1").arg(b));
            params += memberParams + bands[b].params;
            params.append(count);
        }
        std::vector<Record> more = readServerRows(members.join(QStringLiteral(" UNION ALL ")), params);
        // The server gives the bands in turn; should it ever not, the order of the key holds.
        auto before = [this](const Record& a, const Record& b) { return m_order.compare(orderKeyOf(a), orderKeyOf(b)) < 0; };
        if (!std::is_sorted(more.begin(), more.end(), before))
            std::stable_sort(more.begin(), more.end(), before);
        for (Record& row : more)
            rows.push_back(std::move(row));
        if (int(rows.size()) >= count) {
            rows.resize(size_t(count));
            return rows;
        }
        bands = {bands.last()};
    }
    for (const KeyOrder::Band& band : bands) {
        if (int(rows.size()) >= count)
            break;
        readBand(band, false);
    }
    return rows;
}

std::vector<Record> Table::readAtPosition(int position, int count) const
{
    if (m_order.isEmpty() || count <= 0)
        return {};
    QVariantList params;
    const QString sql = selectWhere(QString(), params) + orderBy() + QStringLiteral(" ROWS ? TO ?");
    params.append(position + 1);
    params.append(position + count);
    return readServerRows(sql, params);
}

int Table::countRows(const QVariantList& key, bool before, int limit) const
{
    if (m_order.isEmpty() || key.isEmpty())
        return 0;
    // Every band counted as far as the limit, in one statement: the server stops there.
    const QVector<KeyOrder::Band> bands = before ? m_order.bandsBefore(key) : m_order.bandsFrom(key);
    if (bands.isEmpty())
        return 0;
    QStringList members;
    QVariantList params;
    for (const KeyOrder::Band& band : bands) {
        QStringList parts;
        const QString master = masterCondition(params);
        if (!master.isEmpty())
            parts.append(master);
        if (!band.condition.isEmpty())
            parts.append(band.condition);
        params += band.params;
        params.append(limit);
        // In the index's order the server walks the band and stops at the limit
        // (without it, it would first gather the whole band).
        members.append(QStringLiteral("SELECT * FROM (SELECT 1 AS ONE FROM ") + m_tableName
                       + (parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND ")))
                       + orderBy() + QStringLiteral(" ROWS ?) B%1").arg(members.size()));
    }
    const QVariantList row = readServerRow(
        QStringLiteral("SELECT COUNT(*) FROM (") + members.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") COUNTED"), params);
    return row.isEmpty() ? 0 : std::min(row.front().toInt(), limit);
}

int Table::compareOrderKeys(const QVariantList& a, const QVariantList& b) const
{
    return m_order.compare(a, b);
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
    const QVariantList row = readServerRow(sql, params);
    return row.isEmpty() ? -1 : row.front().toInt();
}

std::optional<DataSet::ServerMatch> Table::serverMatch(const LocateKey& key) const
{
    // Only where the server compares as the rows are matched here: texts of the
    // default collation (trailing blanks ignored on both sides, upper case through
    // the server for a case-insensitive match), integers and dates.
    if (!isActive() || key.fields().isEmpty())
        return std::nullopt;
    const LocateOptions options = key.options();
    QStringList conditions;
    QVariantList matchParams;
    for (int k = 0; k < key.fields().size(); ++k) {
        const Field* field = key.fields()[k];
        if (!comparesLikeRows(*field))
            return std::nullopt;
        const QString name = fb::catalogue::checkedName(field->fieldName().toUpper());
        QVariant value = key.values()[k];
        if (!value.isValid()) {
            conditions.append(name + QStringLiteral(" IS NULL"));
            continue;
        }
        if (!field->isText()) {
            conditions.append(name + QStringLiteral(" = ?"));
            matchParams.append(value);
            continue;
        }
        QString text = value.toString();
        if (!options.partialKey) {
            qsizetype n = text.size();
            while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
                --n;
            text = text.left(n);
        }
        // Longer than the column: no stored value can equal it or begin with it.
        if (field->size() > 0 && text.size() > field->size())
            return ServerMatch{};
        const QString compare = options.partialKey ? QStringLiteral(" STARTING WITH ") : QStringLiteral(" = ");
        // Without letters case makes no difference: the plain comparison, which an index serves.
        if (!options.caseInsensitive || text.toUpper() == text.toLower()) {
            conditions.append(name + compare + QStringLiteral("?"));
            matchParams.append(text);
            continue;
        }
        // The first character in its cases narrows the rows through an index on the
        // column, where there is one; the server's upper case decides.
        QStringList firsts;
        for (const QChar c : {text.at(0), text.at(0).toLower(), text.at(0).toUpper()})
            if (!firsts.contains(QString(c)) && fb::cp1252::canEncode(QString(c)))
                firsts.append(QString(c));
        QStringList starts;
        for (const QString& first : firsts) {
            starts.append(name + QStringLiteral(" STARTING WITH ?"));
            matchParams.append(first);
        }
        conditions.append(QStringLiteral("(") + starts.join(QStringLiteral(" OR ")) + QStringLiteral(")"));
        conditions.append(QStringLiteral("UPPER(") + name + QStringLiteral(")") + compare
                          + QStringLiteral("UPPER(CAST(? AS VARCHAR(%1)))").arg(std::max(field->size(), 1)));
        matchParams.append(text);
    }
    try {
        QVariantList params;
        const QString master = masterCondition(params);
        if (!master.isEmpty())
            conditions.prepend(master);
        const QString where = QStringLiteral(" FROM ") + m_tableName + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        params += matchParams;
        if (m_order.isEmpty())
            return ServerMatch{!readServerRow(QStringLiteral("SELECT 1") + where + QStringLiteral(" ROWS 1"), params).isEmpty(), {}};
        // The first match in the order of the rows. The order's columns are sorted
        // as expressions, so that the server sorts the few matching rows rather than
        // walking the whole index in its order.
        QStringList columns;
        QStringList sortKeys;
        for (const KeyOrder::Column& c : m_order.columns()) {
            columns.append(c.name);
            const bool text = c.type == FieldType::String || c.type == FieldType::FixedChar;
            sortKeys.append(c.name + (text ? QStringLiteral(" || ''") : QStringLiteral(" + 0")));
        }
        const QVariantList first = readServerRow(QStringLiteral("SELECT FIRST 1 ") + columns.join(QStringLiteral(", ")) + where
                                                     + QStringLiteral(" ORDER BY ") + sortKeys.join(QStringLiteral(", ")),
                                                 params);
        if (first.isEmpty())
            return ServerMatch{};
        return ServerMatch{true, first};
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
    requeryAndNotify();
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

std::optional<Record> Table::rereadRecord(const EditBuffer& buffer)
{
    const QStringList key = writableKey();
    if (key.isEmpty() || m_selectFields.empty())
        return std::nullopt;
    for (const QString& name : key)
        if (!buffer.values[size_t(fieldByName(name).index())].isValid())
            return std::nullopt;
    QVariantList params;
    bool unique = true;
    const QString sql = QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + m_tableName
        + QStringLiteral(" WHERE ") + recordCondition(buffer.values, params, unique) + QStringLiteral(" ROWS 1");
    std::vector<Record> rows = readServerRows(sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

QVariant Table::fetchBlob(const Record& row, int fieldIndex) const
{
    if (!connection())
        return QVariant();
    QVariantList params;
    bool unique = true;
    const QString where = recordCondition(row.values(), params, unique);
    const QString sql = QStringLiteral("SELECT ") + fb::catalogue::checkedName(fieldAt(fieldIndex).fieldName())
        + QStringLiteral(" FROM ") + m_tableName + QStringLiteral(" WHERE ") + where + QStringLiteral(" ROWS 1");
    const QVariantList found = readServerRow(sql, params);
    return fieldAt(fieldIndex).convert(found.isEmpty() ? QVariant() : found.front());
}

} // namespace data
