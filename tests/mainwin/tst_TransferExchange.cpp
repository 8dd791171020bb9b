// The change import and export, backup, restore and the catalogue-price
// questions of the Transfer group, with a fake export component and
// scripted dialogs.

#include "TransferTestSupport.h"

#include "mainwin/transfer/TransferButtons.h"
#include "mainwin/transfer/TransferCommands.h"

#include "core/exchange/ExchangePauses.h"
#include "core/exchange/KatalogPreise.h"
#include "platform/data/CachedDataSet.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/OutlookBar.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <stdexcept>

using namespace transfertest;
using ui::MessageButton;

namespace {

const QString kImportFile = QStringLiteral("/nowhere/import.fdb");

// What the fake component saw when it ran.
struct RunState
{
    QString caption;
    QString filter;
    QString versions;
    TAfterExport afterExport = ANoDelete;
    QString destination;
    QString source;
    QString user;
    QString password;
    bool connected = true;
};

RunState stateOf(TDBXExportDialog &component)
{
    RunState state;
    state.caption = component.Caption();
    state.filter = component.DfueFilterField();
    state.versions = component.VersionsField();
    state.afterExport = component.AfterExport();
    state.destination = component.DestFileName();
    data::SqlConnection *connection = component.SQLConnection();
    state.source = connection->param(QStringLiteral("Database"));
    state.user = connection->param(QStringLiteral("User_Name"));
    state.password = connection->param(QStringLiteral("Password"));
    state.connected = connection->isConnected();
    return state;
}

// The owner codes of a table in an import file, in their order.
QStringList owners(const QString &file, const QString &table)
{
    QStringList codes;
    for (const QVariant &owner : testsupport::column(file, QStringLiteral("SELECT OWNER FROM ") + table
                                                               + QStringLiteral(" ORDER BY NAME")))
        codes.append(owner.isNull() ? QStringLiteral("<null>") : owner.toString().trimmed());
    return codes;
}

} // namespace

class TestTransferExchange : public TransferTest
{
    Q_OBJECT

private:
    int searchTitles() { return dm().SDS_SearchIncTitel->recordCount(); }

    // An import file as another installation's change export writes it: the
    // tables' columns without keys, here with the owner codes the test needs.
    QString importFile(const QStringList &ddl)
    {
        const QString path = session.db().path(QStringLiteral("import.fdb"));
        fb::Attachment file = testsupport::createEmbedded(path);
        for (const QString &statement : ddl)
            testsupport::exec(file, statement);
        file.detach();
        return path;
    }

private slots:
    void initTestCase()
    {
        exchangePauses() = ExchangePauses{0, 0, 0, 0, 0, 0};
    }

    void init()
    {
        beginSession();
        SetUpExchangeDialog(host->component, dm().SkarbSQLConnection);
    }

    void cleanup() { endSession(); }

    void importRunsOnTheImportFileAndPointsBack_data()
    {
        QTest::addColumn<int>("onlyNewer");
        QTest::addColumn<QString>("outcome");
        for (const char *outcome : {"true", "false", "throws"}) {
            QTest::addRow("only newer, run %s", outcome) << 1 << QString::fromLatin1(outcome);
            QTest::addRow("all versions, run %s", outcome) << 0 << QString::fromLatin1(outcome);
        }
    }

    void importRunsOnTheImportFileAndPointsBack()
    {
        QFETCH(int, onlyNewer);
        QFETCH(QString, outcome);
        const QString collection = session.db().databasePath();
        dialogs.file = kImportFile;
        dialogs.onlyNewer = onlyNewer;
        RunState seen;
        host->run = [&](TDBXExportDialog &component) {
            seen = stateOf(component);
            if (outcome == u"throws")
                throw std::runtime_error("Feldnamen sind unterschiedlich.");
            return outcome == u"true";
        };
        const int titles = searchTitles();
        session.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Neu im Bestand"), DataModuleFixture::date(1990, 1, 1));

        bool raised = false;
        try {
            commands->fcImageBtnOLBarTransferImportClick();
        } catch (const std::runtime_error &) {
            raised = true;
        }
        QCOMPARE(raised, outcome == u"throws");
        QCOMPARE(host->runs, 1);
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].maxLen, 255);
        QCOMPARE(dialogs.calls[0].texts, QStringList{collection});

        // The run: from the import file into the collection, every row, the file's tables dropped after.
        QCOMPARE(seen.caption, QStringLiteral("Skarb-Änderungsimport"));
        QCOMPARE(seen.filter, QString());
        QCOMPARE(seen.afterExport, ASrcDelete);
        QCOMPARE(seen.versions, onlyNewer == 1 ? QStringLiteral("SATZVERSION") : QString());
        QCOMPARE(seen.source, kImportFile);
        QCOMPARE(seen.destination, collection);
        QCOMPARE(seen.user, QStringLiteral("SYSDBA"));
        QCOMPARE(seen.password, AdminPassword);
        QVERIFY(!seen.connected);

        // Whatever the run did: the connection is back on the collection, the version test on.
        data::SqlConnection &connection = *dm().SkarbSQLConnection;
        QCOMPARE(connection.param(QStringLiteral("Database")), collection);
        QCOMPARE(connection.param(QStringLiteral("User_Name")), QStringLiteral("SYSDBA"));
        QCOMPARE(connection.param(QStringLiteral("Password")), AdminPassword);
        QCOMPARE(host->component.VersionsField(), QStringLiteral("SATZVERSION"));
        // Refreshed (the cached title list shows the new series) only after a run that went through.
        const bool refreshed = outcome == u"true";
        QCOMPARE(host->repaints, refreshed ? 1 : 0);
        QCOMPARE(searchTitles(), refreshed ? titles + 1 : titles);
        QVERIFY(dm().TblSerien->isActive());
    }

    void importCancelledRunsNothing()
    {
        dialogs.answer = false;
        commands->fcImageBtnOLBarTransferImportClick();
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(host->runs, 0);
        QCOMPARE(host->component.Caption(), QStringLiteral("Skarb-Änderungsexport"));
    }

    void importWaitsForAPendingEditThatCannotBeSaved()
    {
        session.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Alpha"), DataModuleFixture::date(1990, 1, 1));
        dm().TblSerien->refresh();
        dm().TblSerien->first();
        dm().TblSerien->edit();
        dm().TblSerien->fieldByName(QStringLiteral("TITEL")).clear();
        commands->fcImageBtnOLBarTransferImportClick();
        QVERIFY(dialogs.calls.isEmpty());
        QVERIFY(!session.messages().texts().isEmpty());
        dm().TblSerien->cancel();
    }

    void exportAfterImportHasItsOwnValues()
    {
        const QString collection = session.db().databasePath();
        host->run = [](TDBXExportDialog &) { return true; };
        dialogs.file = kImportFile;
        commands->fcImageBtnOLBarTransferImportClick();

        const QString exportFile = session.db().path(QStringLiteral("an-freund.fdb"));
        dialogs.calls.clear();
        dialogs.file = exportFile;
        RunState seen;
        host->run = [&](TDBXExportDialog &component) {
            seen = stateOf(component);
            return false;
        };
        const int repaints = host->repaints;
        commands->fcImageBtnOLBarTransferExportClick();
        QCOMPARE(dialogs.calls.size(), 1);
        const ScriptedDialogs::Call &call = dialogs.calls[0];
        QCOMPARE(call.name, QStringLiteral("ShowAndGetExportGDBFileName"));
        QCOMPARE(call.maxLen, 255);
        QCOMPARE(call.texts, (QStringList{AdminPassword, QStringLiteral("SYSDBA"), collection}));
        // Only the flagged rows, nothing deleted, from the collection into the chosen file.
        QCOMPARE(seen.caption, QStringLiteral("Skarb-Änderungsexport"));
        QCOMPARE(seen.filter, QStringLiteral("EXPORT"));
        QCOMPARE(seen.afterExport, ANoDelete);
        QCOMPARE(seen.versions, QStringLiteral("SATZVERSION"));
        QCOMPARE(seen.destination, exportFile);
        QCOMPARE(seen.source, collection);
        QCOMPARE(host->repaints, repaints);
    }

    void exportCancelledRunsNothing()
    {
        dialogs.answer = false;
        commands->fcImageBtnOLBarTransferExportClick();
        QCOMPARE(host->runs, 0);
    }

    void reassignGivesTheOwnedTablesTheOwnCode()
    {
        const QString file = importFile({
            QStringLiteral("CREATE TABLE SERIEN (OWNER CHAR(4) NOT NULL, NAME VARCHAR(20))"),
            QStringLiteral("CREATE TABLE HELDEN (NAME VARCHAR(20), OWNER VARCHAR(4))"),
            QStringLiteral("CREATE TABLE SKARBLOOKUP (LOOKUPID SMALLINT, LOOKUPVALUE VARCHAR(60))"),
            QStringLiteral("CREATE TABLE FREMD (OWNER VARCHAR(4), NAME VARCHAR(20))"),
            QStringLiteral("INSERT INTO SERIEN VALUES ('0002', 'a')"),
            QStringLiteral("INSERT INTO SERIEN VALUES ('0001', 'b')"),
            QStringLiteral("INSERT INTO HELDEN VALUES ('a', NULL)"),
            QStringLiteral("INSERT INTO HELDEN VALUES ('b', '0003')"),
            QStringLiteral("INSERT INTO SKARBLOOKUP VALUES (1, 'Abenteuer')"),
            QStringLiteral("INSERT INTO FREMD VALUES ('0002', 'a')"),
        });
        dialogs.file = file;
        dialogs.takeOwner = 1;
        QStringList serien, helden, fremd;
        host->run = [&](TDBXExportDialog &) {
            serien = owners(file, QStringLiteral("SERIEN"));
            helden = owners(file, QStringLiteral("HELDEN"));
            fremd = owners(file, QStringLiteral("FREMD"));
            return false;
        };
        commands->fcImageBtnOLBarTransferImportClick();
        QCOMPARE(host->runs, 1);
        QCOMPARE(serien, (QStringList{QStringLiteral("0001"), QStringLiteral("0001")}));
        // Rows without an owner code are the own ones too.
        QCOMPARE(helden, (QStringList{QStringLiteral("0001"), QStringLiteral("0001")}));
        QCOMPARE(fremd, QStringList{QStringLiteral("0002")});
        QCOMPARE(testsupport::column(file, QStringLiteral("SELECT LOOKUPVALUE FROM SKARBLOOKUP")),
                 QVariantList{QStringLiteral("Abenteuer")});
        QVERIFY(session.messages().texts().isEmpty());
    }

    void reassignErrorRollsBackAndCopiesNothing()
    {
        // HEFTE of this file has no owner column: its statement fails after SERIEN's.
        const QString file = importFile({
            QStringLiteral("CREATE TABLE SERIEN (OWNER CHAR(4) NOT NULL, NAME VARCHAR(20))"),
            QStringLiteral("CREATE TABLE HEFTE (NAME VARCHAR(20))"),
            QStringLiteral("INSERT INTO SERIEN VALUES ('0002', 'a')"),
        });
        dialogs.file = file;
        dialogs.takeOwner = 1;
        host->run = [](TDBXExportDialog &) { return true; };
        bool raised = false;
        try {
            commands->fcImageBtnOLBarTransferImportClick();
        } catch (const std::exception &) {
            raised = true;
        }
        QVERIFY(raised);
        QCOMPARE(host->runs, 0);
        QCOMPARE(session.messages().texts().size(), 1);
        QCOMPARE(owners(file, QStringLiteral("SERIEN")), QStringList{QStringLiteral("0002")});
        QCOMPARE(host->component.Caption(), QStringLiteral("Skarb-Änderungsexport"));
        QCOMPARE(dm().SkarbSQLConnection->param(QStringLiteral("Database")), session.db().databasePath());
    }

    void reassignPassesOverAFileItCannotOpen()
    {
        const QString file = session.db().path(QStringLiteral("kaputt.fdb"));
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("keine Datenbank");
        broken.close();
        dialogs.file = file;
        dialogs.takeOwner = 1;
        host->run = [](TDBXExportDialog &) { return false; };
        commands->fcImageBtnOLBarTransferImportClick();
        QCOMPARE(host->runs, 1);
        QVERIFY(session.messages().texts().isEmpty());
    }

    void backupKeepsTheDataSetsOpen()
    {
        bool openDuring = false;
        dialogs.during = [&] { openDuring = dm().DatabaseVuzure->isConnected() && dm().TblSerien->isActive(); };
        commands->fcImageBtnOLBarTransferbackUpClick();
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].name, QStringLiteral("ShowSkarbBackUpFromDLL"));
        QCOMPARE(dialogs.calls[0].maxLen, 255);
        QCOMPARE(dialogs.calls[0].texts, QStringList{session.db().databasePath()});
        QVERIFY(openDuring);
    }

    void restoreAnsweredNoClosesNothing()
    {
        session.messages().answer(MessageButton::No);
        commands->fcImageBtnOLBarTransferRestoreClick();
        QCOMPARE(session.messages().texts(),
                 QStringList{QStringLiteral("Bei dieser Aktion wird die Datenbank geschlossen. Ausführen?")});
        QVERIFY(dialogs.calls.isEmpty());
        QVERIFY(dm().DatabaseVuzure->isConnected());
        QVERIFY(dm().TblSerien->isActive());
    }

    void restoreClosesAndReopensAlways_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("restored") << false;
        QTest::newRow("restore fails") << true;
    }

    void restoreClosesAndReopensAlways()
    {
        QFETCH(bool, fails);
        bool closedDuring = false;
        dialogs.during = [&] {
            closedDuring = !dm().DatabaseVuzure->isConnected() && !dm().SkarbSQLConnection->isConnected()
                           && !dm().TblSerien->isActive();
            if (fails)
                throw std::runtime_error("Die Sicherung ist beschädigt.");
        };
        session.messages().answer(MessageButton::Yes);
        commands->fcImageBtnOLBarTransferRestoreClick();
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].name, QStringLiteral("ShowSkarbRestoreFromDLL"));
        QCOMPARE(dialogs.calls[0].maxLen, 255);
        QCOMPARE(dialogs.calls[0].texts, QStringList{session.db().databasePath()});
        QVERIFY(closedDuring);
        QCOMPARE(session.messages().texts().contains(QStringLiteral("Die Sicherung ist beschädigt.")), fails);
        QVERIFY(dm().TblSerien->isActive());
        QVERIFY(dm().TblLookup->isActive());
    }

    void katalogPreisQuestions_data()
    {
        QTest::addColumn<MessageButton>("answer");
        QTest::addColumn<bool>("runs");
        QTest::newRow("Ja") << MessageButton::Yes << true;
        // Closing the box answers Cancel: only Abort stops the command.
        QTest::newRow("geschlossen") << MessageButton::Cancel << true;
        QTest::newRow("Abbrechen") << MessageButton::Abort << false;
    }

    void katalogPreisQuestions()
    {
        QFETCH(MessageButton, answer);
        QFETCH(bool, runs);
        const QString side = session.db().path(QString::fromLatin1(katalogmsg::SideDatabaseName));
        session.messages().answer(answer);
        commands->fcImageBtnOLBarKatalogPreisExportClick();
        QCOMPARE(session.messages().texts().value(0),
                 QStringLiteral("Export Katalogpreise!\rAbbruch nicht möglich. Trotzdem durchführen?"));
        QCOMPARE(QFile::exists(side), runs);

        // The import asks its own question first; once it runs it asks the side database's date.
        session.messages().clear();
        session.messages().answer(answer).answer(MessageButton::Abort);
        commands->fcImageBtnOLBarKatalogPreisImportClick();
        const QStringList asked = session.messages().texts();
        QCOMPARE(asked.value(0), QStringLiteral("Import Katalogpreise!\rAbbruch nicht möglich. Trotzdem durchführen?"));
        QCOMPARE(asked.size(), runs ? 2 : 1);
    }

    void groupHoldsTheNineButtonsInOrder()
    {
        TfcOutlookBar bar;
        bar.addGroup(new TfcImageBtn(QPixmap(), QStringLiteral("Transfer")));
        auto *groupHost = new FakeHost(dm());
        auto *groupDialogs = new ScriptedDialogs();
        TransferButtons group(bar, 0, std::unique_ptr<TransferHost>(groupHost),
                              std::unique_ptr<TransferDialogs>(groupDialogs), nullptr);
        QStringList names;
        for (TfcImageBtn *button : group.buttons()) {
            names.append(button->objectName());
            QVERIFY(!button->toolTip().isEmpty());
            QVERIFY(button->parentWidget() == bar.groupPanel(0));
        }
        QCOMPARE(names, (QStringList{QStringLiteral("fcImageBtnOLBarTransferImport"), QStringLiteral("fcImageBtnOLBarTransferExport"),
                                     QStringLiteral("fcImageBtnOLBarTransferfilterExport"), QStringLiteral("fcImageBtnOLBarTransferwinword"),
                                     QStringLiteral("fcImageBtnOLBarTransferKonverter"), QStringLiteral("fcImageBtnOLBarTransferbackUp"),
                                     QStringLiteral("fcImageBtnOLBarTransferRestore"), QStringLiteral("fcImageBtnOLBarKatalogPreisExport"),
                                     QStringLiteral("fcImageBtnOLBarKatalogPreisImport")}));
        // A click runs its command; an error of it goes to the application's handler.
        groupDialogs->during = [] { throw std::runtime_error("Kein Sicherungsdienst."); };
        group.buttons()[5]->click();
        QCOMPARE(groupDialogs->calls.size(), 1);
        QCOMPARE(groupDialogs->calls[0].name, QStringLiteral("ShowSkarbBackUpFromDLL"));
        QCOMPARE(session.messages().texts(), QStringList{QStringLiteral("Kein Sicherungsdienst.")});
    }

    // The export as the program makes it, with the real component: Firebird's
    // own isql reads the file and lists the flagged rows.
    void exportOpensInIsql()
    {
        const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
        if (isql.isEmpty())
            QSKIP("isql-fb is not installed");
        DataModuleFixture &db = session.db();
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Flagge gesetzt"), DataModuleFixture::date(1971, 5, 1));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Ohne Flagge"), DataModuleFixture::date(1972, 6, 1));
        db.insertSeries(QStringLiteral("0001"), QStringLiteral("Rick's Zweite"), DataModuleFixture::date(1973, 7, 1));
        db.exec(QStringLiteral("UPDATE SERIEN SET EXPORT = 1 WHERE TITEL <> 'Ohne Flagge'"));
        const QString exportFile = db.path(QStringLiteral("an-freund.fdb"));
        dialogs.file = exportFile;
        commands->fcImageBtnOLBarTransferExportClick();
        QCOMPARE(host->runs, 1);
        QVERIFY(QFile::exists(exportFile));
        QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM SERIEN WHERE EXPORT = 1")).toInt(), 0);

        QProcess process;
        process.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                             QStringLiteral("-password"), testsupport::kEmbeddedPassword, exportFile});
        QVERIFY(process.waitForStarted());
        process.write("SET LIST ON;\nSELECT TITEL, OWNER FROM SERIEN ORDER BY TITEL;\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(process.exitCode() == 0 && err.trimmed().isEmpty(), qPrintable(err));
        QVERIFY2(out.contains(QStringLiteral("Flagge gesetzt")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Rick's Zweite")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("Ohne Flagge")), qPrintable(out));
        QCOMPARE(out.count(QStringLiteral("TITEL ")), 2);
    }
};

QTEST_MAIN(TestTransferExchange)
#include "tst_TransferExchange.moc"
