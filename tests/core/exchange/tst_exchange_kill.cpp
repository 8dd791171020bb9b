// An import killed with SIGKILL in the middle of a table: the collection
// must open afterwards, and each table must be either as before or fully
// imported, with no row half-written.

#include "ExchangeFixture.h"

#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportRun.h"

#include "platform/fb/Catalogue.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace exchangetest;

namespace {

const QStringList systemTables = {"SKARBLOOKUP", "GESCHICHTEN", "HEFTE", "HELDEN", "KUENSTLER", "SERIEN", "ZUBEHOER"};
const char childSwitch[] = "--import-child";
const char killMe[] = "KILLME";
constexpr int killAtRow = 100;

ExportRunSettings importSettings(const QString &importFile, const QString &collection)
{
    ExportRunSettings settings;
    settings.sourceFileName = importFile;
    settings.destFileName = collection;
    settings.versionsField = QStringLiteral("SATZVERSION");
    settings.afterExport = ASrcDelete;
    settings.tables = systemTables;
    return settings;
}

// In the child: tells the parent when the copy of HEFTE is half done and
// then waits there, inside the open transaction, for the end.
class KillPoint : public ExportRunObserver {
public:
    void copyProgress(int current, int, const QString &table) override
    {
        if (table == QStringLiteral("HEFTE") && current == killAtRow) {
            std::printf("%s\n", killMe);
            std::fflush(stdout);
            QThread::sleep(60);
        }
    }
    void deletingTable(int, int, const QString &) override {}
    bool stopRequested() const override { return false; }
};

int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ui::ApplicationObject object(QStringLiteral("child"));
    exchangePauses() = ExchangePauses{.startRun = 0, .afterCreate = 0, .onClose = 0, .afterDroppedTable = 0};
    KillPoint killPoint;
    ExportRun run(importSettings(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])), &killPoint);
    run.run();
    return 3; // never reached: the parent kills the child first
}

// Every row of the table as one line of text, sorted.
QStringList snapshot(fb::Attachment &db, const QString &table)
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    fb::Statement st(db, tr, QStringLiteral("SELECT * FROM ") + table);
    fb::ResultSet rs = st.openCursor();
    QStringList rows;
    while (rs.next()) {
        QStringList values;
        for (int i = 0; i < rs.columnCount(); ++i)
            values.append(rs.isNull(i) ? QStringLiteral("<null>") : rs.value(i).toString());
        rows.append(values.join(u'|'));
    }
    rows.sort();
    return rows;
}

QHash<QString, QStringList> snapshotAll(const QString &path)
{
    fb::Attachment db = attach(path);
    QHash<QString, QStringList> tables;
    for (const QString &table : systemTables)
        tables.insert(table, snapshot(db, table));
    return tables;
}

} // namespace

class TestExchangeKill : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void killedImportLeavesWholeTables();

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::unique_ptr<ui::ApplicationObject> m_app;
};

void TestExchangeKill::initTestCase()
{
    m_app = std::make_unique<ui::ApplicationObject>(QStringLiteral("test"));
    m_folder = std::make_unique<testsupport::TempFolder>();
    exchangePauses() = ExchangePauses{.startRun = 0, .afterCreate = 0, .onClose = 0, .afterDroppedTable = 0};
}

void TestExchangeKill::killedImportLeavesWholeTables()
{
    const QString partner = m_folder->path(QStringLiteral("partner.fdb"));
    const QString own = m_folder->path(QStringLiteral("own.fdb"));
    const QString importFile = m_folder->path(QStringLiteral("import.fdb"));
    {
        fb::Attachment db = createCollection(partner);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHefte(db, QStringLiteral("Fix und Foxi"), 300, 2, 1);
        run(db, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'neu', SATZVERSION = 2, EXPORT = 1"));
        insertRow(db, QStringLiteral("HELDEN"), {{"NAME", "Lupo"}, {"OWNER", "0001"}, {"EXPORT", 1}, {"SATZVERSION", 1}});
    }
    {
        // The collection holds some of the issues already, in an older version.
        fb::Attachment db = createCollection(own);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHefte(db, QStringLiteral("Fix und Foxi"), 150, 0, 0);
    }
    ExportRunSettings exportSettings;
    exportSettings.sourceFileName = partner;
    exportSettings.destFileName = importFile;
    exportSettings.filterField = QStringLiteral("EXPORT");
    exportSettings.tables = systemTables;
    QCOMPARE(ExportRun(exportSettings).run(), ExportRunOutcome::Complete);

    // What a whole import gives, from copies of both files.
    const QHash<QString, QStringList> before = snapshotAll(own);
    const QString ownCopy = m_folder->path(QStringLiteral("own-copy.fdb"));
    const QString importCopy = m_folder->path(QStringLiteral("import-copy.fdb"));
    QVERIFY(QFile::copy(own, ownCopy));
    QVERIFY(QFile::copy(importFile, importCopy));
    QCOMPARE(ExportRun(importSettings(importCopy, ownCopy)).run(), ExportRunOutcome::Complete);
    const QHash<QString, QStringList> after = snapshotAll(ownCopy);
    QVERIFY(before.value(QStringLiteral("HEFTE")) != after.value(QStringLiteral("HEFTE")));

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childSwitch), importFile, own});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    while (!output.contains(killMe)) {
        QVERIFY2(child.waitForReadyRead(60000), "the child did not reach the middle of the table");
        output += child.readAllStandardOutput();
    }
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QHash<QString, QStringList> killed = snapshotAll(own);
    for (const QString &table : systemTables) {
        const QStringList &rows = killed.value(table);
        QVERIFY2(rows == before.value(table) || rows == after.value(table),
                 qPrintable(table + QStringLiteral(" is neither as before nor fully imported")));
    }
    // The tables before HEFTE were committed; HEFTE and the rest are as before.
    QCOMPARE(killed.value(QStringLiteral("GESCHICHTEN")), after.value(QStringLiteral("GESCHICHTEN")));
    QCOMPARE(killed.value(QStringLiteral("HEFTE")), before.value(QStringLiteral("HEFTE")));
    QCOMPARE(killed.value(QStringLiteral("HELDEN")), before.value(QStringLiteral("HELDEN")));
    // The import file keeps every table and row for the next attempt.
    fb::Attachment in = attach(importFile);
    QCOMPARE(fb::catalogue::userTables(in).size(), systemTables.size());
    QCOMPARE(count(in, QStringLiteral("HEFTE")), 300);

    // The collection takes the import again and ends as a whole import does.
    QCOMPARE(ExportRun(importSettings(importFile, own)).run(), ExportRunOutcome::Complete);
    QCOMPARE(snapshotAll(own), after);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], childSwitch) == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestExchangeKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exchange_kill.moc"
