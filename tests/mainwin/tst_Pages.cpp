// The pages and the navigation of the main window on an embedded collection:
// what each page shows, switching pages with its syncs and its veto, the
// record count after the navigator's filter functions, the status line,
// the keys, the update rules of the toolbar and the hooks of the units that
// add to the pages.
#include "MainWindowFixture.h"

#include "mainwin/pages/TabSheets.h"

#include "core/datamodule/JobState.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBRichEdit.h"
#include "platform/widgets/navigator/DataSetAction.h"
#include "platform/widgets/navigator/Navigator.h"
#include "views/picture/DBMImage.h"
#include "views/report/PrintOptions.h"

#include <QButtonGroup>
#include <QLabel>
#include "mainwin/pages/PageControl.h"
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(Page)

namespace {

const QDateTime kVon = DataModuleFixture::date(1990, 1, 1);
using ui::NavFunction;

QString text(const data::DataSet &dataSet, const char *field)
{
    return dataSet.fieldByName(QString::fromLatin1(field)).asString();
}

// Two series of the own owner: Asterix with the issues 1 and 2, Yps with 5;
// each issue with two stories.
void twoSeries(DataModuleFixture &db)
{
    const std::pair<QString, QList<int>> series[] = {{QStringLiteral("Asterix"), {1, 2}}, {QStringLiteral("Yps"), {5}}};
    for (const auto &[title, numbers] : series) {
        db.insertSeries(QStringLiteral("0001"), title, kVon);
        for (int number : numbers) {
            db.insertIssue(QStringLiteral("0001"), title, kVon, number);
            db.insertStory(QStringLiteral("0001"), title, kVon, number, 1);
            db.insertStory(QStringLiteral("0001"), title, kVon, number, 2);
        }
    }
}

// Puts the page's table on a record: the series title, and for issues and
// stories the number.
void moveTo(TDMSkarb &dm, Page page, const QString &title, int number)
{
    switch (page) {
    case Page::Serien: QVERIFY(dm.TblSerien->locate(QStringLiteral("TITEL"), QVariant(title))); break;
    case Page::Hefte: QVERIFY(dm.TblHefte->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{title, number})); break;
    case Page::Geschichten:
        QVERIFY(dm.TblGeschichten->locate(QStringLiteral("SERIENTITEL;HEFTNUMMER;GESCHICHTENNR"),
                                          QVariantList{title, number, 2}));
        break;
    default: break;
    }
}

// Finding records as the pages call it, written down.
struct RecordingFinding : PageFinding
{
    QStringList calls;
    bool handleGroups = false;
    void SetupIncrementalSearch(const QString &table, const QString &field, const QString &hint) override
    {
        calls.append(QStringLiteral("search %1 %2 %3").arg(table, field, hint));
    }
    void SetIssueNumberSearch(bool on) override { calls.append(QStringLiteral("issue number %1").arg(on ? "on" : "off")); }
    void SetExtendedSearchHint(const QString &hint) override { calls.append(QStringLiteral("hint ") + hint); }
    bool JumpHefteGroup(NavFunction function, bool filterOn) override
    {
        calls.append(QStringLiteral("jump %1 %2").arg(ui::navFunctionName(function)).arg(filterOn));
        return handleGroups;
    }
};

QColor fontColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndControls()
    {
        MainWindowSession session({QStringLiteral("SERIENIMAGE=1"), QStringLiteral("SLIDESHOWINTERVALL=2500")});
        twoSeries(session.db);
        TFrmMain &main = session.start();
        QCOMPARE(main.PageControlMain->count(), 6);
        for (Page page : AllPages) {
            QCOMPARE(main.PageControlMain->widget(pageIndex(page)), main.pageSheet(page));
            QCOMPARE(main.pageSheet(page)->objectName(), QString::fromLatin1(pageInfo(page).tabSheet));
            QCOMPARE(main.registerButtons[pageIndex(page)]->objectName(), QString::fromLatin1(pageInfo(page).registerButton));
            QCOMPARE(main.pageSheet(page)->source(), pageSource(*session.dm, page));
        }
        QCOMPARE(main.PageControlMain->currentWidget(), main.TabSheetSerien);
        QCOMPARE(main.registerGroup->checkedId(), 0);
        // The nine memos, editable once the window shows, with the print preview in their editor.
        int memos = 0;
        for (Page page : AllPages)
            memos += int(main.pageSheet(page)->memos().size());
        QCOMPARE(memos, 9);
        QVERIFY(main.TabSheetHefte->DBRichEditHefteBesonderheiten->isReadOnly());
        main.show();
        QVERIFY(!main.TabSheetHefte->DBRichEditHefteBesonderheiten->isReadOnly());
        QVERIFY(main.TabSheetHefte->DBRichEditHefteBesonderheiten->printPreviewInEditor());

        // The controls show the current records.
        QCOMPARE(main.TabSheetSerien->DBEditSerienTitel->text(), QStringLiteral("Asterix"));
        QCOMPARE(main.TabSheetHefte->DBEditHefteHeftNr->text(), QStringLiteral("1"));
        QCOMPARE(main.TabSheetHefte->DBEditHefteHeftNr->maxChars(), 5);
        QCOMPARE(main.TabSheetZubehoer->DBEditZubehoerLimitNr->maxChars(), 5);
        QCOMPARE(main.TabSheetZubehoer->DBComboBoxZubehoerZustand->values(),
                 (QStringList{"100", "90", "60", "30", "10"}));
        QCOMPARE(main.TabSheetZubehoer->DBComboBoxZubehoerZustand->toolTip(), QStringLiteral("Zustand in Prozent"));
        QCOMPARE(main.TabSheetSerien->SerienKomplettDBCheckBox->toolTip(),
                 QStringLiteral("Das ist ein freudiges Ereignis\nIst die Serien komplett vorhanden?"));

        // The pictures: the settings' stretch and slide-show pause, drops where files may land,
        // the stories' cover only for looking at.
        QVERIFY(main.TabSheetSerien->DBMImageSerien->stretch());
        QVERIFY(!main.TabSheetHefte->DBMImageHefte->stretch());
        QCOMPARE(main.TabSheetHelden->DBMImageHelden->slideShowIntervall(), 2500);
        QVERIFY(main.TabSheetSerien->DBMImageSerien->acceptFiles());
        QVERIFY(main.TabSheetHefte->DBMImageHefte->acceptFiles());
        QVERIFY(!main.TabSheetKuenstler->DBMImageKuenstler->acceptFiles());
        TDBMImage *cover = main.TabSheetGeschichten->DBMImageGeschichtenCover;
        QVERIFY(cover->readOnly());
        QCOMPARE(cover->dataSource(), session.dm->DSSuchBildInHefte);
        QCOMPARE(cover->popupOptions(),
                 mipoPopupPreviewLabel | mipoPopupSaveToFile | mipoPopupToPrinter | mipoPopupCopyToClipBoard);
        QCOMPARE(PreviewPosKey, QStringLiteral("Software\\VarnekDrosta\\Skarb\\PreviewPos"));

        // Toolbar, actions and the navigator's texts.
        QCOMPARE(main.fcImageBtnFilterEdit->toolTip(), QStringLiteral("Filter bearbeiten"));
        QCOMPARE(main.fcImageBtnFilterOnOff->toolTip(), QStringLiteral("Filter an/aus"));
        QCOMPARE(main.fcImageBtnStatistik->toolTip(), QStringLiteral("Statistik"));
        QCOMPARE(main.fcImageBtnRecCopy->toolTip(), QStringLiteral("Datensatz kopieren"));
        QCOMPARE(main.fcImageBtn5->toolTip(), QStringLiteral("Nächster"));
        QCOMPARE(main.fcImageBtnNextGroup->toolTip(), QStringLiteral("Nächste Datensatzgruppe"));
        QCOMPARE(main.DataSetNext1->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(main.DataSetPrior1->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(main.DataSetNextGroup->shortcut(), QKeySequence(Qt::Key_F8));
        QCOMPARE(main.DataSetPriorGroup->shortcut(), QKeySequence(Qt::Key_F5));
        for (NavFunction function : ui::allNavFunctions())
            QVERIFY(ui::navigatorKey(function) != QKeySequence(Qt::Key_F7));
        QCOMPARE(main.DBExtender->hint(NavFunction::First), QStringLiteral("Erster Datensatz"));
        QCOMPARE(main.DBExtender->hint(NavFunction::NextGroup), QStringLiteral("10 Datensätze vorwärts"));
        QCOMPARE(main.DBExtender->texts().deleteConfirmation, QStringLiteral("Datensatz löschen?"));
        QCOMPARE(main.DBExtender->texts().locateNoMatches, QStringLiteral("Keine Übereinstimmung gefunden"));
        QVERIFY(session.messages().texts().isEmpty());
    }

    // ---- switching pages

    void pageSync_data()
    {
        QTest::addColumn<Page>("from");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("number");
        QTest::addColumn<Page>("to");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("issue"); // title and number of the current issue
        QTest::addColumn<QString>("story"); // title and issue number of the current story, empty: not looked at
        QTest::newRow("stories to series") << Page::Geschichten << "Yps" << 5 << Page::Serien << "Yps" << "Yps 5" << "";
        QTest::newRow("issues to series") << Page::Hefte << "Asterix" << 2 << Page::Serien << "Asterix" << "Asterix 2" << "";
        QTest::newRow("series to stories") << Page::Serien << "Yps" << 0 << Page::Geschichten << "Yps" << "Asterix 1" << "Yps 5";
        QTest::newRow("issues to stories") << Page::Hefte << "Asterix" << 2 << Page::Geschichten << "Asterix" << "Asterix 2"
                                           << "Asterix 2";
        QTest::newRow("stories to issues") << Page::Geschichten << "Yps" << 5 << Page::Hefte << "Asterix" << "Yps 5"
                                           << "Yps 5";
        QTest::newRow("series to issues") << Page::Serien << "Yps" << 0 << Page::Hefte << "Yps" << "Yps 5" << "";
        // The working page stays where the user put it.
        QTest::newRow("series stays") << Page::Serien << "Yps" << 0 << Page::Serien << "Yps" << "Asterix 1" << "";
        QTest::newRow("artists leave the rest") << Page::Serien << "Yps" << 0 << Page::Kuenstler << "Yps" << "Asterix 1" << "";
    }

    void pageSync()
    {
        QFETCH(Page, from);
        QFETCH(QString, title);
        QFETCH(int, number);
        QFETCH(Page, to);
        QFETCH(QString, series);
        QFETCH(QString, issue);
        QFETCH(QString, story);
        MainWindowSession session;
        twoSeries(session.db);
        TFrmMain &main = session.start();
        main.show();
        QVERIFY(main.GotoPage(from));
        moveTo(*session.dm, from, title, number);
        for (int round = 0; round < 2; ++round) {
            // Through the register button, and through GotoPage as the commands do.
            if (round == 0)
                QVERIFY(main.SelectPageButton(to));
            else
                QVERIFY(main.GotoPage(to));
            QCOMPARE(main.currentPage(), to);
            QCOMPARE(main.PageControlMain->currentWidget(), main.pageSheet(to));
            QCOMPARE(text(*session.dm->TblSerien, "TITEL"), series);
            QCOMPARE(text(*session.dm->TblHefte, "SERIENTITEL") + u' ' + text(*session.dm->TblHefte, "HEFTNR"), issue);
            if (!story.isEmpty())
                QCOMPARE(text(*session.dm->TblGeschichten, "SERIENTITEL") + u' '
                             + text(*session.dm->TblGeschichten, "HEFTNUMMER"),
                         story);
        }
        QCOMPARE(main.DBExtender->masterSource(), pageSource(*session.dm, to));
        QCOMPARE(main.DataSetNext1->dataSource(), pageSource(*session.dm, to));
        QCOMPARE(main.GetMasterTableName(), pageTable(*session.dm, to)->tableName().toUpper());
        QVERIFY(session.messages().texts().isEmpty());
    }

    // A record that cannot be saved keeps its page, from a register button and from GotoPage.
    void failedPostKeepsThePage()
    {
        MainWindowSession session;
        session.db.exec(QStringLiteral("INSERT INTO ZUBEHOER (OWNER, SATZVERSION, EXPORT, KATEGORIE, BEZEICHNUNG, "
                                       "COMICBEILAGE, VORHANDEN) VALUES ('0001', 1, 0, 'Poster', 'Plakat', 0, 0)"));
        TFrmMain &main = session.start();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(main.GotoPage(Page::Zubehoer));
        QVERIFY(session.dm->TblZubehoer->locate(QStringLiteral("BEZEICHNUNG"), QVariant(QStringLiteral("Plakat"))));
        ui::DBEdit *limit = main.TabSheetZubehoer->DBEditZubehoerLimitNr;
        main.activateWindow();
        limit->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return limit->hasFocus(); }));
        // Typed, not yet written into the field: the switch writes it first.
        QTest::keyClicks(limit, QStringLiteral("5"));
        QCOMPARE(session.dm->TblZubehoer->state(), data::DataSetState::Edit);
        main.registerButtons[0]->click();
        // The error log's report of the rule, once.
        QCOMPARE(session.messages().texts().size(), 1);
        QVERIFY(session.messages().texts().first().endsWith(QLatin1String("LIMITGESAMT darf nicht kleiner als LIMITNR sein.")));
        QCOMPARE(main.currentPage(), Page::Zubehoer);
        QCOMPARE(main.registerGroup->checkedId(), pageIndex(Page::Zubehoer));
        QCOMPARE(main.PageControlMain->currentWidget(), main.TabSheetZubehoer);
        QCOMPARE(session.dm->TblZubehoer->state(), data::DataSetState::Edit);
        QVERIFY(!main.GotoPage(Page::Hefte));
        QCOMPARE(main.currentPage(), Page::Zubehoer);
        // Mended, the page may go.
        session.dm->TblZubehoer->fieldByName(QStringLiteral("LIMITGESAMT")).setAsInteger(10);
        QVERIFY(main.GotoPage(Page::Hefte));
        QCOMPARE(session.count(QStringLiteral("SELECT LIMITGESAMT FROM ZUBEHOER WHERE BEZEICHNUNG = 'Plakat'")), 10);
        QCOMPARE(session.count(QStringLiteral("SELECT LIMITNR FROM ZUBEHOER WHERE BEZEICHNUNG = 'Plakat'")), 5);
    }

    // ---- record count

    void recordCountAfterTheFilter()
    {
        MainWindowSession session;
        for (int i = 1; i <= 340; ++i)
            session.db.exec(QStringLiteral("INSERT INTO HELDEN (OWNER, NAME, EXPORT, SATZVERSION) VALUES ('0001', ?, 0, 1)"),
                            {QStringLiteral("Held %1").arg(i, 3, 10, QLatin1Char('0'))});
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Helden));
        QCOMPARE(main.LabelAnzRecs->text(), QStringLiteral("340"));
        data::DataSet *heroes = session.dm->TblHelden;
        main.DBExtender->setFilter(heroes, QStringLiteral("NAME <= 'Held 012'"), false);
        QVERIFY(main.fcImageBtnFilterOnOff->isEnabled());
        QVERIFY(!main.fcImageBtnFilterOnOff->isChecked());
        QVERIFY(main.DBExtender->execute(NavFunction::ActiveFilter));
        QCOMPARE(main.LabelAnzRecs->text(), QStringLiteral("12/340"));
        QVERIFY(main.fcImageBtnFilterOnOff->isChecked());
        QVERIFY(main.DBExtender->execute(NavFunction::Next));
        QCOMPARE(main.LabelAnzRecs->text(), QStringLiteral("340"));
        QVERIFY(main.DBExtender->execute(NavFunction::ActiveFilter));
        QCOMPARE(main.LabelAnzRecs->text(), QStringLiteral("340/340"));
        QVERIFY(!main.fcImageBtnFilterOnOff->isChecked());
    }

    // The filter of the issues is released when their page is entered, the series staying where they are.
    void filterReleasedOnEntering()
    {
        MainWindowSession session;
        twoSeries(session.db);
        TFrmMain &main = session.start();
        QVERIFY(main.GotoPage(Page::Hefte));
        main.DBExtender->setFilter(session.dm->TblHefte, QStringLiteral("HEFTNR = 2"), true);
        QCOMPARE(session.dm->TblHefte->recordCount(), 1);
        QVERIFY(main.GotoPage(Page::Serien));
        moveTo(*session.dm, Page::Serien, QStringLiteral("Yps"), 0);
        QVERIFY(main.GotoPage(Page::Hefte));
        QCOMPARE(main.DBExtender->filterState(), ui::Navigator::FilterState::Off);
        QCOMPARE(session.dm->TblHefte->recordCount(), 3);
        QCOMPARE(text(*session.dm->TblSerien, "TITEL"), QStringLiteral("Yps"));
        QCOMPARE(text(*session.dm->TblHefte, "HEFTNR"), QStringLiteral("5"));
    }

    // ---- status line

    void stateLabelBlinks()
    {
        MainWindowSession session;
        twoSeries(session.db);
        TFrmMain &main = session.start();
        const QColor yellow = fontColour(main.LabelDBStatus);
        QCOMPARE(main.LabelDBStatus->text(), QStringLiteral("Browse"));
        QVERIFY(!main.TimerLabelDBStatus->isActive());
        QCOMPARE(main.TimerLabelDBStatus->interval(), 1000);
        main.DataSetEdit1->trigger();
        QCOMPARE(main.LabelDBStatus->text(), QStringLiteral("Edit"));
        QVERIFY(main.TimerLabelDBStatus->isActive());
        main.TimerLabelDBStatusTimer();
        const QColor red = fontColour(main.LabelDBStatus);
        QVERIFY(red != yellow);
        QCOMPARE(red.red(), 255);
        main.TimerLabelDBStatusTimer();
        QCOMPARE(fontColour(main.LabelDBStatus), yellow);
        main.TimerLabelDBStatusTimer();
        QCOMPARE(fontColour(main.LabelDBStatus), red);
        main.DataSetCancel1->trigger();
        QCOMPARE(main.LabelDBStatus->text(), QStringLiteral("Browse"));
        QVERIFY(!main.TimerLabelDBStatus->isActive());
        QCOMPARE(fontColour(main.LabelDBStatus), yellow);
        main.DataSetInsert1->trigger();
        QCOMPARE(main.LabelDBStatus->text(), QStringLiteral("Insert"));
        QVERIFY(main.TimerLabelDBStatus->isActive());
        main.DataSetCancel1->trigger();
        QVERIFY(!main.TimerLabelDBStatus->isActive());
    }

    void letterAndOwner()
    {
        MainWindowSession session;
        session.db.insertSeries(QStringLiteral("0001"), QStringLiteral("Zack"), kVon);
        session.db.insertSeries(QStringLiteral("0002"), QStringLiteral("asterix"), kVon);
        session.db.insertSeries(QStringLiteral("0001"), QStringLiteral("Ärger im Revier"), kVon);
        TFrmMain &main = session.start();
        main.show();
        moveTo(*session.dm, Page::Serien, QStringLiteral("Zack"), 0);
        QVERIFY(main.alphaButtons[25]->isChecked());
        QCOMPARE(main.LabelOwner->text(), QStringLiteral("0001"));
        moveTo(*session.dm, Page::Serien, QStringLiteral("asterix"), 0);
        QVERIFY(main.alphaButtons[0]->isChecked());
        QVERIFY(!main.alphaButtons[25]->isChecked());
        QCOMPARE(main.LabelOwner->text(), QStringLiteral("0002"));
        // A letter outside A to Z leaves the letter bar as it is.
        moveTo(*session.dm, Page::Serien, QStringLiteral("Ärger im Revier"), 0);
        QVERIFY(main.alphaButtons[0]->isChecked());
        QCOMPARE(main.LabelOwner->text(), QStringLiteral("0001"));
    }

    // ---- keys and toolbar states

    void keys()
    {
        MainWindowSession session;
        for (int i = 0; i < 15; ++i)
            session.db.insertSeries(QStringLiteral("0001"), QStringLiteral("Serie %1").arg(i, 2, 10, QLatin1Char('0')), kVon);
        TFrmMain &main = session.start();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        data::DataSet &series = *session.dm->TblSerien;
        QTest::keyClick(&main, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 00"));
        QVERIFY(!main.fcImageBtn4->isEnabled());
        QVERIFY(!main.fcImageBtnPriorGroup->isEnabled());
        QTest::keyClick(&main, Qt::Key_F7);
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 01"));
        QVERIFY(main.fcImageBtn4->isEnabled());
        QVERIFY(main.fcImageBtnPriorGroup->isEnabled());
        QTest::keyClick(&main, Qt::Key_PageDown);
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 02"));
        QTest::keyClick(&main, Qt::Key_F6);
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 01"));
        QTest::keyClick(&main, Qt::Key_F8);
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 11"));
        QTest::keyClick(&main, Qt::Key_F5);
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 01"));
        main.fcImageBtn5->click();
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 02"));
        QTest::keyClick(&main, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(text(series, "TITEL"), QStringLiteral("Serie 14"));
        QVERIFY(!main.fcImageBtn5->isEnabled());
        QVERIFY(!main.fcImageBtnNextGroup->isEnabled());
        QVERIFY(session.messages().texts().isEmpty());
    }

    void toolbarStates()
    {
        MainWindowSession session;
        twoSeries(session.db);
        TFrmMain &main = session.start();
        // Duplicating is offered where there is a record.
        QVERIFY(main.fcImageBtnRecCopy->isEnabled());
        QVERIFY(main.GotoPage(Page::Helden));
        QVERIFY(!main.fcImageBtnRecCopy->isEnabled());
        QVERIFY(!main.fcImageBtn8->isEnabled());
        QVERIFY(main.fcImageBtn7->isEnabled());
        QVERIFY(!main.fcImageBtnFilterOnOff->isEnabled());
        // While a long job runs, the page's commands wait.
        QVERIFY(main.GotoPage(Page::Hefte));
        JobState::instance().setShown(JobWindow::WaitWindow, true);
        for (QAction *action : {static_cast<QAction *>(main.DataSetNext1), static_cast<QAction *>(main.DataSetEdit1),
                                static_cast<QAction *>(main.DataSetInsert1), main.DataSetNextGroup})
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        QVERIFY(!main.fcImageBtnRecCopy->isEnabled());
        QVERIFY(!main.fcImageBtn5->isEnabled());
        QVERIFY(!main.DBExtender->execute(NavFunction::Next));
        QCOMPARE(text(*session.dm->TblHefte, "HEFTNR"), QStringLiteral("1"));
        JobState::instance().setShown(JobWindow::WaitWindow, false);
        QVERIFY(main.DataSetNext1->isEnabled());
        QVERIFY(main.fcImageBtnRecCopy->isEnabled());
        QVERIFY(main.DBExtender->execute(NavFunction::Next));
        QCOMPARE(text(*session.dm->TblHefte, "HEFTNR"), QStringLiteral("2"));
    }

    // ---- hooks of the units that add to the pages

    void findingHooks_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QStringList>("calls");
        const QString title = QStringLiteral("hint ES-Erweiterte Suche: \r\nWenn gesetzt wird im Titel und im Untertitel gesucht.");
        const QString off = QStringLiteral("issue number off");
        QTest::newRow("Hefte") << Page::Hefte
                               << QStringList{off, title, QStringLiteral("issue number on"),
                                              QStringLiteral("search HEFTE SERIENTITEL Suche Serientitel")};
        QTest::newRow("Geschichten") << Page::Geschichten
                                     << QStringList{off, title, QStringLiteral("search GESCHICHTEN SERIENTITEL Suche Serientitel")};
        QTest::newRow("Kuenstler") << Page::Kuenstler
                                   << QStringList{off, title, QStringLiteral("search KUENSTLER NACHNAME Suche Name"),
                                                  QStringLiteral("hint ES-Erweiterte Suche: \r\nWenn gesetzt wird im Namen und im "
                                                                 "Künstlernamen gesucht.")};
        QTest::newRow("Zubehoer") << Page::Zubehoer
                                  << QStringList{off, title, QStringLiteral("search ZUBEHOER BEZEICHNUNG Suche Bezeichnung"),
                                                 QStringLiteral("hint ES-Erweiterte Suche: \r\nWenn gesetzt wird in der "
                                                                "Bezeichnung gesucht.")};
        QTest::newRow("Helden") << Page::Helden
                                << QStringList{off, title, QStringLiteral("search HELDEN NAME Suche Name"),
                                               QStringLiteral("hint ES-Erweiterte Suche: \r\nWenn gesetzt wird im Namen gesucht.")};
    }

    void findingHooks()
    {
        QFETCH(Page, page);
        QFETCH(QStringList, calls);
        MainWindowSession session;
        twoSeries(session.db);
        TFrmMain &main = session.start();
        RecordingFinding finding;
        main.setPageFinding(&finding);
        main.ActivatePage(page);
        QCOMPARE(finding.calls, calls);
        main.setPageFinding(nullptr);
    }

    // The group moves of the issues page go to the group jump; elsewhere the navigator moves ten records.
    void groupMoves()
    {
        MainWindowSession session;
        twoSeries(session.db);
        for (int i = 0; i < 12; ++i)
            session.db.insertSeries(QStringLiteral("0001"), QStringLiteral("Zz %1").arg(i, 2, 10, QLatin1Char('0')), kVon);
        TFrmMain &main = session.start();
        RecordingFinding finding;
        finding.handleGroups = true;
        main.setPageFinding(&finding);
        main.DataSetNextGroup->trigger();
        QCOMPARE(text(*session.dm->TblSerien, "TITEL"), QStringLiteral("Zz 08"));
        QVERIFY(main.GotoPage(Page::Hefte));
        finding.calls.clear();
        main.DataSetNextGroup->trigger();
        QCOMPARE(finding.calls, QStringList{QStringLiteral("jump NextGroup 0")});
        QCOMPARE(text(*session.dm->TblHefte, "HEFTNR"), QStringLiteral("1"));
        // While the group jump found its group, the navigator's own group move waits.
        main.setGroupJumpFound(true);
        QVERIFY(!main.DBExtender->execute(NavFunction::NextGroup));
        main.setGroupJumpFound(false);
        QVERIFY(main.DBExtender->execute(NavFunction::NextGroup));
        QCOMPARE(text(*session.dm->TblHefte, "HEFTNR"), QStringLiteral("5"));
        main.setPageFinding(nullptr);
    }

    // The list print of a page: the page first, then the print options for its table.
    void printPageList()
    {
        MainWindowSession session;
        twoSeries(session.db);
        TFrmMain &main = session.start();
        main.show();
        data::DataSet *printed = nullptr;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *options = qobject_cast<TFrmPrintOpt *>(QApplication::activeModalWidget())) {
                printed = main.DBExtender->dataSet();
                options->fcImageBtnCancelClick();
            }
        });
        answer.start();
        main.PrintPageList(Page::Hefte);
        answer.stop();
        QCOMPARE(main.currentPage(), Page::Hefte);
        QCOMPARE(printed, static_cast<data::DataSet *>(session.dm->TblHefte));
        QVERIFY(session.messages().texts().isEmpty());
    }

    void aidsHooks()
    {
        struct RecordingAids : PageAids
        {
            QStringList calls;
            void UpdatePriceHints() override { calls.append(QStringLiteral("prices")); }
            void RefreshDateColors() override { calls.append(QStringLiteral("dates")); }
            void SetArtistRoleFilter(int role) override { calls.append(QStringLiteral("role %1").arg(role)); }
        } aids;
        MainWindowSession session;
        twoSeries(session.db);
        TFrmMain &main = session.start();
        main.setPageAids(&aids);
        main.RefreshRecordDisplays();
        QCOMPARE(aids.calls, (QStringList{"dates", "prices", "dates"}));
        aids.calls.clear();
        QVERIFY(main.SelectPageButton(Page::Hefte));
        QCOMPARE(aids.calls.first(), QStringLiteral("role -1"));
        QVERIFY(aids.calls.contains(QStringLiteral("prices")));
        main.setPageAids(nullptr);
    }
};

int main(int argc, char *argv[])
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    TestPages test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Pages.moc"
