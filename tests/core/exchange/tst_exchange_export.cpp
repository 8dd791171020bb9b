#include "ExchangeFixture.h"

#include "core/exchange/DBXExportDialog.h"
#include "core/exchange/ExchangePauses.h"
#include "core/exchange/ExportProgressForm.h"
#include "core/exchange/ExportRun.h"

#include "platform/data/Connection.h"
#include "platform/fb/Catalogue.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/fb/Error.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace exchangetest;

namespace {

const QStringList systemTables = {"SKARBLOOKUP", "GESCHICHTEN", "HEFTE", "HELDEN", "KUENSTLER", "SERIEN", "ZUBEHOER"};
const QString feldnamen = QStringLiteral("Feldnamen sind unterschiedlich.");

int flagged(fb::Attachment &db, const QString &table)
{
    return count(db, table, QStringLiteral("WHERE EXPORT = 1"));
}

QString title(fb::Attachment &db, int nr)
{
    return value(db, QStringLiteral("SELECT HEFTTITEL FROM HEFTE WHERE HEFTNR = ?"), {nr}).toString();
}

// Calls poll on the progress window, whenever events are processed, until it returns true.
class FormWatcher {
public:
    explicit FormWatcher(std::function<bool(TVDBXEXPORT &)> poll) : m_poll(std::move(poll))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *form = qobject_cast<TVDBXEXPORT *>(widget); form && form->isVisible() && m_poll(*form)) {
                    m_timer.stop();
                    return;
                }
            }
        });
        m_timer.start();
    }

private:
    std::function<bool(TVDBXEXPORT &)> m_poll;
    QTimer m_timer;
};

// Stops a run after a given row of a table, as the cancel button does.
class StoppingObserver : public ExportRunObserver {
public:
    StoppingObserver(QString table, int afterRow) : m_table(std::move(table)), m_afterRow(afterRow) {}
    void copyProgress(int current, int, const QString &table) override
    {
        if (table == m_table && current == m_afterRow) {
            CopyCancelled = true;
            m_stop = true;
        }
    }
    void deletingTable(int, int, const QString &) override {}
    bool stopRequested() const override { return m_stop; }

private:
    QString m_table;
    int m_afterRow;
    bool m_stop = false;
};

} // namespace

class TestExchangeExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstExportCreatesTheFile();
    void reExportWithVersions();
    void tableOrderLeavesNoSeriesFlagged();
    void importWithAndWithoutVersionTest_data();
    void importWithAndWithoutVersionTest();
    void cancelAfterTenRows_data();
    void cancelAfterTenRows();
    void cancelButtonStopsTheRun();
    void closingDuringTheRunOnlyAsksToStop();
    void tableWithOtherFieldsKeepsItsFlags();
    void importOfTableWithOtherFieldsDropsNothing();
    void failedStartReturnsFalse();
    void copyErrorKeepsFlagsAndWindow();
    void exportWithoutFlagColumnCopiesEverything();
    void unsafeTableNameStopsTheRunBeforeCopying();

private:
    QString newCollection(const QString &name);
    bool exportChanges(const QString &collection, const QString &exportFile);
    bool importChanges(const QString &collection, const QString &importFile, bool onlyNewer);
    bool execute(TDBXExportDialog &dialog, const QString &sourcePath);
    QStringList errors() const;

    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::unique_ptr<ui::ApplicationObject> m_app;
    std::unique_ptr<ui::MessageScript> m_script;
    int m_collections = 0;
};

void TestExchangeExport::initTestCase()
{
    m_app = std::make_unique<ui::ApplicationObject>(QStringLiteral("test"));
    m_folder = std::make_unique<testsupport::TempFolder>();
    QDir::setCurrent(m_folder->dir().path()); // the progress window's error log
    exchangePauses() = ExchangePauses{.startRun = 10, .afterCreate = 0, .onClose = 0, .afterDroppedTable = 0,
                                      .katalogExportDone = 0, .katalogImportDone = 0};
}

void TestExchangeExport::init()
{
    m_script = std::make_unique<ui::MessageScript>();
}

void TestExchangeExport::cleanup()
{
    m_script.reset();
}

QStringList TestExchangeExport::errors() const
{
    return m_script->texts();
}

QString TestExchangeExport::newCollection(const QString &name)
{
    const QString path = m_folder->path(QStringLiteral("%1-%2.fdb").arg(name).arg(++m_collections));
    createCollection(path).detach();
    return path;
}

bool TestExchangeExport::execute(TDBXExportDialog &dialog, const QString &sourcePath)
{
    data::SqlConnection connection;
    connection.setParams({{QStringLiteral("Database"), sourcePath},
                          {QStringLiteral("User_Name"), QStringLiteral("SYSDBA")},
                          {QStringLiteral("Password"), testsupport::kEmbeddedPassword},
                          {QStringLiteral("SQLDialect"), QStringLiteral("1")}});
    dialog.SetSQLConnection(&connection);
    const bool result = dialog.Execute();
    dialog.SetSQLConnection(nullptr);
    return result;
}

bool TestExchangeExport::exportChanges(const QString &collection, const QString &exportFile)
{
    TDBXExportDialog dialog;
    dialog.SetCaption(QStringLiteral("Skarb-Änderungsexport"));
    dialog.SetDestFileName(exportFile);
    dialog.SetDfueFilterField(QStringLiteral("EXPORT"));
    dialog.SetVersionsField(QStringLiteral("SATZVERSION"));
    dialog.SetLimitedTblList(systemTables);
    return execute(dialog, collection);
}

bool TestExchangeExport::importChanges(const QString &collection, const QString &importFile, bool onlyNewer)
{
    TDBXExportDialog dialog;
    dialog.SetCaption(QStringLiteral("Skarb-Änderungsimport"));
    dialog.SetDestFileName(collection);
    dialog.SetVersionsField(onlyNewer ? QStringLiteral("SATZVERSION") : QString());
    dialog.SetAfterExport(ASrcDelete);
    dialog.SetLimitedTblList(systemTables);
    return execute(dialog, importFile);
}

void TestExchangeExport::firstExportCreatesTheFile()
{
    const QString collection = newCollection(QStringLiteral("first"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addSerie(db, QStringLiteral("Lupo"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 3, 1);
        addGeschichte(db, QStringLiteral("Fix und Foxi"), 1, 1, 1);
        addGeschichte(db, QStringLiteral("Fix und Foxi"), 1, 2, 0);
        insertRow(db, QStringLiteral("HELDEN"), {{"NAME", "Lupo"}, {"OWNER", "0001"}, {"EXPORT", 1}, {"SATZVERSION", 1}});
        insertRow(db, QStringLiteral("SKARBLOOKUP"), {{"LOOKUPID", 1}, {"LOOKUPVALUE", "Funny"}});
    }

    QVERIFY(exportChanges(collection, QStringLiteral("skarbexport.fdb")));
    QCOMPARE(errors(), QStringList());

    const QString exportFile = m_folder->path(QStringLiteral("skarbexport.fdb"));
    QVERIFY(QFile::exists(exportFile));
    fb::Attachment out = attach(exportFile);
    const fb::DatabaseInfo info = out.info();
    QCOMPARE(info.pageSize, 4096);
    QCOMPARE(info.dialect, 1);
    QCOMPARE(value(out, QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")).toString().trimmed(),
             QStringLiteral("WIN1252"));
    QCOMPARE(fb::catalogue::userTables(out), QStringList({"GESCHICHTEN", "HEFTE", "HELDEN", "KUENSTLER", "SERIEN",
                                                          "SKARBLOOKUP", "ZUBEHOER"}));
    // Columns and NOT NULL, and a plain index over the key for the partner search: no key, no trigger.
    QCOMPARE(column(out, QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0 "
                                        "AND COALESCE(RDB$UNIQUE_FLAG, 0) = 0 ORDER BY 1")),
             QStringList({"IX_GESCHICHTEN", "IX_HEFTE", "IX_HELDEN", "IX_KUENSTLER", "IX_SERIEN", "IX_SKARBLOOKUP",
                          "IX_ZUBEHOER"}));
    QCOMPARE(count(out, QStringLiteral("RDB$INDICES"), QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0")), 7);
    QCOMPARE(count(out, QStringLiteral("RDB$RELATION_CONSTRAINTS"), QStringLiteral("WHERE RDB$CONSTRAINT_TYPE <> 'NOT NULL' "
                                                                        "AND RDB$RELATION_NAME NOT STARTING 'RDB$' "
                                                                        "AND RDB$RELATION_NAME NOT STARTING 'MON$' "
                                                                        "AND RDB$RELATION_NAME NOT STARTING 'SEC$'")),
             0);
    QVERIFY(fb::catalogue::triggers(out).isEmpty());

    QCOMPARE(column(out, QStringLiteral("SELECT HEFTNR FROM HEFTE ORDER BY HEFTNR")), QStringList({"1", "3"}));
    QCOMPARE(column(out, QStringLiteral("SELECT TITEL FROM SERIEN")), QStringList({"Fix und Foxi"}));
    QCOMPARE(column(out, QStringLiteral("SELECT GESCHICHTENNR FROM GESCHICHTEN")), QStringList({"1"}));
    QCOMPARE(column(out, QStringLiteral("SELECT CAST(BEMERKUNG AS VARCHAR(100)) FROM GESCHICHTEN")),
             QStringList({"Über den Wolken – 1"}));
    QCOMPARE(count(out, QStringLiteral("HELDEN")), 1);
    QCOMPARE(count(out, QStringLiteral("SKARBLOOKUP")), 3); // the whole pick list: two seeded, one added
    QCOMPARE(count(out, QStringLiteral("ZUBEHOER")), 1);    // the seeded supplement carries the default flag

    fb::Attachment db = attach(collection);
    for (const QString &table : systemTables.mid(1))
        QCOMPARE(flagged(db, table), 0);
    QCOMPARE(count(db, QStringLiteral("HEFTE")), 3);
    QCOMPARE(count(db, QStringLiteral("SERIEN"), QStringLiteral("WHERE EXPORT = 0")), 2);
}

void TestExchangeExport::reExportWithVersions()
{
    const QString collection = newCollection(QStringLiteral("versions"));
    const QString exportFile = m_folder->path(QStringLiteral("versions-export.fdb"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        for (int nr = 1; nr <= 3; ++nr)
            addHeft(db, QStringLiteral("Fix und Foxi"), nr, 1);
    }
    QVERIFY(exportChanges(collection, exportFile));
    {
        fb::Attachment db = attach(collection);
        run(db, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'neu', EXPORT = 1, SATZVERSION = 2 WHERE HEFTNR = 1"));
        run(db, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'neu', EXPORT = 1 WHERE HEFTNR = 2"));
        addHeft(db, QStringLiteral("Fix und Foxi"), 4, 1);
    }
    QVERIFY(exportChanges(collection, exportFile));
    QCOMPARE(errors(), QStringList());

    fb::Attachment out = attach(exportFile);
    QCOMPARE(title(out, 1), QStringLiteral("neu"));    // higher version wins
    QCOMPARE(title(out, 2), QStringLiteral("Heft 2")); // equal version does not update
    QCOMPARE(title(out, 3), QStringLiteral("Heft 3"));
    QCOMPARE(title(out, 4), QStringLiteral("Heft 4"));
    QCOMPARE(count(out, QStringLiteral("HEFTE")), 4);
    fb::Attachment db = attach(collection);
    QCOMPARE(flagged(db, QStringLiteral("HEFTE")), 0);
}

void TestExchangeExport::tableOrderLeavesNoSeriesFlagged()
{
    // Resetting an issue's flag marks its series as changed (a trigger);
    // the series come later in the list and travel in the same run.
    const QString collection = newCollection(QStringLiteral("order"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addSerie(db, QStringLiteral("Lupo"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
    }
    QVERIFY(exportChanges(collection, m_folder->path(QStringLiteral("order-export.fdb"))));

    fb::Attachment db = attach(collection);
    QCOMPARE(flagged(db, QStringLiteral("SERIEN")), 0);
    fb::Attachment out = attach(m_folder->path(QStringLiteral("order-export.fdb")));
    QCOMPARE(column(out, QStringLiteral("SELECT TITEL FROM SERIEN")), QStringList({"Fix und Foxi"}));
}

void TestExchangeExport::importWithAndWithoutVersionTest_data()
{
    QTest::addColumn<bool>("onlyNewer");
    QTest::addColumn<QString>("title");
    QTest::newRow("version test off: every row is taken") << false << "von A";
    QTest::newRow("version test on: the newer row stays") << true << "von B";
}

void TestExchangeExport::importWithAndWithoutVersionTest()
{
    QFETCH(bool, onlyNewer);
    QFETCH(QString, title);

    const QString a = newCollection(QStringLiteral("partner"));
    const QString b = newCollection(QStringLiteral("own"));
    const QString exchangeFile = m_folder->path(QStringLiteral("exchange-%1.fdb").arg(onlyNewer));
    {
        fb::Attachment db = attach(a);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1, 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 1, 1);
        run(db, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'von A'"));
    }
    {
        fb::Attachment db = attach(b);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0, 5);
        run(db, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = 'von B'"));
    }
    QVERIFY(exportChanges(a, exchangeFile));
    QVERIFY(importChanges(b, exchangeFile, onlyNewer));
    QCOMPARE(errors(), QStringList());

    fb::Attachment db = attach(b);
    QCOMPARE(::title(db, 1), title);
    QCOMPARE(::title(db, 2), QStringLiteral("von A")); // a new row always arrives
    QCOMPARE(count(db, QStringLiteral("HEFTE")), 2);
    // After a whole run the import file's tables are emptied and dropped.
    fb::Attachment in = attach(exchangeFile);
    QCOMPARE(fb::catalogue::userTables(in), QStringList());
}

void TestExchangeExport::cancelAfterTenRows_data()
{
    QTest::addColumn<bool>("importing");
    QTest::newRow("export: the rest keep their flags") << false;
    QTest::newRow("import: the import file's tables stay") << true;
}

void TestExchangeExport::cancelAfterTenRows()
{
    QFETCH(bool, importing);
    const QString collection = newCollection(QStringLiteral("cancel"));
    const QString exportFile = m_folder->path(QStringLiteral("cancel-%1.fdb").arg(importing));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHefte(db, QStringLiteral("Fix und Foxi"), 30, 1, 1);
        insertRow(db, QStringLiteral("HELDEN"), {{"NAME", "Lupo"}, {"OWNER", "0001"}, {"EXPORT", 1}, {"SATZVERSION", 1}});
    }
    ExportRunSettings settings;
    settings.tables = systemTables;
    if (importing) {
        // An import file with every row, then an import into an empty collection.
        QVERIFY(exportChanges(collection, exportFile));
        settings.sourceFileName = exportFile;
        settings.destFileName = newCollection(QStringLiteral("cancel-target"));
        settings.afterExport = ASrcDelete;
    } else {
        settings.sourceFileName = collection;
        settings.destFileName = exportFile;
        settings.filterField = QStringLiteral("EXPORT");
        settings.versionsField = QStringLiteral("SATZVERSION");
    }
    StoppingObserver observer(QStringLiteral("HEFTE"), 10);
    ExportRun exportRun(settings, &observer);
    QCOMPARE(exportRun.run(), ExportRunOutcome::Stopped);
    QVERIFY(!exportRun.tablesDeleted());
    QCOMPARE(exportRun.results().size(), 3); // SKARBLOOKUP, GESCHICHTEN, HEFTE
    QCOMPARE(exportRun.results().last().copy, CopyResult::Cancelled);

    fb::Attachment destination = attach(settings.destFileName);
    QCOMPARE(count(destination, QStringLiteral("HEFTE")), 10);
    QCOMPARE(count(destination, QStringLiteral("GESCHICHTEN")), 30);
    // The tables after the cancelled one were not reached.
    QVERIFY(!tableExists(destination, QStringLiteral("HELDEN")) || count(destination, QStringLiteral("HELDEN")) == 0);

    fb::Attachment source = attach(settings.sourceFileName);
    if (importing) {
        QCOMPARE(fb::catalogue::userTables(source).size(), systemTables.size());
        QCOMPARE(count(source, QStringLiteral("HEFTE")), 30);
        QCOMPARE(count(source, QStringLiteral("HELDEN")), 1);
    } else {
        // The ten copied rows keep their flags too: the table was not copied whole.
        QCOMPARE(flagged(source, QStringLiteral("HEFTE")), 30);
        QCOMPARE(flagged(source, QStringLiteral("GESCHICHTEN")), 0); // copied whole before the cancel
        QCOMPARE(flagged(source, QStringLiteral("HELDEN")), 1);
        QCOMPARE(flagged(source, QStringLiteral("SERIEN")), 1);
    }
}

void TestExchangeExport::cancelButtonStopsTheRun()
{
    const QString collection = newCollection(QStringLiteral("button"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHefte(db, QStringLiteral("Fix und Foxi"), 20, 0, 1);
    }
    int rowsAtCancel = -1;
    FormWatcher watcher([&](TVDBXEXPORT &form) {
        if (form.LblTabellenName->text() != QStringLiteral("Tabelle: HEFTE") || form.ProgressBar->value() < 8)
            return false;
        rowsAtCancel = form.ProgressBar->value();
        form.BitBtnCancel->click();
        return true;
    });
    QVERIFY(!exportChanges(collection, QStringLiteral("button-export.fdb")));
    QCOMPARE(rowsAtCancel, 8); // messages are processed every fourth row

    fb::Attachment out = attach(m_folder->path(QStringLiteral("button-export.fdb")));
    QCOMPARE(count(out, QStringLiteral("HEFTE")), 8);
    fb::Attachment db = attach(collection);
    QCOMPARE(flagged(db, QStringLiteral("HEFTE")), 20);
    QCOMPARE(flagged(db, QStringLiteral("SERIEN")), 1);
}

void TestExchangeExport::closingDuringTheRunOnlyAsksToStop()
{
    const QString collection = newCollection(QStringLiteral("close"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHefte(db, QStringLiteral("Fix und Foxi"), 20, 0, 1);
    }
    bool stillThereAfterClose = false;
    bool stillRunning = false;
    FormWatcher watcher([&](TVDBXEXPORT &form) {
        if (form.LblTabellenName->text() != QStringLiteral("Tabelle: HEFTE") || form.ProgressBar->value() < 4)
            return false;
        QPointer<TVDBXEXPORT> guard(&form);
        form.close();
        stillThereAfterClose = !guard.isNull() && guard->isVisible();
        stillRunning = !guard.isNull() && guard->running();
        return true;
    });
    QVERIFY(!exportChanges(collection, QStringLiteral("close-export.fdb")));
    QVERIFY(stillThereAfterClose);
    QVERIFY(stillRunning);

    fb::Attachment out = attach(m_folder->path(QStringLiteral("close-export.fdb")));
    QCOMPARE(count(out, QStringLiteral("HEFTE")), 4);
    QVERIFY(!tableExists(out, QStringLiteral("SERIEN"))); // never reached
    fb::Attachment db = attach(collection);
    QCOMPARE(flagged(db, QStringLiteral("HEFTE")), 20);
}

void TestExchangeExport::tableWithOtherFieldsKeepsItsFlags()
{
    const QString collection = newCollection(QStringLiteral("fields"));
    const QString exportFile = m_folder->path(QStringLiteral("fields-export.fdb"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
        insertRow(db, QStringLiteral("HELDEN"), {{"NAME", "Lupo"}, {"OWNER", "0001"}, {"EXPORT", 1}, {"SATZVERSION", 1}});
        // An export file of another program version: its heroes have one column more.
        fb::Attachment out = testsupport::createEmbedded(exportFile);
        run(out, QStringLiteral("CREATE TABLE HELDEN (NAME VARCHAR(30), BEMERKUNGEN BLOB SUB_TYPE 0, "
                                "BILD BLOB SUB_TYPE 0, EXPORT SMALLINT, SATZVERSION INTEGER, OWNER VARCHAR(4), "
                                "QUERVERWEIS BLOB SUB_TYPE 0, EXTRA INTEGER)"));
    }
    QVERIFY(exportChanges(collection, exportFile));
    // Once by the structure check, once more by the copy, which has rows.
    QCOMPARE(errors().filter(feldnamen).size(), 2);

    fb::Attachment db = attach(collection);
    QCOMPARE(flagged(db, QStringLiteral("HELDEN")), 1);
    QCOMPARE(flagged(db, QStringLiteral("HEFTE")), 0);
    QCOMPARE(flagged(db, QStringLiteral("SERIEN")), 0); // the run went on
    fb::Attachment out = attach(exportFile);
    QCOMPARE(count(out, QStringLiteral("HELDEN")), 0);
    QCOMPARE(count(out, QStringLiteral("SERIEN")), 1);
}

void TestExchangeExport::importOfTableWithOtherFieldsDropsNothing()
{
    const QString partner = newCollection(QStringLiteral("partner-fields"));
    const QString own = newCollection(QStringLiteral("own-fields"));
    const QString importFile = m_folder->path(QStringLiteral("fields-import.fdb"));
    {
        fb::Attachment db = attach(partner);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
    }
    QVERIFY(exportChanges(partner, importFile));
    {
        fb::Attachment in = attach(importFile);
        run(in, QStringLiteral("ALTER TABLE HELDEN ADD EXTRA INTEGER"));
        insertRow(in, QStringLiteral("HELDEN"), {{"NAME", "Lupo"}, {"OWNER", "0002"}});
    }
    QVERIFY(importChanges(own, importFile, true));
    QVERIFY(!errors().filter(feldnamen).isEmpty());

    fb::Attachment in = attach(importFile);
    QCOMPARE(fb::catalogue::userTables(in).size(), systemTables.size());
    QCOMPARE(count(in, QStringLiteral("HEFTE")), 1);
    QCOMPARE(count(in, QStringLiteral("HELDEN")), 1);
    fb::Attachment db = attach(own);
    QCOMPARE(count(db, QStringLiteral("HEFTE")), 1);
    QCOMPARE(count(db, QStringLiteral("HELDEN")), 0);
}

void TestExchangeExport::failedStartReturnsFalse()
{
    const QString missing = m_folder->path(QStringLiteral("missing.fdb"));
    QVERIFY(!exportChanges(missing, QStringLiteral("never.fdb")));
    QCOMPARE(errors().size(), 1);
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("never.fdb"))));
}

void TestExchangeExport::copyErrorKeepsFlagsAndWindow()
{
    const QString collection = newCollection(QStringLiteral("error"));
    const QString exportFile = m_folder->path(QStringLiteral("error-export.fdb"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 1);
        run(db, QStringLiteral("UPDATE HEFTE SET HEFTTITEL = NULL, EXPORT = 1 WHERE HEFTNR = 2"));
    }
    QVERIFY(exportChanges(collection, exportFile));
    {
        // The same columns, but one that refuses the second row's empty title.
        fb::Attachment out = attach(exportFile);
        run(out, QStringLiteral("DELETE FROM HEFTE"));
        run(out, QStringLiteral("ALTER TABLE HEFTE ADD CONSTRAINT TITLE_GIVEN CHECK (HEFTTITEL IS NOT NULL)"));
        fb::Attachment db = attach(collection);
        run(db, QStringLiteral("UPDATE HEFTE SET EXPORT = 1"));
    }
    m_script->clear();
    bool openAfterError = false;
    FormWatcher watcher([&](TVDBXEXPORT &form) {
        if (form.running() || errors().isEmpty())
            return false;
        openAfterError = form.isVisible();
        form.BitBtnCancel->click();
        return true;
    });
    QVERIFY(!exportChanges(collection, exportFile));
    QVERIFY(openAfterError);
    QCOMPARE(errors().size(), 1);

    fb::Attachment out = attach(exportFile);
    QCOMPARE(count(out, QStringLiteral("HEFTE")), 0); // rolled back
    fb::Attachment db = attach(collection);
    QCOMPARE(flagged(db, QStringLiteral("HEFTE")), 2);
}

void TestExchangeExport::exportWithoutFlagColumnCopiesEverything()
{
    const QString collection = newCollection(QStringLiteral("all"));
    {
        fb::Attachment db = attach(collection);
        addSerie(db, QStringLiteral("Fix und Foxi"), 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 1, 0);
        addHeft(db, QStringLiteral("Fix und Foxi"), 2, 1);
    }
    TDBXExportDialog dialog;
    dialog.SetDestFileName(QStringLiteral("all-export.fdb"));
    dialog.SetLimitedTblList({QStringLiteral("hefte"), QStringLiteral("NICHTDA"), QStringLiteral("SERIEN")});
    QVERIFY(execute(dialog, collection));
    QCOMPARE(errors(), QStringList());

    fb::Attachment out = attach(m_folder->path(QStringLiteral("all-export.fdb")));
    QCOMPARE(fb::catalogue::userTables(out), QStringList({"HEFTE", "SERIEN"}));
    QCOMPARE(count(out, QStringLiteral("HEFTE")), 2);
    fb::Attachment db = attach(collection);
    QCOMPARE(flagged(db, QStringLiteral("HEFTE")), 1); // no flag reset without a flag column
}

void TestExchangeExport::unsafeTableNameStopsTheRunBeforeCopying()
{
    const QString importFile = m_folder->path(QStringLiteral("odd-import.fdb"));
    {
        // A quoted name needs dialect 3 to be created.
        fb::ConnectParams params = testsupport::embeddedParams(importFile);
        params.dialect = 3;
        fb::Attachment in = fb::Attachment::create(params);
        run(in, QStringLiteral("CREATE TABLE AAA (A INTEGER)"));
        run(in, QStringLiteral("CREATE TABLE \"X; DROP TABLE HEFTE\" (A INTEGER)"));
        run(in, QStringLiteral("INSERT INTO AAA VALUES (1)"));
    }
    ExportRunSettings settings;
    settings.sourceFileName = importFile;
    settings.destFileName = newCollection(QStringLiteral("odd-target"));
    settings.afterExport = ASrcDelete;
    ExportRun exportRun(settings);
    QVERIFY_THROWS_EXCEPTION(fb::Error, exportRun.run());
    QVERIFY(exportRun.results().isEmpty());
    fb::Attachment db = attach(settings.destFileName);
    QVERIFY(!tableExists(db, QStringLiteral("AAA")));
    QVERIFY(tableExists(db, QStringLiteral("HEFTE")));
}

QTEST_MAIN(TestExchangeExport)
#include "tst_exchange_export.moc"
