// The data module against the same statements run straight on the Firebird
// layer, on a generated collection of 100,000 issues and 400,000 stories:
//   start-up   connect both connections, check the schema version and open
//              the ten datasets of the start;
//   page_sync  the series-issues-stories sync of a page switch, from a series
//              half-way through the collection, against the keyed selects of
//              the issue and the story it shows, read with the index.
// The bare start takes the statements the module traced, with the rows each
// dataset read. Prints "ratio <name> <module / bare> goal <goal>" lines.
//   bench_datamodule [--issues N] [--stories-per-issue N] [--database existing.fdb] [--server]
// With --server the collection is copied to the loopback server the tests use
// (HEFT_TEST_SERVER, HEFT_TEST_SERVER_PASSWORD, HEFT_TEST_SERVER_DIR) and read there.
// HEFT_BENCH_TRACE=1 prints the statements of the page switch with their times.
#include "bench/generator/CollectionGenerator.h"
#include "bench/generator/CollectionOptions.h"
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
#include <QFile>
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const bench::CollectionOptions collection;
    const QCommandLineOption serverOption(QStringLiteral("server"), QStringLiteral("read through the loopback server"));
    parser.addOptions(collection.options() << serverOption);
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    ui::MessageScript messages; // no box stops the run
    fb::ConnectParams params;
    params.password = DefaultSysdbaPassword();
    try {
        collection.prepare(parser, params, folder.filePath(QStringLiteral("collection.fdb")));
        QString serverCopy;
        if (parser.isSet(serverOption)) {
            const QString host = qEnvironmentVariable("HEFT_TEST_SERVER");
            const QString dir = qEnvironmentVariable("HEFT_TEST_SERVER_DIR");
            if (host.isEmpty() || dir.isEmpty())
                throw std::runtime_error("--server needs HEFT_TEST_SERVER, HEFT_TEST_SERVER_PASSWORD and HEFT_TEST_SERVER_DIR");
            // The server runs as its own user: a copy in the folder it may write.
            serverCopy = dir + QStringLiteral("/bench-datamodule.fdb");
            QFile::remove(serverCopy);
            if (!QFile::copy(params.database, serverCopy))
                throw std::runtime_error("cannot copy the collection to the server's folder");
            QFile::setPermissions(serverCopy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                                  | QFile::ReadOther | QFile::WriteOther);
            params.database = host + u':' + serverCopy;
            params.password = qEnvironmentVariable("HEFT_TEST_SERVER_PASSWORD");
            std::printf("reading through the server %s\n", qPrintable(host));
        }
        SetIniFileName(folder.filePath(QStringLiteral("skarb.INI")));
        sys::IniFile(IniFileName()).writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), params.database);
        if (!serverCopy.isEmpty())
            sys::IniFile(IniFileName()).writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("SYSDBAPASSWORD"), params.password);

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

        // ---- page switch: series page to stories page, on series half-way through
        QList<QVariantList> seriesKeys;
        {
            fb::Attachment attachment = fb::Attachment::attach(params);
            const int seriesCount = readRows(attachment, QStringLiteral("SELECT OWNER FROM SERIEN"), -1);
            readRows(attachment,
                     QStringLiteral("SELECT OWNER, TITEL, VON, VERLAG, SERIENUNTERTITEL FROM SERIEN ORDER BY OWNER, TITEL, VON, "
                                    "VERLAG, SERIENUNTERTITEL ROWS %1 TO %2")
                         .arg(seriesCount / 2)
                         .arg(seriesCount / 2 + 3),
                     -1, {}, [&](const fb::ResultSet &cursor) {
                         QVariantList key;
                         for (int c = 0; c < 5; ++c)
                             key.append(cursor.value(c));
                         seriesKeys.append(key);
                         return false;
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
        // The module as a session has it: started, its statements prepared by a first switch.
        module = startModule(nullptr);
        module->TblSerien->setIndexName(QStringLiteral("SERIEN_TITEL_ED_VERLAG_UT"));
        QList<QVariantList> shownIssues; // OWNER .. AUSGABE of the issue each switch shows
        double moduleSync = 1e30;
        for (qsizetype i = 0; i < seriesKeys.size(); ++i) {
            if (!module->TblSerien->locate(seriesFields, seriesKeys[i]))
                throw std::runtime_error("the series was not found");
            QElapsedTimer clock;
            clock.start();
            if (qEnvironmentVariableIsSet("HEFT_BENCH_TRACE"))
                module->DatabaseVuzure->traceHook = [&](const QString &sql) {
                    std::printf("%8.2f ms %s\n", double(clock.nsecsElapsed()) / 1e6, qPrintable(sql.left(150)));
                };
            const double took = seconds([&] {
                module->SyncHefte(false);
                module->SyncGeschichten(false);
            });
            module->DatabaseVuzure->traceHook = nullptr;
            if (i > 0)
                moduleSync = std::min(moduleSync, took);
            if (module->TblGeschichten->fieldByName(QStringLiteral("SERIENTITEL")).value() != seriesKeys[i][1])
                std::fprintf(stderr, "the stories did not follow the series\n");
            const QVariantList issue = module->TblHefte->fieldValues(
                QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE"));
            if (module->TblGeschichten->fieldValues(QStringLiteral("HEFTNUMMER;AUSGABE")) != issue.mid(5))
                std::fprintf(stderr, "the stories did not follow the issue\n");
            shownIssues.append(issue);
        }
        std::printf("page_sync read %d issue rows and %d story rows\n", module->TblHefte->fetchedRecordCount(),
                    module->TblGeschichten->fetchedRecordCount());
        endModule(module);
        // The keyed selects of the rows shown: the series' first issue, that issue's
        // first story, and the issue again by its key for the story's cover.
        auto keyed = [](const QString &sql, const QString &condition) {
            const qsizetype order = sql.indexOf(QLatin1String(" ORDER BY"));
            return sql.left(order) + QStringLiteral(" WHERE ") + condition + sql.mid(order) + QStringLiteral(" ROWS 1");
        };
        const QString series = QStringLiteral("OWNER = ? AND SERIENTITEL = ? AND SERIENERSCHDATUM = ? AND VERLAG = ? AND SERIENUNTERTITEL = ?");
        fb::Attachment attachment = fb::Attachment::attach(params);
        fb::Transaction prepareIn(attachment, fb::Transaction::ReadOnly);
        fb::Statement issueSelect(attachment, prepareIn, keyed(issueSql, series));
        fb::Statement storySelect(attachment, prepareIn, keyed(storySql, series + QStringLiteral(" AND HEFTNUMMER = ? AND AUSGABE = ?")));
        fb::Statement coverSelect(attachment, prepareIn, keyed(issueSql, series + QStringLiteral(" AND HEFTNR = ? AND AUSGABE = ?")));
        prepareIn.commit();
        auto run = [&](fb::Statement &statement, const QVariantList &values) {
            fb::Transaction transaction(attachment, fb::Transaction::ReadOnly);
            statement.setTransaction(transaction);
            for (int p = 0; p < statement.paramCount(); ++p)
                statement.setParam(p, values.value(p));
            fb::ResultSet cursor = statement.openCursor();
            while (cursor.next())
                for (int c = 0; c < cursor.columnCount(); ++c)
                    sink = cursor.value(c);
            cursor.close();
            transaction.commit();
        };
        double bareSync = 1e30;
        for (qsizetype i = 1; i < seriesKeys.size(); ++i) {
            const double took = seconds([&] {
                run(issueSelect, seriesKeys[i]);
                run(storySelect, shownIssues[i]);
                run(coverSelect, shownIssues[i]);
            });
            bareSync = std::min(bareSync, took);
        }
        ratio("page_sync", moduleSync, bareSync, "3.00");
        attachment.detach();
        if (!serverCopy.isEmpty())
            fb::Attachment::attach(params).dropDatabase();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
