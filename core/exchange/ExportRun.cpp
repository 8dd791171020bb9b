#include "core/exchange/ExportRun.h"

#include "core/connection/FieldDefs.h"
#include "core/dbserver/CreateDatabase.h"
#include "core/exchange/ExchangeConnection.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportTarget.h"
#include "core/settings/ProgIni.h"
#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"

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

} // namespace

ExportRun::ExportRun(ExportRunSettings settings, ExportRunObserver *observer)
    : m_settings(std::move(settings)), m_observer(observer)
{
}

bool ExportRun::connect(fb::Attachment &source, fb::Attachment &destination)
{
    source = ConnectExchangeDatabase(m_settings.sourceFileName, true);
    if (!source.isAttached())
        return false;
    destination = ConnectExchangeDatabase(m_settings.destFileName, false);
    if (!destination.isAttached()) {
        try {
            CreateIBDatabase(m_settings.destFileName, m_settings.charSet, QStringLiteral("SYSDBA"),
                             DefaultSysdbaPassword(), QStringLiteral("4096"), 1);
            Delay(exchangePauses().afterCreate);
        } catch (...) {
            ui::reportException();
            return false;
        }
        destination = ConnectExchangeDatabase(m_settings.destFileName, true);
        if (!destination.isAttached())
            return false;
    }
    // The names may differ while the servers open one file (an alias, a
    // second name of the machine): the copy would then empty its own source.
    try {
        if (SameReportedDatabase(m_settings.sourceFileName, source.databaseFileName(), m_settings.destFileName,
                                 destination.databaseFileName()))
            throw AppError(QString::fromUtf8(exportmsg::Circular));
    } catch (...) {
        ui::reportException();
        return false;
    }
    return true;
}

QStringList ExportRun::tablesToCopy(fb::Attachment &source) const
{
    const QStringList sourceTables = fb::catalogue::userTables(source);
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

bool ExportRun::copyTableStructure(fb::Attachment &source, fb::Attachment &destination, const QString &table)
{
    QVector<FieldDef> sourceFields = fieldDefsOf(source, table);
    QVector<FieldDef> destinationFields;
    try {
        destinationFields = fieldDefsOf(destination, table);
    } catch (const fb::Error &) {
        fb::executeAutocommit(destination, QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" ( ")
                                               + FieldDefsToIBColumns(sourceFields, m_settings.sourceDialect)
                                               + u')');
        destinationFields = fieldDefsOf(destination, table);
    }
    return CompareFieldLists(sourceFields, destinationFields);
}

QString ExportRun::filterColumn(fb::Attachment &source, const QString &table) const
{
    if (m_settings.filterField.trimmed().isEmpty())
        return {};
    const QString column = findName(TableFieldNames(source, table), m_settings.filterField);
    if (!column.isEmpty())
        fb::catalogue::checkedName(column);
    return column;
}

void ExportRun::copyTable(fb::Attachment &source, fb::Attachment &destination, const QString &table)
{
    ExportTableResult result;
    result.table = table;
    result.sameFields = copyTableStructure(source, destination, table);

    const QString filter = filterColumn(source, table);
    QString sql = QStringLiteral("select * from ") + table;
    if (!filter.isEmpty())
        sql += QStringLiteral(" where ") + filter + QStringLiteral("=1");

    CopyProgressProc progress;
    if (m_observer)
        progress = [this](int current, int total, const QString &name) { m_observer->copyProgress(current, total, name); };
    result.copy = CopyTableData(source, destination, sql, progress, m_settings.versionsField, false);

    // Only a table whose flagged rows all arrived loses its flags; otherwise
    // the next export brings the rest.
    if (!filter.isEmpty() && result.copy == CopyResult::Copied && result.sameFields) {
        fb::executeAutocommit(source, QStringLiteral("update ") + table + QStringLiteral(" set ") + filter
                                          + QStringLiteral("=0 where ") + filter + QStringLiteral("=1"));
        result.flagsReset = true;
    }
    m_results.append(result);
}

ExportRunOutcome ExportRun::run()
{
    m_results.clear();
    m_tablesDeleted = false;

    QStringList tables;
    {
        fb::Attachment source;
        fb::Attachment destination;
        if (!connect(source, destination))
            return ExportRunOutcome::NotStarted;
        tables = tablesToCopy(source);
        for (const QString &table : tables) {
            if (stopRequested())
                break;
            copyTable(source, destination, table);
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
    fb::Attachment db = ConnectExchangeDatabase(databasePath, true);
    if (!db.isAttached())
        return;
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
