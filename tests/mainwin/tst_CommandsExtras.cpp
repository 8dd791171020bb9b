// The extras group's commands: the options loop on an embedded collection
// with the options dialog answered by the test, the pick-list editor's call
// and the refresh after it, the index choice and the media player.
#include "CommandsFixture.h"

#include "mainwin/commands/ExtrasCommands.h"

#include "core/settings/ProgIni.h"
#include "platform/data/Connection.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/SilentAbort.h"

#include <QFile>
#include <QTest>

namespace {

// Counts how often a connection is closed under its datasets.
class CloseCounter : public data::ConnectionClient
{
public:
    explicit CloseCounter(data::Connection &connection) : m_connection(&connection) { connection.addClient(this); }
    ~CloseCounter() override
    {
        if (m_connection)
            m_connection->removeClient(this);
    }
    void connectionClosing() override { ++closed; }
    void connectionDestroyed() override { m_connection = nullptr; }
    int closed = 0;

private:
    data::Connection *m_connection;
};

QString settingsPath(const DataModuleFixture &db)
{
    return sys::IniFile(db.iniPath()).readString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), QString());
}

void writeSettingsPath(const DataModuleFixture &db, const QString &path)
{
    sys::IniFile(db.iniPath()).writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), path);
}

} // namespace

class TestCommandsExtras : public QObject
{
    Q_OBJECT

private slots:
    void optionsWithoutNewPathKeepsTheConnection()
    {
        CommandsSession s;
        s.start();
        CloseCounter closes(*s.dm().DatabaseVuzure);
        s.dialogs.onOptions = [] {};
        TExtrasCommands(s.context()).ShowOptions();
        QCOMPARE(s.dialogs.calls, QStringList{QStringLiteral("ShowProgOptionenFromDll 0001")});
        QCOMPARE(closes.closed, 0);
        // The display settings are read again; no recount and no refresh.
        QCOMPARE(s.host.calls, QStringList{QStringLiteral("ApplyDisplaySettings")});
        QVERIFY(s.errors.messages.isEmpty());
        QVERIFY(!ProgIniFile());
    }

    // A path that does not open: its error is shown, the old path goes back
    // into the settings file, the program works on the old database and the
    // dialog comes again (left unchanged the second time). A path that
    // differs only in case is another file here.
    void optionsWithPathThatDoesNotOpen_data()
    {
        QTest::addColumn<QString>("badPath");
        QTest::newRow("missing file") << QStringLiteral("missing/skarb.fdb");
        QTest::newRow("other case") << QStringLiteral("SKARB.FDB");
    }
    void optionsWithPathThatDoesNotOpen()
    {
        QFETCH(QString, badPath);
        CommandsSession s;
        s.start();
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), DataModuleFixture::date(1968, 1, 1));
        s.dm().TblSerien->refresh();
        const QString oldPath = s.db().databasePath();
        const QString newPath = badPath == QLatin1String("SKARB.FDB") ? oldPath.left(oldPath.size() - 9) + badPath
                                                                      : s.db().path(badPath);
        QVERIFY(!QFile::exists(newPath));
        int shown = 0;
        QString pathDuringSecondDialog;
        s.dialogs.onOptions = [&] {
            if (++shown == 1)
                writeSettingsPath(s.db(), newPath);
            else
                pathDuringSecondDialog = settingsPath(s.db());
        };
        TExtrasCommands(s.context()).ShowOptions();
        QCOMPARE(shown, 2);
        QCOMPARE(pathDuringSecondDialog, oldPath);
        QCOMPARE(settingsPath(s.db()), oldPath);
        QCOMPARE(s.errors.messages.size(), 1);
        QCOMPARE(s.dm().SkarbSQLConnection->param(QStringLiteral("Database")), oldPath);
        QVERIFY(s.dm().TblSerien->isActive());
        QCOMPARE(s.dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Asterix"));
        // Back where it was: nothing to refresh or count anew.
        QCOMPARE(s.host.count(QStringLiteral("ApplyDisplaySettings")), 2);
        QCOMPARE(s.host.calls.size(), 2);
        QVERIFY(!ProgIniFile());
    }

    void optionsWithNewDatabaseReconnects()
    {
        CommandsSession s;
        // A second collection beside the first, with two series.
        const QString newPath = s.db().path(QStringLiteral("other.fdb"));
        QVERIFY(QFile::copy(s.db().databasePath(), newPath));
        {
            fb::Attachment other = fb::Attachment::attach(testsupport::embeddedParams(newPath));
            for (const char *title : {"Asterix", "Lucky Luke"})
                testsupport::exec(other, QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, "
                                                        "SERIENUNTERTITEL, EXPORT, SATZVERSION) VALUES ('0001', '%1', "
                                                        "'Abenteuer', 'Verlag', '1968-01-01', ' ', 0, 1)")
                                             .arg(QLatin1String(title)));
            other.detach();
        }
        s.start();
        QVERIFY(s.dm().TblSerien->isEmpty());
        CloseCounter closes(*s.dm().DatabaseVuzure);
        s.dialogs.onOptions = [&] { writeSettingsPath(s.db(), newPath); };
        TExtrasCommands(s.context()).ShowOptions();
        QCOMPARE(s.dialogs.count(QStringLiteral("ShowProgOptionenFromDll")), 1);
        QVERIFY(closes.closed >= 1);
        QVERIFY(s.errors.messages.isEmpty());
        QCOMPARE(s.dm().SkarbSQLConnection->param(QStringLiteral("Database")), newPath);
        QCOMPARE(s.dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Asterix"));
        // The page's row count is counted anew and the owner shown.
        QCOMPARE(s.host.calls, (QStringList{QStringLiteral("ApplyDisplaySettings"), QStringLiteral("ShowRecordCount 2 -1"),
                                            QStringLiteral("UpdateOwnerLabel")}));
        QVERIFY(!ProgIniFile());
    }

    void pickListsRefreshTheTables()
    {
        CommandsSession s;
        s.start();
        SoundOn = true;
        s.db().insertSeries(QStringLiteral("0001"), QStringLiteral("Asterix"), DataModuleFixture::date(1968, 1, 1));
        QVERIFY(s.dm().TblSerien->isEmpty());
        TExtrasCommands(s.context()).EditPickLists();
        QCOMPARE(s.dialogs.calls, QStringList{QStringLiteral("ShowSkarbLookUpDialog 1 %1").arg(s.db().databasePath())});
        // The renames of the editor show in the tables.
        QCOMPARE(s.dm().TblSerien->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Asterix"));
    }

    // A pending edit that cannot be saved keeps the editor and the index choice closed.
    void failedSaveStopsPickListsAndIndexChoice()
    {
        CommandsSession s;
        s.start();
        data::Table &series = *s.dm().TblSerien;
        series.insert();
        series.fieldByName(QStringLiteral("TITEL")).setAsString(QString());
        series.setModified(true);
        int indexChoices = 0;
        QObject::connect(&s.host.nav, &ui::Navigator::afterHandle, [&](ui::NavFunction f) {
            indexChoices += f == ui::NavFunction::IndexChoice;
        });
        TExtrasCommands commands(s.context());
        commands.EditPickLists();
        commands.ChooseIndex();
        QVERIFY(s.dialogs.calls.isEmpty());
        QCOMPARE(indexChoices, 0);
        QCOMPARE(s.errors.messages.size(), 2);
        series.cancel();
    }

    void mediaPlayerIsNotProvided()
    {
        CommandsSession s;
        bool aborted = false;
        try {
            TExtrasCommands(s.context()).ShowMediaPlayer();
        } catch (const ui::SilentAbort &) {
            aborted = true;
        }
        QVERIFY(aborted);
        QCOMPARE(s.session.messages().texts(), QStringList{QStringLiteral("Funktion noch nicht implementiert.")});
    }

    void calculatorOpensOnTheMainWindow()
    {
        CommandsSession s;
        TExtrasCommands(s.context()).ShowCalculator();
        QCOMPARE(s.windows.calls, QStringList{QStringLiteral("ShowCalculator")});
    }
};

QTEST_MAIN(TestCommandsExtras)
#include "tst_CommandsExtras.moc"
