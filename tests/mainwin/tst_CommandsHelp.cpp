// The help group, the statistics button and the filter buttons: the texts
// given to the help window, the version box with the tray icon still, the
// database properties without the password, the statistics print only for
// the preview's print answer, and the filter on the navigator.
#include "CommandsFixture.h"

#include "mainwin/commands/DatabaseProperties.h"
#include "mainwin/commands/FilterCommands.h"
#include "mainwin/commands/HelpCommands.h"

#include "platform/fb/Attachment.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <stdexcept>

class TestCommandsHelp : public QObject
{
    Q_OBJECT

private slots:
    void helpTexts()
    {
        CommandsSession s;
        THelpCommands help(s.context());
        help.ShowHelpText();
        QVERIFY(s.dialogs.helpText.startsWith(QStringLiteral("An dieser Stelle sollte eigentlich\reine umfangreiche")));
        QVERIFY(s.dialogs.helpText.endsWith(QStringLiteral("Option Systemwiederherstellung deaktivieren.")));
        // Help on the help window is a text of our own in the same window.
        help.ShowHelpOnHelp();
        QCOMPARE(s.dialogs.calls, (QStringList{QStringLiteral("ShowHelp"), QStringLiteral("ShowHelp")}));
        QVERIFY(s.dialogs.helpText.startsWith(QStringLiteral("Hilfe zur Hilfe\r")));
        QVERIFY(!s.dialogs.helpText.contains(u'\n'));
    }

    // The tray icon stands still while the box is shown and animates again
    // afterwards, also when the call fails.
    void versionBoxPausesTheTray_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("sound");
        QTest::newRow("shown") << false << true;
        QTest::newRow("failed, silent") << true << false;
    }
    void versionBoxPausesTheTray()
    {
        QFETCH(bool, fails);
        QFETCH(bool, sound);
        CommandsSession s;
        SoundOn = sound;
        bool stillDuringBox = false;
        s.dialogs.onVersionBox = [&] {
            stillDuringBox = !s.host.trayAnimates;
            if (fails)
                throw std::runtime_error("kaputt");
        };
        bool raised = false;
        try {
            THelpCommands(s.context()).ShowVersionBox();
        } catch (const std::runtime_error &) {
            raised = true;
        }
        QCOMPARE(raised, fails);
        QVERIFY(stillDuringBox);
        QVERIFY(s.host.trayAnimates);
        QCOMPARE(s.dialogs.calls, QStringList{QStringLiteral("ShowSkarbVersionsBox %1").arg(int(sound))});
        SoundOn = true;
    }

    void statisticsPrintOnlyOnPrintAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("printed");
        QTest::newRow("Drucken") << 8 << true;
        QTest::newRow("Schließen") << 2 << false;
        QTest::newRow("connection failed") << 0 << false;
    }
    void statisticsPrintOnlyOnPrintAnswer()
    {
        QFETCH(int, answer);
        QFETCH(bool, printed);
        CommandsSession s;
        s.start();
        CurrentOwner = QStringLiteral("0042");
        s.dialogs.statistikResult = answer;
        THelpCommands(s.context()).ShowStatistics();
        const QString path = s.db().databasePath();
        QCOMPARE(s.dialogs.calls,
                 QStringList{QStringLiteral("ShowStatistik %1 SYSDBA %2 0042").arg(AdminPassword, path)});
        QCOMPARE(s.windows.calls,
                 printed ? QStringList{QStringLiteral("PrintStatistik %1 0042 %2 SYSDBA").arg(path, AdminPassword)}
                         : QStringList());
        CurrentOwner = QStringLiteral("0001");
    }

    void databaseProperties_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("access");
        QTest::newRow("embedded") << QStringLiteral("/home/sammler/skarb.fdb") << QStringLiteral("Eingebettet (ohne Server)");
        QTest::newRow("server") << QStringLiteral("comics:/data/skarb.fdb") << QStringLiteral("Server comics");
    }
    void databaseProperties()
    {
        QFETCH(QString, path);
        QFETCH(QString, access);
        fb::ConnectParams params;
        params.database = path;
        params.user = QStringLiteral("SYSDBA");
        params.password = QStringLiteral("geheim-42");
        const QList<PropertyRow> rows = DatabasePropertyRows(params);
        QCOMPARE(rows, (QList<PropertyRow>{{QStringLiteral("Datenbank"), path},
                                           {QStringLiteral("Zugriff"), access},
                                           {QStringLiteral("Benutzer"), QStringLiteral("SYSDBA")},
                                           {QStringLiteral("SQL-Dialekt"), QStringLiteral("1")},
                                           {QStringLiteral("Zeichensatz"), QStringLiteral("WIN1252")}}));
        // The window shows the rows and never the password.
        TFrmDatabaseProperties window(rows);
        QCOMPARE(window.ListProperties->topLevelItemCount(), 5);
        for (int i = 0; i < 5; ++i)
            QVERIFY(!window.ListProperties->topLevelItem(i)->text(1).contains(QStringLiteral("geheim")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Datenbank-Eigenschaften"));
    }

    // Filter an/aus: without a filter the navigator is not called and the
    // button stays up; with one it switches the filter over and the button
    // shows whether it is on.
    void filterOnOff()
    {
        CommandsSession s;
        s.start();
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), DataModuleFixture::date(1968, 1, 1));
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Lucky Luke"), DataModuleFixture::date(1970, 1, 1));
        s.dm().TblSerien->refresh();
        QList<ui::NavFunction> handled;
        QObject::connect(&s.host.nav, &ui::Navigator::afterHandle, [&](ui::NavFunction f) { handled.append(f); });
        QPushButton button;
        button.setCheckable(true);
        button.setChecked(true); // as a click leaves it
        TFilterCommands filter(s.context());
        filter.SwitchFilter(&button);
        QVERIFY(handled.isEmpty());
        QVERIFY(!button.isChecked());

        s.host.nav.setFilter(s.dm().TblSerien, QStringLiteral("TITEL = 'Asterix'"), false);
        filter.SwitchFilter(&button);
        QCOMPARE(handled, QList<ui::NavFunction>{ui::NavFunction::ActiveFilter});
        QVERIFY(button.isChecked());
        QCOMPARE(s.dm().TblSerien->recordCount(), 1);
        filter.SwitchFilter(&button);
        QVERIFY(!button.isChecked());
        QCOMPARE(s.dm().TblSerien->recordCount(), 2);
    }

    // Filter bearbeiten: the navigator's filter editor, with the page's
    // controls held still only while it is open.
    void filterEditHoldsTheControls()
    {
        CommandsSession s;
        s.start();
        QList<ui::NavFunction> handled;
        bool heldDuringEdit = false;
        QObject::connect(&s.host.nav, &ui::Navigator::afterHandle, [&](ui::NavFunction f) { handled.append(f); });
        // The editor is a modal window: answered with its cancel.
        whenModal([&](QWidget &editor) {
            heldDuringEdit = s.dm().TblSerien->controlsDisabled();
            editor.close();
        });
        TFilterCommands(s.context()).EditFilter();
        QVERIFY(heldDuringEdit);
        QVERIFY(!s.dm().TblSerien->controlsDisabled());
        QCOMPARE(handled, QList<ui::NavFunction>{ui::NavFunction::TableFilter});
    }
};

QTEST_MAIN(TestCommandsHelp)
#include "tst_CommandsHelp.moc"
