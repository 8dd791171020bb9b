// The view commands on an embedded collection, with the tree view and the
// table view answered by the test: the level the tree view is opened on,
// the key the table view gets, and the record the main window goes to.
#include "CommandsFixture.h"

#include "mainwin/commands/ViewCommands.h"
#include "mainwin/pages/PageIndex.h"

#include <QTest>

namespace {

struct ViewSession : CommandsSession
{
    ViewSession()
    {
        host.pageSource = [this](Page page) { return pageSource(dm(), page); };
        start();
    }
    void showPage(Page page)
    {
        host.page = page;
        host.nav.setMasterSource(pageSource(dm(), page));
    }
    QString title() { return dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString(); }
};

} // namespace

class TestCommandsViews : public QObject
{
    Q_OBJECT

private slots:
    // The tree view is opened on the level of the series, issues and stories
    // pages, with -1 from the others; a view closed without a jump leaves the page.
    void treeViewLevel_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("level");
        QTest::newRow("Serien") << 0 << 0;
        QTest::newRow("Hefte") << 1 << 1;
        QTest::newRow("Geschichten") << 2 << 2;
        QTest::newRow("Kuenstler") << 3 << -1;
        QTest::newRow("Zubehoer") << 4 << -1;
        QTest::newRow("Helden") << 5 << -1;
    }
    void treeViewLevel()
    {
        QFETCH(int, page);
        QFETCH(int, level);
        ViewSession s;
        s.showPage(Page(page));
        s.windows.onTreeView = [](int &out) { out = -1; };
        TViewCommands(s.context()).OpenTreeView();
        QCOMPARE(s.windows.treeLevelIn, level);
        QCOMPARE(s.host.calls, QStringList{QStringLiteral("RepaintChildControls")});
    }

    // From the issues page the series follows the issue first; a jump to a
    // story brings the stories page.
    void treeViewSyncAndJump()
    {
        ViewSession s;
        const QDateTime von = DataModuleFixture::date(1968, 1, 1);
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), von);
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Lucky Luke"), von);
        s.db().insertIssue(QStringLiteral("0001"), QStringLiteral("Lucky Luke"), von, 1);
        s.dm().RefreshAllDataSets();
        s.dm().TblSerien->first();
        QCOMPARE(s.title(), QStringLiteral("Asterix"));
        QVERIFY(s.dm().TblHefte->locate(QStringLiteral("SERIENTITEL"), QVariant(QStringLiteral("Lucky Luke"))));
        s.showPage(Page::Hefte);
        QString seriesInView;
        s.windows.onTreeView = [&](int &level) {
            seriesInView = s.title();
            level = 2;
        };
        TViewCommands(s.context()).OpenTreeView();
        QCOMPARE(seriesInView, QStringLiteral("Lucky Luke"));
        QCOMPARE(s.host.calls, (QStringList{QStringLiteral("SelectPageButton 2"), QStringLiteral("RepaintChildControls")}));
    }

    // On the first record (BOF) the table view opens without a key; on any
    // other it gets the record's unique key.
    void tableViewKey()
    {
        ViewSession s;
        const QDateTime von = DataModuleFixture::date(1968, 1, 1);
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), von);
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Lucky Luke"), von);
        s.dm().RefreshAllDataSets();
        s.dm().TblSerien->first();
        TViewCommands views(s.context());
        views.OpenTableView(QStringLiteral("SERIEN"));
        QCOMPARE(s.windows.tableNameIn, QStringLiteral("SERIEN"));
        QVERIFY(s.windows.keyFieldsIn.isEmpty());
        QVERIFY(!s.windows.keyValuesIn.isValid());
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("ShowSkarbTblView SERIEN %1").arg(s.db().databasePath())});

        s.dm().TblSerien->next();
        views.OpenTableView(QStringLiteral("SERIEN"));
        QCOMPARE(s.windows.keyFieldsIn, QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL"));
        const QVariantList key = s.windows.keyValuesIn.toList();
        QCOMPARE(key.size(), 5);
        QCOMPARE(key[1].toString(), QStringLiteral("Lucky Luke"));
        // Closed without a jump: the record is found again by its own key.
        QCOMPARE(s.title(), QStringLiteral("Lucky Luke"));
        QCOMPARE(s.host.calls.mid(s.host.calls.size() - 3),
                 (QStringList{QStringLiteral("SelectPageButton 0"), QStringLiteral("RepaintChildControls"),
                              QStringLiteral("UpdateLetterButton")}));
    }

    // The row chosen in the view is found on its whole key, exactly: of two
    // series whose titles differ only in case each is reached, and an issue
    // brings the issues page.
    void tableViewJumpLocatesExactly_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("upper case first") << QStringLiteral("ASTERIX");
        QTest::newRow("mixed case") << QStringLiteral("Asterix");
        QTest::newRow("prefix of another") << QStringLiteral("Aste");
    }
    void tableViewJumpLocatesExactly()
    {
        QFETCH(QString, target);
        ViewSession s;
        const QDateTime von = DataModuleFixture::date(1968, 1, 1);
        for (const char *title : {"ASTERIX", "Asterix", "Aste", "Asterix Gold"})
            s.db().insertSeries(QStringLiteral("0001"), QString::fromLatin1(title), von);
        s.db().insertIssue(QStringLiteral("0001"), QStringLiteral("Asterix"), von, 7);
        s.dm().RefreshAllDataSets();
        // The view's answer: the target's key, as read from the table itself.
        QVERIFY(s.dm().TblSerien->locate(QStringLiteral("TITEL"), QVariant(target)));
        QString fields;
        QVariantList values;
        GetUniqueKeyValues(*s.dm().TblSerien, fields, values);
        s.dm().TblSerien->last();
        s.showPage(Page::Helden);
        s.windows.onTableView = [&](QVariant &keyValues, QString &keyFields, QString &tableName) {
            tableName = QStringLiteral("SERIEN");
            keyFields = fields;
            keyValues = values;
        };
        TViewCommands(s.context()).OpenTableView(QStringLiteral("HELDEN"));
        QCOMPARE(s.title(), target);
        QVERIFY(s.host.calls.contains(QStringLiteral("SelectPageButton 0")));

        // An issue from the view: the issues page on that issue.
        QVERIFY(s.dm().TblHefte->locate(QStringLiteral("HEFTNR"), QVariant(7)));
        GetUniqueKeyValues(*s.dm().TblHefte, fields, values);
        s.windows.onTableView = [&](QVariant &keyValues, QString &keyFields, QString &tableName) {
            tableName = QStringLiteral("HEFTE");
            keyFields = fields;
            keyValues = values;
        };
        s.dm().TblHefte->first();
        s.host.calls.clear();
        TViewCommands(s.context()).OpenTableView(QStringLiteral("SERIEN"));
        QVERIFY(s.host.calls.contains(QStringLiteral("SelectPageButton 1")));
        QCOMPARE(s.dm().TblHefte->fieldByName(QStringLiteral("HEFTNR")).asInteger(), 7);
    }
};

QTEST_MAIN(TestCommandsViews)
#include "tst_CommandsViews.moc"
