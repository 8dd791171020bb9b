#include "core/exchange/ExportRun.h"

#include "core/connection/FieldDefs.h"
#include "core/dbserver/CreateDatabase.h"
#include "core/exchange/ExchangeConnection.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportTarget.h"
#include "core/settings/ProgIni.h"
#include "core/sql/SqlMetadata.h"
#include "core/sql/SqlText.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"

#include "platform/data/Connection.h"
#include "platform/fb/Catalogue.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/widgets/ApplicationObject.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString findName(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names) {
        if (candidate.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return {};
}

QVector<FieldDef> fieldDefsOf(fb::Attachment &db, const QString &table)
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    const fb::Statement select(db, tr, QStringLiteral("Select * from ") + table);
    return FieldDefsOf(select.columns());
}

// The copy finds each row's partner by the key fields. A plain index over
// them keeps that from reading the whole table for every row; it is not
// unique, so it changes nothing of what the table takes. The table works
// without it, so a failure (a name already taken) is passed over.
void createKeyIndex(fb::Attachment &source, fb::Attachment &destination, const QString &table)
{
    const QString name = QStringLiteral("IX_") + table;
    const QStringList keys = SplitKeyFields(GetPrimaryKeyFields(source, table, true));
    if (keys.isEmpty() || name.size() > 31)
        return;
    try {
        for (const QString &key : keys)
            fb::catalogue::checkedName(key);
        fb::executeAutocommit(destination, QStringLiteral("CREATE INDEX ") + name + QStringLiteral(" ON ") + table
                                               + QStringLiteral(" (") + keys.join(u',') + u')');
    } catch (const std::exception &) {
    }
}

} // namespace

ExportRun::ExportRun(ExportRunSettings settings, ExportRunObserver *observer)
    : m_settings(std::move(settings)), m_observer(observer)
{
}

ExportRun::~ExportRun() = default;

bool ExportRun::connect()
{
    m_source = CreateExchangeConnection(m_settings.sourceFileName, QStringLiteral("SRCIBSQLConnection"), true);
    m_destination = CreateExchangeConnection(m_settings.destFileName, QStringLiteral("DESTIBSQLConnection"), true);
    if (!m_source || !m_destination)
        return false;
    if (!ConnectSQL(m_source.get(), true))
        return false;
    if (!ConnectSQL(m_destination.get(), false)) {
        try {
            CreateIBDatabase(m_settings.destFileName, m_settings.charSet, m_destination->param(QStringLiteral("User_Name")),
                             m_destination->param(QStringLiteral("Password")), QStringLiteral("4096"), 1);
            Delay(exchangePauses().afterCreate);
        } catch (...) {
            ui::reportException();
            return false;
        }
        if (!ConnectSQL(m_destination.get(), true))
            return false;
    }
    // The names may differ while the servers open one file (an alias, a
    // second name of the machine): the copy would then empty its own source.
    try {
        if (SameReportedDatabase(m_settings.sourceFileName, m_source->attachment().databaseFileName(),
                                 m_settings.destFileName, m_destination->attachment().databaseFileName()))
            throw AppError(QString::fromUtf8(exportmsg::Circular));
    } catch (...) {
        ui::reportException();
        return false;
    }
    return true;
}

QStringList ExportRun::tablesToCopy() const
{
    const QStringList sourceTables = fb::catalogue::userTables(m_source->attachment());
    QStringList tables;
    if (m_settings.tables.isEmpty()) {
        tables = sourceTables;
    } else {
        for (const QString &listed : m_settings.tables) {
            const QString table = findName(sourceTables, listed);
            if (!table.isEmpty())
                tables.append(table);
        }
    }
    // The names come from the other file and go into SQL text.
    for (const QString &table : tables)
        fb::catalogue::checkedName(table);
    return tables;
}

bool ExportRun::copyTableStructure(const QString &table)
{
    fb::Attachment &source = m_source->attachment();
    fb::Attachment &destination = m_destination->attachment();
    QVector<FieldDef> sourceFields = fieldDefsOf(source, table);
    QVector<FieldDef> destinationFields;
    try {
        destinationFields = fieldDefsOf(destination, table);
    } catch (const fb::Error &) {
        fb::executeAutocommit(destination, QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" ( ")
                                               + FieldDefsToIBColumns(sourceFields, m_settings.sourceDialect)
                                               + u')');
        createKeyIndex(source, destination, table);
        destinationFields = fieldDefsOf(destination, table);
    }
    return CompareFieldLists(sourceFields, destinationFields);
}

QString ExportRun::filterColumn(const QString &table) const
{
    if (m_settings.filterField.trimmed().isEmpty())
        return {};
    const QString column = findName(TableFieldNames(m_source->attachment(), table), m_settings.filterField);
    if (!column.isEmpty())
        fb::catalogue::checkedName(column);
    return column;
}

void ExportRun::copyTable(const QString &table)
{
    ExportTableResult result;
    result.table = table;
    result.sameFields = copyTableStructure(table);

    const QString filter = filterColumn(table);
    QString sql = QStringLiteral("select * from ") + table;
    if (!filter.isEmpty())
        sql += QStringLiteral(" where ") + filter + QStringLiteral("=1");

    CopyProgressProc progress;
    if (m_observer)
        progress = [this](int current, int total, const QString &name) { m_observer->copyProgress(current, total, name); };
    result.copy = CopyTableData(*m_source, *m_destination, sql, progress, m_settings.versionsField, false);

    // Only a table whose flagged rows all arrived loses its flags; otherwise
    // the next export brings the rest.
    if (!filter.isEmpty() && result.copy == CopyResult::Copied && result.sameFields) {
        fb::executeAutocommit(m_source->attachment(), QStringLiteral("update ") + table + QStringLiteral(" set ") + filter
                                          + QStringLiteral("=0 where ") + filter + QStringLiteral("=1"));
        result.flagsReset = true;
    }
    m_results.append(result);
}

ExportRunOutcome ExportRun::run()
{
    m_results.clear();
    m_tablesDeleted = false;

    struct FreeConnections {
        ExportRun &run;
        ~FreeConnections()
        {
            run.m_source.reset();
            run.m_destination.reset();
        }
    };
    QStringList tables;
    {
        const FreeConnections freeConnections{*this};
        if (!connect())
            return ExportRunOutcome::NotStarted;
        tables = tablesToCopy();
        for (const QString &table : tables) {
            if (stopRequested())
                break;
            copyTable(table);
        }
    }

    if (stopRequested() || m_results.size() < tables.size())
        return ExportRunOutcome::Stopped;
    const bool complete = std::all_of(m_results.begin(), m_results.end(), [](const ExportTableResult &r) {
        return r.copy == CopyResult::Copied && r.sameFields;
    });
    if (!complete)
        return ExportRunOutcome::Incomplete;

    if (!tables.isEmpty() && m_settings.afterExport != ANoDelete) {
        deleteTables(m_settings.afterExport == ASrcDelete ? m_settings.sourceFileName : m_settings.destFileName,
                     tables);
        m_tablesDeleted = true;
    }
    return ExportRunOutcome::Complete;
}

void ExportRun::deleteTables(const QString &databasePath, const QStringList &tables)
{
    const std::unique_ptr<data::SqlConnection> connection =
        CreateExchangeConnection(databasePath, QStringLiteral("DELETEIBSQLConnection"), true);
    if (!ConnectSQL(connection.get(), true))
        return;
    fb::Attachment &db = connection->attachment();
    for (int i = 0; i < tables.size(); ++i) {
        const QString &table = tables[i];
        if (m_observer)
            m_observer->deletingTable(i + 1, int(tables.size()), table);
        try {
            fb::executeAutocommit(db, QStringLiteral("delete from ") + table);
        } catch (const std::exception &) {
        }
        try {
            fb::executeAutocommit(db, QStringLiteral("drop table ") + table);
        } catch (const std::exception &) {
        }
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        Delay(exchangePauses().afterDroppedTable);
    }
}
