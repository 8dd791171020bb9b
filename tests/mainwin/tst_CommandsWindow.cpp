// The commands in the real main window on an embedded collection: the
// command buttons of the outlook bar's groups in their order, the shortcuts,
// the toolbar's buttons, and what a click does with the window's own pages,
// with the dialog library and the views answered by the test.
#include "MainWindowFixture.h"
#include "CommandsFixture.h"

#include "mainwin/commands/MainCommands.h"
#include "mainwin/pages/TabSheets.h"

#include "core/datamodule/JobState.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/TrayIcon.h"
#include "platform/widgets/navigator/Navigator.h"

#include <QAction>
#include <QTest>

namespace {

const QDateTime kVon = DataModuleFixture::date(1990, 1, 1);

QStringList commandNames(TFrmMain &main, TfcImageBtn *group)
{
    TfcOutlookBar *bar = main.fcOutlookBarMenu;
    for (int i = 0; i < bar->groupCount(); ++i) {
        if (bar->groupButton(i) != group)
            continue;
        QStringList names;
        for (auto *button : bar->groupPanel(i)->findChildren<TfcImageBtn *>(Qt::FindDirectChildrenOnly))
            names.append(button->objectName());
        return names;
    }
    return {};
}

// The window with its commands, the dialog library and the views scripted.
struct WindowSession : MainWindowSession
{
    ScriptedDialogs dialogs;
    ScriptedWindows windows;
    TMainCommands *commands = nullptr;

    WindowSession()
    {
        SetDialogLibrary(&dialogs);
        start();
        commands = main->findChild<TMainCommands *>();
        commands->setWindows(&windows);
    }
    ~WindowSession() { SetDialogLibrary(nullptr); }
};

} // namespace

class TestCommandsWindow : public QObject
{
    Q_OBJECT

private slots:
    void groupsHoldTheirCommands()
    {
        WindowSession s;
        TFrmMain &main = *s.main;
        QCOMPARE(commandNames(main, main.fcOutlookBarfcImageBtnDruckListen),
                 (QStringList{"fcImageBtnOLBarDruckListenSerien", "fcImageBtnOLBarDruckListenHefte",
                              "fcImageBtnOLBarDruckListenGeschichten", "fcImageBtnOLBarDruckListenKuenstler",
                              "fcImageBtnOLBarDruckListenHelden", "fcImageBtnOLBarDruckListenZubehoer"}));
        QCOMPARE(commandNames(main, main.fcOutlookBarMenufcImageBtnDruckDetail),
                 (QStringList{"fcImageBtnOLBarDruckTwoSerien", "fcImageBtnOLBarDruckDetailHefte",
                              "fcImageBtnOLBarDruckDetailGeschichten", "fcImageBtnOLBarDetailKuenstler",
                              "fcImageBtnOLBarDruckTwoHelden", "fcImageBtnOLBarDruckDetailCovergalerie",
                              "fcImageBtnOLBarDruckDetailZubehoer"}));
        QCOMPARE(commandNames(main, main.fcOutlookBarMenufcImageBtnAnsicht),
                 (QStringList{"fcImageBtnOLBarAnsichtTreeView", "fcImageBtnOLBarAnsichtSerien"}));
        QCOMPARE(commandNames(main, main.fcOutlookBarMenufcImageBtnExtras),
                 (QStringList{"fcImageBtnOLBarExtrasOptionen", "fcImageBtnOLBarExtrasreferenzTabellen",
                              "fcImageBtnOLBarExtrasIndexWahl", "fcImageBtnOLBarExtrasCalculator",
                              "fcImageBtnOLBarExtrasMediaPlayer"}));
        QCOMPARE(commandNames(main, main.fcOutlookBarMenufcImageBtnHilfe),
                 (QStringList{"fcImageBtnOLBarHilfeInhalt", "fcImageBtnOLBarHilfeBenutzen", "fcImageBtnOLBarHilfeBDE",
                              "fcImageBtnOLBarHilfeVersion"}));
        QCOMPARE(s.commands->fcImageBtnOLBarAnsichtTreeView->toolTip(), QStringLiteral("ShortCut (Strg+B)"));
        QCOMPARE(s.commands->fcImageBtnOLBarExtrasOptionen->toolTip(), QStringLiteral("ShortCut (Strg+O)"));
        QCOMPARE(s.commands->fcImageBtnOLBarExtrasreferenzTabellen->toolTip(), QStringLiteral("ShortCut (Strg+R)"));
        // The glyphs carry the labels.
        QVERIFY(!s.commands->fcImageBtnOLBarHilfeVersion->picture().isNull());
    }

    // Ctrl+B, Ctrl+O and Ctrl+R run the tree view, the options and the pick lists.
    void shortcuts()
    {
        WindowSession s;
        s.main->show();
        QVERIFY(QTest::qWaitForWindowActive(s.main.get()));
        QTest::keyClick(s.main.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(s.main.get(), Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(s.main.get(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(s.dialogs.count(QStringLiteral("ShowProgOptionenFromDll")), 1);
        QCOMPARE(s.dialogs.count(QStringLiteral("ShowSkarbLookUpDialog")), 1);
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("ShowSkarbDBTreeView 0")});
    }

    // A detail report started on another page makes its page current first;
    // cancelled print options leave it current.
    void detailReportFromAnotherPage()
    {
        WindowSession s;
        s.windows.printOptionsAnswer = false;
        s.commands->fcImageBtnOLBarDruckDetailGeschichten->click();
        QCOMPARE(s.main->currentPage(), Page::Geschichten);
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("ShowPrintOptions GESCHICHTEN []")});
        s.commands->fcImageBtnOLBarDruckDetailCovergalerie->click();
        QCOMPARE(s.main->currentPage(), Page::Hefte);
    }

    // The table view from the issues page on its first record gets no key;
    // the tree view from the artists page gets -1 and the page stays.
    void viewsFromThePages()
    {
        WindowSession s;
        s.db.insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), kVon);
        s.db.insertIssue(QStringLiteral("0001"), QStringLiteral("Asterix"), kVon, 1);
        s.db.insertIssue(QStringLiteral("0001"), QStringLiteral("Asterix"), kVon, 2);
        s.dm->RefreshAllDataSets();
        QVERIFY(s.main->GotoPage(Page::Hefte));
        s.dm->TblHefte->first();
        s.commands->fcImageBtnOLBarAnsichtSerien->click();
        QCOMPARE(s.windows.tableNameIn, QStringLiteral("HEFTE"));
        QVERIFY(s.windows.keyFieldsIn.isEmpty());

        QVERIFY(s.main->GotoPage(Page::Kuenstler));
        s.commands->fcImageBtnOLBarAnsichtTreeView->click();
        QCOMPARE(s.windows.treeLevelIn, -1);
        QCOMPARE(s.main->currentPage(), Page::Kuenstler);
    }

    void toolbarButtons()
    {
        WindowSession s;
        s.main->fcImageBtnStatistik->click();
        QCOMPARE(s.dialogs.count(QStringLiteral("ShowStatistik")), 1);
        QVERIFY(s.windows.calls.isEmpty());
        // Filter an/aus without a filter: the navigator is not called, the button stays up.
        int handled = 0;
        connect(s.main->DBExtender, &ui::Navigator::afterHandle, this, [&] { ++handled; });
        s.main->fcImageBtnFilterOnOff->setEnabled(true);
        s.main->fcImageBtnFilterOnOff->click();
        QCOMPARE(handled, 0);
        QVERIFY(!s.main->fcImageBtnFilterOnOff->isChecked());
    }

    // The help group's version box stops the tray icon while it is shown.
    void versionBoxStopsTheTray()
    {
        WindowSession s;
        s.main->TrayIcon->setAnimate(true);
        bool still = false;
        s.dialogs.onVersionBox = [&] { still = !s.main->TrayIcon->animate(); };
        s.commands->fcImageBtnOLBarHilfeVersion->click();
        QVERIFY(still);
        QVERIFY(s.main->TrayIcon->animate());
    }

    // While a long job runs the commands wait; an error of one is reported.
    void commandsWaitForALongJob()
    {
        WindowSession s;
        JobState::instance().setShown(JobWindow::WaitWindow, true);
        QVERIFY(!s.commands->fcImageBtnOLBarHilfeInhalt->isEnabled());
        QVERIFY(!s.commands->ActionOptionen->isEnabled());
        QVERIFY(!s.main->fcImageBtnStatistik->isEnabled());
        JobState::instance().setShown(JobWindow::WaitWindow, false);
        QVERIFY(s.commands->fcImageBtnOLBarHilfeInhalt->isEnabled());
        s.commands->fcImageBtnOLBarHilfeInhalt->click();
        QCOMPARE(s.dialogs.calls, QStringList{QStringLiteral("ShowHelp")});
        // The media player's notice ends in a silent abort: nothing more is shown.
        s.messages().clear();
        s.commands->fcImageBtnOLBarExtrasMediaPlayer->click();
        QCOMPARE(s.messages().texts(), QStringList{QStringLiteral("Funktion noch nicht implementiert.")});
    }
};

QTEST_MAIN(TestCommandsWindow)
#include "tst_CommandsWindow.moc"
