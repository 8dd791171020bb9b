#include "platform/data/CachedDataSet.h"

#include <QRegularExpression>

namespace data {

namespace {

QStringList firstUniqueIndex(const Connection::TableInfo& table)
{
    const fb::IndexDefinition* chosen = nullptr;
    for (const fb::IndexDefinition& index : table.indexes) {
        if (!index.unique || !index.active)
            continue;
        if (!chosen || (index.name.startsWith(QLatin1String("RDB$PRIMARY")) && !chosen->name.startsWith(QLatin1String("RDB$PRIMARY"))))
            chosen = &index;
    }
    return chosen ? chosen->segments : QStringList();
}

} // namespace

CachedDataSet::CachedDataSet(QObject* parent) : ServerDataSet(parent)
{
    setPacketRecords(-1);
}

CachedDataSet::~CachedDataSet()
{
    closeForDestruction();
}

void CachedDataSet::setCommandText(const QString& text)
{
    close();
    unprepareServerStatement();
    m_commandText = text;
    m_named.setText(m_commandText);
}

void CachedDataSet::setParam(const QString& name, const QVariant& value)
{
    m_params.insert(name.trimmed().toUpper(), value);
}

QString CachedDataSet::updateTableName() const
{
    if (!m_updateTable.isEmpty())
        return m_updateTable;
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z][A-Za-z0-9_$]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(m_commandText);
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

QVariantList CachedDataSet::boundParams() const
{
    return m_named.bind([this](const QString& name) { return m_params.value(name); });
}

void CachedDataSet::openCursor()
{
    if (m_commandText.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Keine SQL-Anweisung angegeben"));
    m_log.clear();
    openServerCursor(m_commandText, boundParams());
    bindFieldsToStatement();
}

bool CachedDataSet::fetchRows(int count)
{
    return fetchServerRows(count);
}

void CachedDataSet::refreshCursor()
{
    if (!m_log.empty())
        throw DatabaseError(QStringLiteral("Vor dem Aktualisieren müssen die Änderungen übernommen werden"));
    openServerCursor(m_commandText, boundParams());
}

void CachedDataSet::closeCursor()
{
    m_log.clear();
    ServerDataSet::closeCursor();
}

void CachedDataSet::connectionClosing()
{
    // The rows stay: read the rest now and let go of the cursor and statement.
    if (isActive())
        fetchAll();
    closeServerCursor();
    dropStatements();
}

// ---------------------------------------------------------------- change log

CachedDataSet::Change* CachedDataSet::findChange(quint64 rowId)
{
    for (Change& c : m_log)
        if (c.rowId == rowId)
            return &c;
    return nullptr;
}

void CachedDataSet::writeInsert(EditBuffer& buffer)
{
    m_log.push_back({UpdateKind::Insert, newRowId(), {}, buffer.values, buffer.assigned});
}

void CachedDataSet::writeUpdate(const Record& old, EditBuffer& buffer)
{
    const quint64 id = currentRowId();
    if (Change* change = findChange(id)) {
        change->values = buffer.values;
        for (size_t i = 0; i < buffer.assigned.size(); ++i)
            change->changed[i] = change->changed[i] || buffer.assigned[i];
        return;
    }
    m_log.push_back({UpdateKind::Modify, id, old.values(), buffer.values, buffer.assigned});
}

void CachedDataSet::writeDelete(const Record& old)
{
    const quint64 id = currentRowId();
    for (auto it = m_log.begin(); it != m_log.end(); ++it) {
        if (it->rowId != id)
            continue;
        if (it->kind == UpdateKind::Insert) {
            m_log.erase(it); // it never reached the server
            return;
        }
        it->kind = UpdateKind::Delete;
        return;
    }
    m_log.push_back({UpdateKind::Delete, id, old.values(), {}, {}});
}

// ---------------------------------------------------------------- applying

QString CachedDataSet::keyCondition(const Change& change, const Connection::TableInfo& table, QVariantList& params,
                                    bool& unique) const
{
    QStringList columns;
    QVariantList values;
    QStringList key = firstUniqueIndex(table);
    for (const QString& name : key) {
        if (!findField(name)) {
            key.clear();
            break;
        }
    }
    unique = !key.isEmpty();
    if (unique) {
        for (const QString& name : key) {
            columns.append(name.trimmed());
            values.append(change.original[size_t(fieldByName(name).index())]);
        }
    } else {
        for (int f = 0; f < fieldCount(); ++f) {
            const Field& field = fieldAt(f);
            if (field.isBlob() || !table.column(field.fieldName()))
                continue;
            columns.append(field.fieldName());
            values.append(change.original[size_t(f)]);
        }
    }
    return whereEquals(columns, values, params);
}

void CachedDataSet::applyChange(fb::Transaction& transaction, const Change& change, const Connection::TableInfo& table)
{
    const QString tableName = fb::catalogue::checkedName(updateTableName());
    QString sql;
    QVariantList params;
    bool unique = true;
    switch (change.kind) {
    case UpdateKind::Insert: {
        QStringList columns;
        QStringList marks;
        for (int f = 0; f < fieldCount(); ++f) {
            if (!change.changed[size_t(f)] || !table.column(fieldAt(f).fieldName()))
                continue;
            columns.append(fb::catalogue::checkedName(fieldAt(f).fieldName()));
            marks.append(QStringLiteral("?"));
            params.append(change.values[size_t(f)]);
        }
        sql = QStringLiteral("INSERT INTO ") + tableName
            + (columns.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                                 : QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                                       + marks.join(QStringLiteral(", ")) + QStringLiteral(")"));
        break;
    }
    case UpdateKind::Modify: {
        QStringList sets;
        for (int f = 0; f < fieldCount(); ++f) {
            if (!change.changed[size_t(f)] || !table.column(fieldAt(f).fieldName()))
                continue;
            if (change.values[size_t(f)] == change.original[size_t(f)])
                continue;
            sets.append(fb::catalogue::checkedName(fieldAt(f).fieldName()) + QStringLiteral(" = ?"));
            params.append(change.values[size_t(f)]);
        }
        if (sets.isEmpty())
            return;
        const QString where = keyCondition(change, table, params, unique);
        sql = QStringLiteral("UPDATE ") + tableName + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
            + QStringLiteral(" WHERE ") + where + (unique ? QString() : QStringLiteral(" ROWS 1"));
        break;
    }
    case UpdateKind::Delete: {
        const QString where = keyCondition(change, table, params, unique);
        sql = QStringLiteral("DELETE FROM ") + tableName + QStringLiteral(" WHERE ") + where
            + (unique ? QString() : QStringLiteral(" ROWS 1"));
        break;
    }
    }
    Connection& connection = activeConnection();
    connection.checkCancelled();
    connection.trace(sql);
    fb::Statement statement(connection.attachment(), transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params[i]);
    statement.execute();
    if (change.kind != UpdateKind::Insert && statement.affectedRows() == 0)
        throw DatabaseError(QStringLiteral("Der Datensatz wurde von einem anderen Benutzer geändert oder gelöscht (Tabelle %1)")
                                .arg(tableName));
}

int CachedDataSet::applyUpdates(int maxErrors)
{
    checkBrowseMode();
    if (m_log.empty())
        return 0;
    Connection& connection = activeConnection();
    const Connection::TableInfo& table = connection.tableInfo(updateTableName());
    int errors = 0;
    std::vector<size_t> applied;
    std::vector<size_t> cancelled;
    bool abort = false;
    struct Rollback {};
    const bool joined = connection.inTransaction();
    auto runStatement = [&](fb::Transaction& transaction, const QString& sql) {
        fb::Statement statement(connection.attachment(), transaction, sql);
        statement.execute();
    };
    try {
        connection.write([&](fb::Transaction& transaction) {
            // Inside the caller's transaction a savepoint keeps "nothing written" possible.
            if (joined)
                runStatement(transaction, QStringLiteral("SAVEPOINT HEFT_APPLY_UPDATES"));
            try {
                for (size_t i = 0; i < m_log.size() && !abort; ++i) {
                    try {
                        applyChange(transaction, m_log[i], table);
                        applied.push_back(i);
                    } catch (const fb::Error& e) {
                        const auto* own = dynamic_cast<const DatabaseError*>(&e);
                        const DatabaseError error = own ? *own : DatabaseError(e);
                        ++errors;
                        if (!onUpdateError)
                            throw error;
                        UpdateAction action = UpdateAction::Skip;
                        onUpdateError(*this, error, m_log[i].kind, action);
                        if (action == UpdateAction::Abort)
                            abort = true;
                        else if (action == UpdateAction::Cancel)
                            cancelled.push_back(i);
                        if (maxErrors >= 0 && errors > maxErrors)
                            abort = true;
                    }
                }
                if (abort)
                    throw Rollback();
            } catch (...) {
                if (joined)
                    runStatement(transaction, QStringLiteral("ROLLBACK TO SAVEPOINT HEFT_APPLY_UPDATES"));
                throw;
            }
            if (joined)
                runStatement(transaction, QStringLiteral("RELEASE SAVEPOINT HEFT_APPLY_UPDATES ONLY"));
        });
    } catch (const Rollback&) {
        return errors;
    }
    // Written: out of the log. Cancelled: back to the server's values.
    std::vector<Change> rest;
    for (size_t i = 0; i < m_log.size(); ++i) {
        if (std::find(applied.begin(), applied.end(), i) != applied.end())
            continue;
        if (std::find(cancelled.begin(), cancelled.end(), i) != cancelled.end()) {
            const Change& change = m_log[i];
            const int at = storeIndexOf(change.rowId);
            if (change.kind == UpdateKind::Insert && at >= 0)
                removeStoredRow(at);
            else if (change.kind == UpdateKind::Modify && at >= 0)
                replaceStoredRecord(at, Record(change.original));
            else if (change.kind == UpdateKind::Delete)
                appendRow(Record(change.original));
            continue;
        }
        rest.push_back(std::move(m_log[i]));
    }
    m_log = std::move(rest);
    if (!cancelled.empty())
        notifyDataSetChanged();
    return errors;
}

void CachedDataSet::cancelUpdates()
{
    m_log.clear();
    if (isActive())
        refresh();
}

} // namespace data
