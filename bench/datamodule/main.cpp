// The data module against the same statements run straight on the Firebird
// layer, on a generated collection of 100,000 issues and 400,000 stories:
//   start-up   connect both connections, check the schema version and open
//              the ten datasets of the start;
//   page_sync  the series-issues-stories sync of a page switch, from a series
//              half-way through the collection.
// The bare runs take the statements the module traced, with the rows each
// dataset read. Prints "ratio <name> <module / bare> goal <goal>" lines.
//   bench_datamodule [--issues N] [--stories-per-issue N] [--database existing.fdb]
#include "bench/generator/CollectionGenerator.h"
#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/WaitEnd.h"
#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"
#include "platform/fb/Fb.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

void ratio(const char *name, double module, double bare, const char *goal)
{
    std::printf("%-12s module %9.3f ms  bare %9.3f ms\n", name, module * 1000.0, bare * 1000.0);
    std::printf("ratio %s %.2f goal %s\n", name, module / bare, goal);
    std::fflush(stdout);
}

// One statement a dataset ran, and on which connection.
struct Traced
{
    bool sqlConnection = false;
    QString sql;
};

struct StartTrace
{
    QList<Traced> statements;
    QList<int> rowsRead; // per start dataset, in opening order
};

std::unique_ptr<TDMSkarb> startModule(StartTrace *trace)
{
    auto module = std::make_unique<TDMSkarb>();
    module->setScreenFactsSource([] { return ScreenFacts{QSize(1920, 1080), 32}; });
    if (trace) {
        module->DatabaseVuzure->traceHook = [trace](const QString &sql) { trace->statements.append({false, sql}); };
        module->SkarbSQLConnection->traceHook = [trace](const QString &sql) { trace->statements.append({true, sql}); };
    }
    if (!module->DMSkarbCreate())
        throw std::runtime_error("the data module did not start");
    if (trace)
        for (data::DataSet *dataSet : module->startDataSets())
            trace->rowsRead.append(dataSet->fetchedRecordCount());
    module->DatabaseVuzure->traceHook = nullptr;
    module->SkarbSQLConnection->traceHook = nullptr;
    return module;
}

void endModule(std::unique_ptr<TDMSkarb> &module)
{
    module.reset();
    HideWaitEnd();
}

QVariant sink;

// Runs a SELECT and reads every column of `rows` rows (all rows for -1);
// stops early at the row `stop` accepts. Returns the rows read.
int readRows(fb::Attachment &attachment, const QString &sql, int rows,
             const std::function<void(fb::Statement &)> &bind = {},
             const std::function<bool(const fb::ResultSet &)> &stop = {})
{
    fb::Transaction transaction(attachment, fb::Transaction::ReadOnly);
    fb::Statement statement(attachment, transaction, sql);
    if (bind)
        bind(statement);
    fb::ResultSet cursor = statement.openCursor();
    int read = 0;
    while ((rows < 0 || read < rows) && cursor.next()) {
        ++read;
        for (int c = 0; c < cursor.columnCount(); ++c)
            sink = cursor.value(c);
        if (stop && stop(cursor))
            break;
    }
    cursor.close();
    transaction.commit();
    return read;
}

bool selectsBlob(fb::Attachment &attachment, const QString &sql)
{
    fb::Transaction transaction(attachment, fb::Transaction::ReadOnly);
    fb::Statement statement(attachment, transaction, sql);
    for (int c = 0; c < statement.columnCount(); ++c)
        if (statement.column(c).kind == fb::ValueKind::Blob)
            return true;
    return false;
}

int columnOf(const fb::ResultSet &cursor, const QString &name)
{
    return cursor.indexOf(name);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption issuesOption(QStringLiteral("issues"), QStringLiteral("issues to generate"),
                                          QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption storiesOption(QStringLiteral("stories-per-issue"), QStringLiteral("stories of each issue"),
                                           QStringLiteral("N"), QStringLiteral("4"));
    const QCommandLineOption databaseOption(QStringLiteral("database"), QStringLiteral("use this generated database"),
                                            QStringLiteral("path"));
    parser.addOptions({issuesOption, storiesOption, databaseOption});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    ui::MessageScript messages; // no box stops the run
    fb::ConnectParams params;
    params.password = DefaultSysdbaPassword();
    try {
        if (parser.isSet(databaseOption)) {
            params.database = parser.value(databaseOption);
        } else {
            params.database = folder.filePath(QStringLiteral("collection.fdb"));
            bench::CollectionSize size;
            size.issues = parser.value(issuesOption).toInt();
            size.storiesPerIssue = parser.value(storiesOption).toInt();
            bench::CollectionCounts counts;
            const double made = seconds([&] {
                fb::Attachment attachment = CreateCollectionDatabase(params);
                counts = bench::fillCollection(attachment, size);
            });
            std::printf("generated %d series, %d issues, %d stories in %.1f s\n", counts.series, counts.issues,
                        counts.stories, made);
        }
        SetIniFileName(folder.filePath(QStringLiteral("skarb.INI")));
        sys::IniFile(IniFileName()).writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), params.database);

        // ---- start-up
        StartTrace trace;
        std::unique_ptr<TDMSkarb> module = startModule(&trace); // warms the caches, records the statements
        if (!messages.texts().isEmpty())
            std::fprintf(stderr, "messages: %s\n", qPrintable(messages.texts().join(u'\n')));
        QVariantList pictureKey; // the parameters of the picture query: the current story's issue
        for (const char *name : {"OWNER", "SERIENTITEL", "SERIENERSCHDATUM", "VERLAG", "SERIENUNTERTITEL", "HEFTNUMMER", "AUSGABE"})
            pictureKey.append(module->TblGeschichten->fieldByName(QString::fromLatin1(name)).value());
        endModule(module);
        if (trace.statements.size() != trace.rowsRead.size())
            std::fprintf(stderr, "%d statements for %d datasets\n", int(trace.statements.size()), int(trace.rowsRead.size()));

        const int runs = 5;
        double moduleStart = 1e30;
        for (int i = 0; i < runs; ++i) {
            double took = 0;
            took = seconds([&] { module = startModule(nullptr); });
            moduleStart = std::min(moduleStart, took);
            endModule(module);
        }
        int blobStatements = 0;
        double bareStart = 1e30;
        for (int i = 0; i < runs; ++i) {
            const double took = seconds([&] {
                fb::Attachment tables = fb::Attachment::attach(params);
                fb::Attachment sql = fb::Attachment::attach(params);
                readRows(sql, QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'SKARBDBVERSION'"), -1);
                readRows(sql, QStringLiteral("SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE"), -1);
                for (qsizetype s = 0; s < trace.statements.size(); ++s) {
                    const Traced &statement = trace.statements[s];
                    fb::Attachment &attachment = statement.sqlConnection ? sql : tables;
                    const int rows = s < trace.rowsRead.size() ? trace.rowsRead[s] : -1;
                    readRows(attachment, statement.sql, rows, [&](fb::Statement &st) {
                        for (int p = 0; p < st.paramCount() && p < pictureKey.size(); ++p)
                            st.setParam(p, pictureKey[p]);
                    });
                }
            });
            bareStart = std::min(bareStart, took);
        }
        ratio("startup", moduleStart, bareStart, "1.50");
        // No statement of the start selects a blob column.
        fb::Attachment check = fb::Attachment::attach(params);
        for (const Traced &statement : trace.statements) {
            if (!selectsBlob(check, statement.sql))
                continue;
            ++blobStatements;
            std::printf("  reads a blob: %s\n", qPrintable(QString(statement.sql).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
        }
        check.detach();
        std::printf("ratio startup_blob_statements %d goal 0\n", blobStatements);

        // ---- page switch: series page to stories page
        QVariantList seriesKey;
        {
            fb::Attachment attachment = fb::Attachment::attach(params);
            const int seriesCount = readRows(attachment, QStringLiteral("SELECT OWNER FROM SERIEN"), -1);
            readRows(attachment,
                     QStringLiteral("SELECT OWNER, TITEL, VON, VERLAG, SERIENUNTERTITEL FROM SERIEN ORDER BY OWNER, TITEL, VON, "
                                    "VERLAG, SERIENUNTERTITEL ROWS %1 TO %1")
                         .arg(seriesCount / 2),
                     -1, {}, [&](const fb::ResultSet &cursor) {
                         for (int c = 0; c < 5; ++c)
                             seriesKey.append(cursor.value(c));
                         return true;
                     });
        }
        const QString seriesFields = QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL");
        QString issueSql;
        QString storySql;
        for (const Traced &statement : trace.statements) {
            if (statement.sql.contains(QLatin1String(" FROM HEFTE ORDER BY")))
                issueSql = statement.sql;
            if (statement.sql.contains(QLatin1String(" FROM GESCHICHTEN ORDER BY")))
                storySql = statement.sql;
        }
        double moduleSync = 1e30;
        int issueRows = 0;
        int storyRows = 0;
        for (int i = 0; i < 3; ++i) {
            module = startModule(nullptr);
            module->TblSerien->setIndexName(QStringLiteral("SERIEN_TITEL_ED_VERLAG_UT"));
            if (!module->TblSerien->locate(seriesFields, seriesKey))
                throw std::runtime_error("the series was not found");
            const double took = seconds([&] {
                module->SyncHefte(false);
                module->SyncGeschichten(false);
            });
            moduleSync = std::min(moduleSync, took);
            if (module->TblGeschichten->fieldByName(QStringLiteral("SERIENTITEL")).value() != seriesKey[1])
                std::fprintf(stderr, "the stories did not follow the series\n");
            issueRows = module->TblHefte->fetchedRecordCount();
            storyRows = module->TblGeschichten->fetchedRecordCount();
            endModule(module);
        }
        std::printf("page_sync read %d issue rows and %d story rows\n", issueRows, storyRows);
        auto sameSeries = [&](const fb::ResultSet &cursor, const char *title, const char *date) {
            return cursor.value(columnOf(cursor, QStringLiteral("OWNER"))) == seriesKey[0]
                && cursor.value(columnOf(cursor, QString::fromLatin1(title))) == seriesKey[1]
                && cursor.value(columnOf(cursor, QString::fromLatin1(date))) == seriesKey[2]
                && cursor.value(columnOf(cursor, QStringLiteral("VERLAG"))) == seriesKey[3]
                && cursor.value(columnOf(cursor, QStringLiteral("SERIENUNTERTITEL"))) == seriesKey[4];
        };
        double bareSync = 1e30;
        fb::Attachment attachment = fb::Attachment::attach(params);
        for (int i = 0; i < 3; ++i) {
            const double took = seconds([&] {
                readRows(attachment, issueSql, -1, {},
                         [&](const fb::ResultSet &c) { return sameSeries(c, "SERIENTITEL", "SERIENERSCHDATUM"); });
                readRows(attachment, storySql, -1, {},
                         [&](const fb::ResultSet &c) { return sameSeries(c, "SERIENTITEL", "SERIENERSCHDATUM"); });
            });
            bareSync = std::min(bareSync, took);
        }
        ratio("page_sync", moduleSync, bareSync, "1.50");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
