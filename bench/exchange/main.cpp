// The change export of 100,000 flagged issues and 400,000 stories into a new
// export file, then their import into a second collection with the version
// test on; each against the same rows moved with prepared statements on the
// Firebird layer in the same run, from copies of the same files.
#include "bench/generator/CollectionGenerator.h"

#include "core/connection/FieldDefs.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportRun.h"
#include "core/schema/CollectionDatabase.h"
#include "core/sql/StatementBuilders.h"

#include "platform/fb/Fb.h"
#include "platform/widgets/ApplicationObject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const QStringList kTables = {"SKARBLOOKUP", "GESCHICHTEN", "HEFTE", "HELDEN", "KUENSTLER", "SERIEN", "ZUBEHOER"};

double seconds(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

fb::ConnectParams paramsOf(const QString &path)
{
    fb::ConnectParams params;
    params.database = path;
    params.password = QStringLiteral("masterkey");
    return params;
}

bool hasColumn(fb::Attachment &db, const QString &table, const QString &column)
{
    for (const fb::ColumnDefinition &c : fb::catalogue::tableColumns(db, table))
        if (c.name == column)
            return true;
    return false;
}

// Every selected row into the destination through one prepared INSERT.
void insertRows(fb::Attachment &source, fb::Attachment &destination, const QString &table, const QString &select)
{
    fb::Transaction sourceTr(source, fb::Transaction::ReadOnly);
    fb::Statement read(source, sourceTr, select);
    const QVector<fb::Column> columns = read.columns();
    QStringList names;
    for (const fb::Column &c : columns)
        names.append(c.name);
    fb::Transaction tr(destination);
    fb::Statement write(destination, tr, BuildInsertSQL(table, names));
    fb::ResultSet rows = read.openCursor();
    while (rows.next()) {
        for (int c = 0; c < columns.size(); ++c)
            write.setParam(c, rows.isNull(c) ? QVariant() : rows.value(c));
        write.execute();
    }
    tr.commit();
}

// The baseline of the export: a new file, the tables created, the flagged rows inserted, the flags reset.
void bareExport(const QString &collection, const QString &exportFile)
{
    fb::Attachment source = fb::Attachment::attach(paramsOf(collection));
    fb::Attachment destination = fb::Attachment::create(paramsOf(exportFile));
    for (const QString &table : kTables) {
        QVector<FieldDef> fields;
        {
            fb::Transaction tr(source, fb::Transaction::ReadOnly);
            fields = FieldDefsOf(fb::Statement(source, tr, QStringLiteral("select * from ") + table).columns());
        }
        fb::executeAutocommit(destination, QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" ( ")
                                               + FieldDefsToIBColumns(fields, 1) + u')');
        const bool flagged = hasColumn(source, table, QStringLiteral("EXPORT"));
        insertRows(source, destination, table,
                   QStringLiteral("select * from ") + table + (flagged ? QStringLiteral(" where EXPORT=1") : QString()));
        if (flagged)
            fb::executeAutocommit(source, QStringLiteral("update ") + table
                                              + QStringLiteral(" set EXPORT=0 where EXPORT=1"));
    }
}

// The baseline of the import: every row inserted, then the import file's tables emptied and dropped.
void bareImport(const QString &importFile, const QString &collection)
{
    fb::Attachment source = fb::Attachment::attach(paramsOf(importFile));
    fb::Attachment destination = fb::Attachment::attach(paramsOf(collection));
    for (const QString &table : kTables)
        insertRows(source, destination, table, QStringLiteral("select * from ") + table);
    for (const QString &table : kTables) {
        fb::executeAutocommit(source, QStringLiteral("delete from ") + table);
        fb::executeAutocommit(source, QStringLiteral("drop table ") + table);
    }
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_exchange: %s\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ui::ApplicationObject object(QStringLiteral("bench"));
    exchangePauses() = ExchangePauses{.startRun = 0, .afterCreate = 0, .onClose = 0, .afterDroppedTable = 0};
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };

    std::printf("generating the collection ...\n");
    std::fflush(stdout);
    {
        fb::Attachment db = CreateCollectionDatabase(paramsOf(path("a.fdb")));
        bench::CollectionSize size;
        size.issues = argc > 1 ? QByteArray(argv[1]).toInt() : 100000; // a smaller run for a quick look
        size.storiesPerIssue = 4;
        // The generator writes the pick lists and accessories itself.
        fb::executeAutocommit(db, QStringLiteral("DELETE FROM SKARBLOOKUP"));
        fb::executeAutocommit(db, QStringLiteral("DELETE FROM ZUBEHOER"));
        bench::fillCollection(db, size);
        // Every issue and story changed; the triggers stay out of the set-up.
        fb::executeAutocommit(db, QStringLiteral("ALTER TRIGGER VUZURE_BEFOREUPDATE_HEFTE INACTIVE"));
        fb::executeAutocommit(db, QStringLiteral("ALTER TRIGGER VUZURE_AFTERUPDATE_HEFTE INACTIVE"));
        fb::executeAutocommit(db, QStringLiteral("UPDATE HEFTE SET EXPORT = 1"));
        fb::executeAutocommit(db, QStringLiteral("UPDATE GESCHICHTEN SET EXPORT = 1"));
        fb::executeAutocommit(db, QStringLiteral("ALTER TRIGGER VUZURE_BEFOREUPDATE_HEFTE ACTIVE"));
        fb::executeAutocommit(db, QStringLiteral("ALTER TRIGGER VUZURE_AFTERUPDATE_HEFTE ACTIVE"));
        CreateCollectionDatabase(paramsOf(path("b.fdb"))).detach();
    }
    check(QFile::copy(path("a.fdb"), path("a-bare.fdb")), "copy");
    check(QFile::copy(path("b.fdb"), path("b-bare.fdb")), "copy");

    ExportRunSettings exportSettings;
    exportSettings.sourceFileName = path("a.fdb");
    exportSettings.destFileName = path("export.fdb");
    exportSettings.filterField = QStringLiteral("EXPORT");
    exportSettings.versionsField = QStringLiteral("SATZVERSION");
    exportSettings.tables = kTables;
    ExportRunOutcome outcome{};
    const double bareExportTime = seconds([&] { bareExport(path("a-bare.fdb"), path("export-bare.fdb")); });
    const double exportTime = seconds([&] { outcome = ExportRun(exportSettings).run(); });
    check(outcome == ExportRunOutcome::Complete, "export incomplete");
    std::printf("export: %.1f s, prepared statements %.1f s\n", exportTime, bareExportTime);

    check(QFile::copy(path("export.fdb"), path("import-bare.fdb")), "copy");
    ExportRunSettings importSettings;
    importSettings.sourceFileName = path("export.fdb");
    importSettings.destFileName = path("b.fdb");
    importSettings.versionsField = QStringLiteral("SATZVERSION");
    importSettings.afterExport = ASrcDelete;
    importSettings.tables = kTables;
    const double bareImportTime = seconds([&] { bareImport(path("import-bare.fdb"), path("b-bare.fdb")); });
    const double importTime = seconds([&] { outcome = ExportRun(importSettings).run(); });
    check(outcome == ExportRunOutcome::Complete, "import incomplete");
    std::printf("import: %.1f s, prepared statements %.1f s\n", importTime, bareImportTime);

    std::printf("ratio exchange_export %.2f goal 1.50\n", exportTime / bareExportTime);
    std::printf("ratio exchange_import %.2f goal 1.50\n", importTime / bareImportTime);
    return 0;
}
