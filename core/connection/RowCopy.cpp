#include "core/connection/RowCopy.h"

#include "core/connection/FieldDefs.h"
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
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/SilentAbort.h"

#include <optional>
#include <vector>

namespace {

// Where each parameter of a statement finds its value in the source row.
struct Binding {
    QString param;
    int sourceColumn;
};

std::vector<Binding> bindingsFor(const fb::Statement &statement, const QVector<FieldDef> &sourceFields)
{
    std::vector<Binding> bindings;
    for (const QString &name : statement.paramNames()) {
        for (int i = 0; i < sourceFields.size(); ++i) {
            if (sourceFields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                bindings.push_back({name, i});
                break;
            }
        }
    }
    return bindings;
}

// The source row's values as the destination takes them: a timestamp exactly
// as stored, everything else as its value.
QVariant sourceValue(const fb::ResultSet &row, int column)
{
    if (row.isNull(column))
        return {};
    if (row.column(column).kind == fb::ValueKind::Timestamp)
        return QVariant::fromValue(row.timestamp(column));
    return row.value(column);
}

void bindRow(fb::Statement &statement, const std::vector<Binding> &bindings, const std::vector<QVariant> &values)
{
    for (const Binding &b : bindings)
        statement.setParam(b.param, values[size_t(b.sourceColumn)]);
}

int versionOf(const QVariant &value, int whenNotANumber)
{
    bool ok = false;
    const int v = value.toString().trimmed().toInt(&ok);
    return ok ? v : whenNotANumber;
}

// The copy of one table, set up once and run for every source row.
class TableCopy {
public:
    TableCopy(fb::Attachment &source, fb::Attachment &destination, const QString &sql,
              const CopyProgressProc &progress, const QString &versionField, bool insertOnly)
        : m_source(source), m_destination(destination), m_sql(sql), m_progress(progress),
          m_versionField(versionField.trimmed().toUpper()), m_insertOnly(insertOnly)
    {
    }

    CopyResult run();

private:
    void progress(int current, int total) const
    {
        if (m_progress)
            m_progress(current, total, m_table);
    }
    QString keyFields() const;
    int countSourceRows(fb::Transaction &tr) const;
    void prepareUpdates(fb::Transaction &tr, const QString &keys, const QStringList &fields, bool versioned);
    void copyRow(fb::ResultSet &row);
    int sourceVersion() const;
    std::optional<int> partnerVersion();
    qint64 updateIfNewer();

    fb::Attachment &m_source;
    fb::Attachment &m_destination;
    const QString m_sql;
    const CopyProgressProc &m_progress;
    const QString m_versionField;
    const bool m_insertOnly;

    QString m_table;
    QVector<FieldDef> m_sourceFields;
    std::vector<QVariant> m_values;
    std::optional<fb::Statement> m_insert;
    std::optional<fb::Statement> m_update;
    std::optional<fb::Statement> m_updateIfNewer;  // the update with the version test in its WHERE
    std::optional<fb::Statement> m_partner;        // finds the destination row, with its version
    std::vector<Binding> m_insertBindings;
    std::vector<Binding> m_updateBindings;
    std::vector<Binding> m_updateIfNewerBindings;
    std::vector<Binding> m_partnerBindings;
    int m_versionColumn = -1;
    bool m_expectPartner = false;
};

QString TableCopy::keyFields() const
{
    QString keys = GetPrimaryKeyFields(m_source, m_table, true);
    if (keys.isEmpty())
        keys = GetPrimaryKeyFields(m_destination, m_table, true);
    if (keys.isEmpty() && !m_insertOnly)
        throw AppError(QStringLiteral("Index '%1' wurde nicht gefunden")
                            .arg(QStringLiteral("für Update auf Tabelle") + m_table));
    return keys;
}

int TableCopy::countSourceRows(fb::Transaction &tr) const
{
    fb::Statement count(m_source, tr, QStringLiteral("SELECT COUNT(*) FROM (") + m_sql + u')');
    fb::ResultSet rs = count.openCursor();
    return rs.next() ? rs.value(0).toInt() : 0;
}

CopyResult TableCopy::run()
{
    m_table = GetSQLTableName(m_sql);
    if (m_table.isEmpty())
        return CopyResult::NoTable;
    fb::catalogue::checkedName(m_table);
    progress(0, 0);
    const QString keys = keyFields();

    fb::Transaction sourceTr(m_source, fb::Transaction::ReadOnly);
    fb::Statement select(m_source, sourceTr, m_sql);
    fb::ResultSet rows = select.openCursor();
    if (!rows.next())
        return CopyResult::Copied;
    const int total = countSourceRows(sourceTr);
    progress(0, total);

    fb::Transaction tr(m_destination);
    m_sourceFields = FieldDefsOf(select.columns());
    {
        const fb::Statement twin(m_destination, tr, m_sql);
        if (!CompareFieldLists(m_sourceFields, FieldDefsOf(twin.columns())))
            return CopyResult::FieldsDiffer;
    }

    QStringList fields;
    GetWritableFieldNames(m_sourceFields, fields);
    m_insert.emplace(m_destination, tr, BuildInsertSQL(m_table, fields));
    m_insertBindings = bindingsFor(*m_insert, m_sourceFields);
    const bool versioned = !m_versionField.isEmpty() && m_insert->hasParam(m_versionField);
    if (!m_insertOnly) {
        for (const QString &key : SplitKeyFields(keys)) {
            if (std::none_of(m_sourceFields.begin(), m_sourceFields.end(),
                             [&](const FieldDef &f) { return f.name.compare(key, Qt::CaseInsensitive) == 0; }))
                throw AppError(QStringLiteral("Das Feld '%1' wurde nicht gefunden").arg(key));
        }
        prepareUpdates(tr, keys, fields, versioned);
    }

    m_values.resize(size_t(m_sourceFields.size()));
    int handled = 0;
    bool cancelled = false;
    do {
        cancelled = CopyCancelled;
        if (cancelled)
            break;
        copyRow(rows);
        progress(++handled, total);
    } while (rows.next());
    tr.commit();
    return cancelled ? CopyResult::Cancelled : CopyResult::Copied;
}

void TableCopy::prepareUpdates(fb::Transaction &tr, const QString &keys, const QStringList &fields, bool versioned)
{
    const QString update = BuildUpdateSQL(m_table, keys, fields, KeyMatch::NullSafe);
    m_update.emplace(m_destination, tr, update);
    m_updateBindings = bindingsFor(*m_update, m_sourceFields);
    if (versioned) {
        for (int i = 0; i < m_sourceFields.size(); ++i) {
            if (m_sourceFields[i].name.compare(m_versionField, Qt::CaseInsensitive) == 0)
                m_versionColumn = i;
        }
        m_updateIfNewer.emplace(m_destination, tr,
                                update + QStringLiteral(" and COALESCE(") + m_versionField
                                    + QStringLiteral(", 0) < :COPY$VERSION"));
        m_updateIfNewerBindings = bindingsFor(*m_updateIfNewer, m_sourceFields);
    }
    m_partner.emplace(m_destination, tr,
                      QStringLiteral("SELECT ") + (versioned ? m_versionField : QStringLiteral("1"))
                          + QStringLiteral(" FROM ") + m_table + QStringLiteral("\r\n")
                          + BuildKeyWhereSQL(keys, KeyMatch::NullSafe));
    m_partnerBindings = bindingsFor(*m_partner, m_sourceFields);
}

// The source row's version; an empty or non-numeric one counts as 1.
int TableCopy::sourceVersion() const
{
    return versionOf(m_values[size_t(m_versionColumn)], 1);
}

// The version of the destination's partner row (0 for NULL, or without a
// version test); nothing when the destination lacks the row.
std::optional<int> TableCopy::partnerVersion()
{
    bindRow(*m_partner, m_partnerBindings, m_values);
    fb::ResultSet partner = m_partner->openCursor();
    if (!partner.next())
        return std::nullopt;
    return partner.isNull(0) ? 0 : versionOf(partner.value(0), 0);
}

// Updates the partner row when it is older than the source row (any partner
// row without a version test); the number of rows changed.
qint64 TableCopy::updateIfNewer()
{
    fb::Statement &update = m_updateIfNewer ? *m_updateIfNewer : *m_update;
    bindRow(update, m_updateIfNewer ? m_updateIfNewerBindings : m_updateBindings, m_values);
    if (m_updateIfNewer)
        update.setParam(QStringLiteral("COPY$VERSION"), sourceVersion());
    update.execute();
    return update.affectedRows();
}

void TableCopy::copyRow(fb::ResultSet &row)
{
    for (int i = 0; i < int(m_values.size()); ++i)
        m_values[size_t(i)] = sourceValue(row, i);

    if (m_insertOnly) {
        bindRow(*m_insert, m_insertBindings, m_values);
        m_insert->execute();
        return;
    }

    // After a row that the destination had, the next one most likely has its
    // partner as well: the update then finds the row by itself, and only when
    // it changes nothing does the partner test decide.
    const bool triedUpdate = m_expectPartner;
    if (triedUpdate && updateIfNewer() > 0) {
        ++CopyUpdateCount;
        return;
    }
    const std::optional<int> destinationVersion = partnerVersion();
    m_expectPartner = destinationVersion.has_value();
    if (destinationVersion) {
        if (!triedUpdate && (m_versionColumn < 0 || *destinationVersion < sourceVersion()))
            updateIfNewer();
        ++CopyUpdateCount;
        return;
    }
    if (CopyNoInsert)
        return;

    bindRow(*m_insert, m_insertBindings, m_values);
    try {
        m_insert->execute();
    } catch (const fb::Error &) {
        // A row that the key test missed but the database knows: update it
        // instead. When the update finds nothing either, the insert's error stands.
        bindRow(*m_update, m_updateBindings, m_values);
        m_update->execute();
        if (m_update->affectedRows() == 0)
            throw;
    }
    ++CopyInsertCount;
}

} // namespace

CopyResult CopyTableRows(fb::Attachment &source, fb::Attachment &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly)
{
    if (sql.trimmed().isEmpty())
        throw AppError(QStringLiteral("Keine SQL Abfrage vorhanden."));
    CopyCancelled = false;
    CopyUpdateCount = 0;
    CopyInsertCount = 0;
    try {
        TableCopy copy(source, destination, sql, progress, versionField, insertOnly);
        return copy.run();
    } catch (const ui::SilentAbort &) {
        throw;
    } catch (...) {
        ui::reportException();
        throw ui::SilentAbort();
    }
}

CopyResult CopyTableData(fb::Attachment &source, fb::Attachment &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly)
{
    return CopyTableRows(source, destination, sql, progress, versionField, insertOnly);
}

CopyResult CopyTableRows(data::Connection &source, data::Connection &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly)
{
    if (sql.trimmed().isEmpty())
        throw AppError(QStringLiteral("Keine SQL Abfrage vorhanden."));
    fb::Attachment *from = nullptr;
    fb::Attachment *to = nullptr;
    try {
        from = &source.attachment();
        to = &destination.attachment();
    } catch (...) {
        ui::reportException();
        throw ui::SilentAbort();
    }
    return CopyTableRows(*from, *to, sql, progress, versionField, insertOnly);
}

CopyResult CopyTableData(data::Connection &source, data::Connection &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly)
{
    return CopyTableRows(source, destination, sql, progress, versionField, insertOnly);
}
