// The filtered export into the export database: each combination's page,
// the rows it copies, and combination 3's series found by typed values.

#include "TransferTestSupport.h"

#include "mainwin/transfer/TransferCommands.h"

#include "platform/data/Table.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>

using namespace transfertest;

namespace {

const QString kRicks = QStringLiteral("Rick's Abenteuer");
const QString kZweite = QStringLiteral("Zweite Serie");

} // namespace

class TestTransferFilter : public TransferTest
{
    Q_OBJECT

private:
    QString exportPath() { return dm().GetExportDatabasePath(); }

    // Rows of a table of the export database; -1 when it has no such table.
    int exported(const QString &table)
    {
        if (!QFile::exists(exportPath()))
            return -1;
        try {
            return testsupport::column(exportPath(), QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).toInt();
        } catch (const std::exception &) {
            return -1;
        }
    }

    void runCombination(int combination)
    {
        dialogs.combination = combination;
        commands->fcImageBtnOLBarTransferfilterExportClick();
    }

private:
    static void fill(DataModuleFixture &db)
    {
        const QDateTime ricks = DataModuleFixture::date(1961, 3, 1);
        const QDateTime zweite = DataModuleFixture::date(1975, 9, 1);
        db.insertSeries(QStringLiteral("0001"), kRicks, ricks);
        db.insertSeries(QStringLiteral("0001"), kZweite, zweite);
        db.insertIssue(QStringLiteral("0001"), kRicks, ricks, 1);
        db.insertIssue(QStringLiteral("0001"), kRicks, ricks, 2);
        db.insertIssue(QStringLiteral("0001"), kZweite, zweite, 1);
        db.insertStory(QStringLiteral("0001"), kRicks, ricks, 1, 1);
        db.insertStory(QStringLiteral("0001"), kRicks, ricks, 1, 2);
        db.insertStory(QStringLiteral("0001"), kRicks, ricks, 2, 1);
        db.insertStory(QStringLiteral("0001"), kZweite, zweite, 1, 1);
        db.exec(QStringLiteral("INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME) VALUES ('0001', 'Hal', 'Foster', 'Hal')"));
        db.exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME) VALUES ('0001', 'Prinz')"));
    }

private slots:
    void init() { beginSession(fill); }

    void cleanup() { endSession(); }

    void combinations_data()
    {
        QTest::addColumn<int>("combination");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QList<int>>("rows"); // SERIEN, HEFTE, GESCHICHTEN, KUENSTLER, HELDEN
        QTest::newRow("0 Serien") << 0 << Page::Serien << QList<int>{2, -1, -1, -1, -1};
        QTest::newRow("1 Serien mit Heften") << 1 << Page::Serien << QList<int>{2, 3, -1, -1, -1};
        QTest::newRow("2 Serien, Hefte, Geschichten") << 2 << Page::Serien << QList<int>{2, 3, 4, -1, -1};
        QTest::newRow("3 Hefte mit ihren Serien") << 3 << Page::Hefte << QList<int>{2, 3, -1, -1, -1};
        QTest::newRow("5 Geschichten") << 5 << Page::Geschichten << QList<int>{-1, -1, 4, -1, -1};
        QTest::newRow("6 Kuenstler") << 6 << Page::Kuenstler << QList<int>{-1, -1, -1, 1, -1};
        QTest::newRow("7 Helden") << 7 << Page::Helden << QList<int>{-1, -1, -1, -1, 1};
    }

    void combinations()
    {
        QFETCH(int, combination);
        QFETCH(Page, page);
        QFETCH(QList<int>, rows);
        runCombination(combination);
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(dialogs.calls[0].sound, 0);
        QCOMPARE(host->pagesSelected, QList<Page>{page});
        QCOMPARE(host->printOptionCaptions, QStringList{QString()});
        const QList<int> found = {exported(QStringLiteral("SERIEN")), exported(QStringLiteral("HEFTE")),
                                  exported(QStringLiteral("GESCHICHTEN")), exported(QStringLiteral("KUENSTLER")),
                                  exported(QStringLiteral("HELDEN"))};
        QCOMPARE(found, rows);
        QVERIFY2(session.messages().texts().isEmpty(), qPrintable(session.messages().texts().join(u'|')));
        QVERIFY(!dm().DatabaseVuzure->inTransaction());
        QVERIFY(!dm().QryBatchMoveHefte->isActive());
    }

    void filteredSeriesOnly()
    {
        dm().TblSerien->setFilter(QStringLiteral("TITEL = 'Zweite Serie'"));
        dm().TblSerien->setFiltered(true);
        runCombination(1);
        QCOMPARE(exported(QStringLiteral("SERIEN")), 1);
        QCOMPARE(exported(QStringLiteral("HEFTE")), 1);
        QCOMPARE(testsupport::column(exportPath(), QStringLiteral("SELECT TITEL FROM SERIEN")), QVariantList{kZweite});
    }

    // Two issues of one series copy the series once, also when its title holds
    // an apostrophe; a second run finds the series there and copies it no more.
    void issuesBringTheirSeriesOnce()
    {
        dm().TblHefte->setFilter(QStringLiteral("SERIENTITEL = 'Rick''s Abenteuer'"));
        dm().TblHefte->setFiltered(true);
        runCombination(3);
        QVERIFY2(session.messages().texts().isEmpty(), qPrintable(session.messages().texts().join(u'|')));
        QCOMPARE(exported(QStringLiteral("HEFTE")), 2);
        QCOMPARE(testsupport::column(exportPath(), QStringLiteral("SELECT TITEL FROM SERIEN")), QVariantList{kRicks});
        QCOMPARE(testsupport::column(exportPath(), QStringLiteral("SELECT VON FROM SERIEN")),
                 QVariantList{DataModuleFixture::date(1961, 3, 1)});

        dm().TblHefte->setFiltered(false);
        dialogs.calls.clear();
        runCombination(3);
        QCOMPARE(exported(QStringLiteral("HEFTE")), 5);
        QCOMPARE(exported(QStringLiteral("SERIEN")), 2);
    }

    void combination4WritesNothing()
    {
        runCombination(4);
        QCOMPARE(host->pagesSelected, QList<Page>{Page::Hefte});
        QCOMPARE(session.messages().texts(), QStringList{QStringLiteral("Funktion noch nicht implementiert.")});
        QCOMPARE(exported(QStringLiteral("HEFTE")), -1);
        QCOMPARE(exported(QStringLiteral("SERIEN")), -1);
        QVERIFY(!dm().DatabaseVuzure->inTransaction());
    }

    void stopsBeforeTheExportDatabase_data()
    {
        QTest::addColumn<int>("combination");
        QTest::addColumn<bool>("pageSwitch");
        QTest::addColumn<bool>("printOptions");
        QTest::addColumn<int>("printOptionsShown");
        QTest::newRow("kein Kombination") << -1 << true << true << 0;
        QTest::newRow("Seite bleibt") << 0 << false << true << 0;
        QTest::newRow("Druckoptionen abgebrochen") << 0 << true << false << 1;
    }

    void stopsBeforeTheExportDatabase()
    {
        QFETCH(int, combination);
        QFETCH(bool, pageSwitch);
        QFETCH(bool, printOptions);
        QFETCH(int, printOptionsShown);
        host->pageSwitchAllowed = pageSwitch;
        host->printOptionsAccepted = printOptions;
        runCombination(combination);
        QCOMPARE(host->printOptionCaptions.size(), printOptionsShown);
        QVERIFY(!QFile::exists(exportPath()));
    }
};

QTEST_MAIN(TestTransferFilter)
#include "tst_TransferFilter.moc"
