// Finding records in the real main window: what each page sets up when it
// becomes current, the issue-number edit, the two switches, the search delay
// from the settings, the letter buttons and an extended search typed into the
// window's edit and answered in the result grid.
#include "MainWindowFixture.h"

#include "mainwin/find/IncrementalSearchSetup.h"
#include "mainwin/find/MainFinding.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "views/search/BaseSearchFrm.h"
#include "views/search/SearchQuery.h"
#include "platform/data/DataSetTableModel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QButtonGroup>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(Page)

namespace {

const QDateTime kVon = DataModuleFixture::date(1990, 1, 1);

void fill(DataModuleFixture &db)
{
    for (const QString &title : {QStringLiteral("Asterix"), QStringLiteral("O'Neil's Welt"), QStringLiteral("Yps")}) {
        db.insertSeries(QStringLiteral("0001"), title, kVon);
        db.insertIssue(QStringLiteral("0001"), title, kVon, 1);
        db.insertStory(QStringLiteral("0001"), title, kVon, 1, 1);
    }
}

TMainFinding &finding(TFrmMain &main)
{
    auto *found = main.findChild<TMainFinding *>(QString(), Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("the main window has no finding");
    return *found;
}

// Takes over the first row of the result grid once it shows.
void takeFirstRowWhenShown(QString *shownSql)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, shownSql] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<TFrmBaseSearch *>(widget);
            if (!form || !form->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            *shownSql = form->QrySearch->sql();
            form->GridModel->setCurrentRow(0);
            form->fcImageBtnSaveClick();
            return;
        }
    });
    timer->start();
}

// Takes the addresses the desktop would open in its browser.
class AddressCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class TestFindMain : public QObject
{
    Q_OBJECT

private slots:
    void pageSetup_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("switchHint");
        QTest::addColumn<bool>("issueNumber");
        QTest::newRow("Serien") << Page::Serien << "TITEL" << "Suche Serientitel" << "im Titel und im Untertitel" << false;
        QTest::newRow("Hefte") << Page::Hefte << "TITEL" << "Suche Serientitel" << "im Titel und im Untertitel" << true;
        QTest::newRow("Geschichten") << Page::Geschichten << "TITEL" << "Suche Serientitel" << "im Titel und im Untertitel"
                                     << false;
        QTest::newRow("Kuenstler") << Page::Kuenstler << "NACHNAME" << "Suche Name" << "im Namen und im Künstlernamen"
                                   << false;
        QTest::newRow("Zubehoer") << Page::Zubehoer << "BEZEICHNUNG" << "Suche Bezeichnung" << "in der Bezeichnung"
                                  << false;
        QTest::newRow("Helden") << Page::Helden << "NAME" << "Suche Name" << "im Namen gesucht" << false;
    }

    // Each page becoming current sets the edit up for its list; the issue
    // number is usable and coloured only on the issues page, and loses its
    // text when the page is left.
    void pageSetup()
    {
        QFETCH(Page, page);
        QFETCH(QString, field);
        MainWindowSession session;
        fill(session.db);
        TFrmMain &main = session.start();
        TMainFinding &find = finding(main);
        QVERIFY(main.GotoPage(Page::Hefte));
        find.wwIncrementalSearchHeftNr->setText(QStringLiteral("1"));
        find.wwIncrementalSearchForAktTabSheet->setText(QStringLiteral("alt"));
        if (page == Page::Hefte)
            QVERIFY(main.GotoPage(Page::Serien));
        QVERIFY(main.GotoPage(page));

        ui::IncrementalSearchEdit &edit = *find.wwIncrementalSearchForAktTabSheet;
        QCOMPARE(edit.searchField(), field);
        QTEST(edit.toolTip(), "hint");
        QVERIFY(edit.text().isEmpty());
        QVERIFY(edit.dataSource());
        QVERIFY(edit.dataSource()->dataSet()->isActive());
        QFETCH(QString, switchHint);
        QVERIFY2(find.CheckboxbtnSearch->toolTip().contains(switchHint), qPrintable(find.CheckboxbtnSearch->toolTip()));

        QFETCH(bool, issueNumber);
        ui::IncrementalSearchEdit &number = *find.wwIncrementalSearchHeftNr;
        QCOMPARE(number.isEnabled(), issueNumber);
        QCOMPARE(number.palette().color(QPalette::Base).rgb() & 0xffffff,
                 issueNumber ? IssueNumberOnColour : IssueNumberOffColour);
        if (!issueNumber)
            QVERIFY(number.text().isEmpty());
    }

    void searchDelay_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("delay");
        QTest::newRow("default") << QStringList() << 1000;
        QTest::newRow("set") << QStringList({QStringLiteral("SEARCHINCDELAY=250")}) << 250;
    }

    void searchDelay()
    {
        QFETCH(QStringList, options);
        MainWindowSession session(options);
        TFrmMain &main = session.start();
        QTEST(finding(main).wwIncrementalSearchForAktTabSheet->searchDelay(), "delay");
        // The issue number keeps its own half second.
        QCOMPARE(finding(main).wwIncrementalSearchHeftNr->searchDelay(), 500);
    }

    // Pressing one switch lets the other up; a switch pressed again goes up.
    void atMostOneSwitchDown()
    {
        MainWindowSession session;
        TFrmMain &main = session.start();
        TMainFinding &find = finding(main);
        find.CheckboxbtnSearch->click();
        QVERIFY(find.extendedSearchDown() && !find.memoSearchDown());
        find.CheckboxbtnMemoSearch->click();
        QVERIFY(!find.extendedSearchDown() && find.memoSearchDown());
        find.CheckboxbtnSearch->click();
        QVERIFY(find.extendedSearchDown() && !find.memoSearchDown());
        find.CheckboxbtnSearch->click();
        QVERIFY(!find.extendedSearchDown() && !find.memoSearchDown());
    }

    // A letter button of the window moves the working page's table.
    void letterButton()
    {
        MainWindowSession session;
        fill(session.db);
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Serien));
        main.alphaGroup->button(int(u'Y' - u'A'))->click();
        QCOMPARE(session.dm->TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Yps"));
        main.alphaGroup->button(int(u'O' - u'A'))->click();
        QCOMPARE(session.dm->TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("O'Neil's Welt"));
    }

    // The window's group actions on the issues page go to the first issue of
    // the next or the prior series.
    void groupActions()
    {
        MainWindowSession session;
        fill(session.db);
        session.db.insertIssue(QStringLiteral("0001"), QStringLiteral("Asterix"), kVon, 2);
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Hefte));
        data::Table &issues = *session.dm->TblHefte;
        QVERIFY(issues.locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Asterix"), 2}));
        main.DataSetNextGroup->trigger();
        QCOMPARE(issues.fieldByName(QStringLiteral("SERIENTITEL")).asString(), QStringLiteral("O'Neil's Welt"));
        main.DataSetPriorGroup->trigger();
        QCOMPARE(issues.fieldByName(QStringLiteral("SERIENTITEL")).asString(), QStringLiteral("Asterix"));
        QCOMPARE(issues.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 1);
    }

    // The window's web button asks the browser for the current series, encoded.
    void webButton()
    {
        MainWindowSession session;
        fill(session.db);
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Serien));
        QVERIFY(session.dm->TblSerien->locate(QStringLiteral("TITEL"), QStringLiteral("O'Neil's Welt")));
        AddressCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        main.fcBtnWWW->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), 1);
        const QString address = QString::fromLatin1(catcher.opened.first().toEncoded());
        QVERIFY2(address.contains(QStringLiteral("'O'Neil's+Welt'")), qPrintable(address));
        QVERIFY2(!address.contains(u' '), qPrintable(address));
    }

    // Typed into the window's edit with the extended switch down: the result
    // grid shows the series, the row taken over becomes current and its title
    // stands in the edit.
    void extendedSearchThroughEdit()
    {
        MainWindowSession session({QStringLiteral("SEARCHINCDELAY=10")});
        fill(session.db);
        TFrmMain &main = session.start();
        TMainFinding &find = finding(main);
        QVERIFY(main.GotoPage(Page::Serien));
        find.CheckboxbtnSearch->click();
        QString shownSql;
        takeFirstRowWhenShown(&shownSql);
        QTest::keyClicks(find.wwIncrementalSearchForAktTabSheet, QStringLiteral("o'nei"));
        QTRY_VERIFY(!shownSql.isEmpty());
        QVERIFY2(!shownSql.contains(u'\''), qPrintable(shownSql));
        QTRY_COMPARE(session.dm->TblSerien->fieldByName(QStringLiteral("TITEL")).asString(),
                     QStringLiteral("O'Neil's Welt"));
        QCOMPARE(find.wwIncrementalSearchForAktTabSheet->text(), QStringLiteral("O'Neil's Welt"));
    }

    // The issue-number edit searches within the current series.
    void issueNumberThroughEdit()
    {
        MainWindowSession session;
        fill(session.db);
        session.db.insertIssue(QStringLiteral("0001"), QStringLiteral("Yps"), kVon, 12);
        TFrmMain &main = session.start();
        TMainFinding &find = finding(main);
        QVERIFY(main.GotoPage(Page::Hefte));
        QVERIFY(session.dm->TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Yps"), 1}));
        find.wwIncrementalSearchHeftNr->setText(QStringLiteral("12"));
        QVERIFY(find.wwIncrementalSearchHeftNr->performSearch());
        QCOMPARE(session.dm->TblHefte->fieldByName(QStringLiteral("HEFTNR")).asInteger(), 12);
        QCOMPARE(session.dm->TblHefte->fieldByName(QStringLiteral("SERIENTITEL")).asString(), QStringLiteral("Yps"));
    }
};

QTEST_MAIN(TestFindMain)
#include "tst_FindMain.moc"
