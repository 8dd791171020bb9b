// Tables and rows for the change-export database: creating a table like a
// collection table, counting, batch moves and the export database itself.

#include "core/datamodule/DMSkarb.h"

#include "core/datamodule/BatchMove.h"
#include "core/datamodule/DbInfoForm.h"
#include "core/datamodule/QueryRoutines.h"
#include "core/dbserver/BdeAlias.h"
#include "core/dbserver/BdeDatabase.h"
#include "core/dbserver/CreateDatabase.h"
#include "core/settings/ProgIni.h"
#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"
#include "platform/data/DatabaseError.h"
#include "platform/fb/Catalogue.h"
#include "platform/widgets/ApplicationObject.h"

#include <QCoreApplication>

bool CanOpenTable(data::Table &table)
{
    try {
        table.setActive(true);
        return true;
    } catch (...) {
        return false;
    }
}

namespace {

data::Database &databaseOf(data::Table &table)
{
    if (data::Database *database = table.database())
        return *database;
    if (data::Database *database = data::Database::find(table.databaseName()))
        return *database;
    throw data::DatabaseError(QStringLiteral("Die Datenbank '%1' wurde nicht gefunden").arg(table.databaseName()));
}

// The table a dataset's rows come from: a table's name, a query's first table.
QString baseTableName(data::DataSet &dataSet)
{
    if (auto *table = dynamic_cast<data::Table *>(&dataSet))
        return table->tableName();
    if (auto *query = dynamic_cast<data::Query *>(&dataSet))
        return GetQueryBaseTableName(*query);
    if (auto *cached = dynamic_cast<data::CachedDataSet *>(&dataSet))
        return cached->updateTableName();
    return QString();
}

} // namespace

bool TDMSkarb::CreateTableLike(data::Table &source, data::Table &destination)
{
    if (CanOpenTable(destination))
        return true;
    try {
        data::Connection &sourceConnection = databaseOf(source);
        QVector<FieldDef> defs;
        for (const fb::ColumnDefinition &column : sourceConnection.tableInfo(source.tableName()).columns)
            defs.append(FieldDefOfColumn(column));
        destination.close();
        destination.setTableName(source.tableName());
        data::Database &database = databaseOf(destination);
        database.execute(QStringLiteral("CREATE TABLE ") + fb::catalogue::checkedName(source.tableName())
                         + QStringLiteral(" (") + FieldDefsToIBColumns(defs, 1) + u')');
        database.forgetTableInfo();
    } catch (...) {
        ui::reportException();
        return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

int TDMSkarb::CountBdeRecords(const QString &databaseName, const QString &tableName, const QString &whereLine)
{
    data::Database *database = data::Database::find(databaseName);
    if (!database)
        throw data::DatabaseError(QStringLiteral("Die Datenbank '%1' wurde nicht gefunden").arg(databaseName));
    try {
        return CountRecords(database->attachment(), tableName, whereLine);
    } catch (...) {
        data::Connection::rethrow(std::current_exception());
    }
}

int TDMSkarb::BatchMoveDataSet(data::DataSet &source, data::Table &destination, BatchMode mode, int recordCount)
{
    return BatchMove(source, destination, mode, recordCount).execute();
}

QString TDMSkarb::GetExportDatabasePath() const
{
    QString path;
    GetExportDBFileName(GetAliasServerName(QStringLiteral("IBVUZURE")), path);
    return path;
}

bool TDMSkarb::CreateSkarbExportDataBaseFile(const QString &path)
{
    try {
        if (path.trimmed().isEmpty())
            throw AppError(QStringLiteral("Servername leer in Function DMSkarb.CreateSkarbExportDataBaseFile"));
        if (TestBdeIBDatabase(path, QStringLiteral("SYSDBA"), AdminPassword))
            return true;
        CreateIBDatabase(path, QStringLiteral("WIN1252"), QStringLiteral("SYSDBA"), AdminPassword, QStringLiteral("4096"), 1);
        Delay(2000);
        return TestBdeIBDatabase(path, QStringLiteral("SYSDBA"), AdminPassword);
    } catch (...) {
        ui::reportException();
        return false;
    }
}

bool TDMSkarb::TableExistsInDatabase(const QString &tableName, data::Database &database)
{
    const bool wasConnected = database.isConnected();
    const bool exists = database.tableNames().contains(tableName.trimmed(), Qt::CaseInsensitive);
    if (!wasConnected)
        database.close();
    return exists;
}

bool TDMSkarb::ExportDataSetToExportDB(data::DataSet &dataSet, const QString &caption)
{
    const int count = dataSet.recordCount();
    if (count == 0)
        return true;
    ShowDbInfoForm(this, count, caption);
    try {
        // The table connection's login on the export database.
        data::Database exportDatabase;
        exportDatabase.setObjectName(QStringLiteral("SKARBEXPORT"));
        exportDatabase.setDatabaseName(QStringLiteral("SKARBEXPORT"));
        fb::ConnectParams params = DatabaseVuzure->connectParams();
        params.database = GetExportDatabasePath();
        exportDatabase.setConnectParams(params);
        exportDatabase.traceHook = [](const QString &sql) {
            if (Tfmdbinfo *form = fmdbinfo())
                form->SkarbDBProgressTrace(sql);
        };
        exportDatabase.cancelCheck = [] {
            Tfmdbinfo *form = fmdbinfo();
            return form && form->SkarbDBProgressProgress();
        };
        exportDatabase.open();

        data::Table exportTable;
        exportTable.setDatabase(&exportDatabase);
        exportTable.setTableName(baseTableName(dataSet));
        const BatchMode mode = TableExistsInDatabase(exportTable.tableName(), exportDatabase) ? BatchMode::Append
                                                                                              : BatchMode::Copy;
        BatchMoveDataSet(dataSet, exportTable, mode, 0);
    } catch (...) {
        ui::reportException();
        CloseDbInfoForm();
        return false;
    }
    CloseDbInfoForm();
    return true;
}
