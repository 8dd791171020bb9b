#include "DataModuleFixture.h"

#include "core/currency/MultiCurrency.h"
#include "core/datamodule/WaitEnd.h"
#include "platform/system/AliasStore.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

class TestDataModuleStart : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ui::ApplicationObject> m_application;
    std::unique_ptr<DataModuleFixture> m_fixture;

    static QString screenMessage()
    {
        return QStringLiteral("Dieses Programm sollte eine\rAuflösung von 1024 x 768 Pixel\rund eine Highcolor Farbpalette\rhaben.");
    }

private slots:
    void init()
    {
        m_application = std::make_unique<ui::ApplicationObject>(QStringLiteral("Heftarchiv"));
        m_fixture = std::make_unique<DataModuleFixture>();
    }

    void cleanup()
    {
        SetStartupSplash(nullptr);
        m_fixture.reset();
        m_application.reset();
    }

    void screenTest_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("starts");
        QTest::newRow("1024 x 768, 16 bit") << QSize(1024, 768) << 16 << true;
        QTest::newRow("1920 x 1080, 32 bit") << QSize(1920, 1080) << 32 << true;
        QTest::newRow("1024 x 767") << QSize(1024, 767) << 32 << false;
        QTest::newRow("1023 x 768") << QSize(1023, 768) << 32 << false;
        QTest::newRow("8 bit") << QSize(1024, 768) << 8 << false;
    }

    void screenTest()
    {
        QFETCH(QSize, size);
        QFETCH(int, depth);
        QFETCH(bool, starts);
        m_fixture->createDatabase();
        m_fixture->writeSettings(m_fixture->databasePath());
        RecordingSplash splash;
        SetStartupSplash(&splash);

        TDMSkarb module;
        module.setScreenFactsSource([=] { return ScreenFacts{size, depth}; });
        QCOMPARE(module.DMSkarbCreate(), starts);
        QCOMPARE(m_application->isTerminating(), !starts);
        if (starts) {
            QCOMPARE(splash.shown, 1);
            QVERIFY(m_fixture->messages.texts().isEmpty());
        } else {
            // The start ends before the splash shows.
            QCOMPARE(splash.shown, 0);
            QCOMPARE(m_fixture->messages.texts(), QStringList{screenMessage()});
            QVERIFY(!module.TblSerien->isActive());
        }
    }

    void tenDataSetsOpenInOrderWithOneStepEach()
    {
        m_fixture->createDatabase();
        m_fixture->writeSettings(m_fixture->databasePath());
        RecordingSplash splash;
        SetStartupSplash(&splash);
        TDMSkarb module;
        splash.setModule(&module);
        module.setScreenFactsSource([] { return ScreenFacts{QSize(1024, 768), 24}; });
        QVERIFY(module.DMSkarbCreate());

        const QStringList order = {"TblLookup",    "TblSerien", "TblHefte",    "TblGeschichten",     "QRYSuchBildInHefte",
                                   "TblKuenstler", "TblHelden", "TblZubehoer", "SDS_SearchIncTitel", "SDSLookupBeilage"};
        QCOMPARE(splash.openAtStep.size(), 10);
        for (int step = 0; step < 10; ++step)
            QCOMPARE(splash.openAtStep[step], order.mid(0, step + 1).join(u','));
        QVERIFY(!module.SDS_KHZ_Search->isActive());
        QVERIFY(module.QryBatchMoveHefte->isPrepared());
        QVERIFY(module.QryBatchMoveGeschichten->isPrepared());
        QVERIFY(!module.QryBatchMoveHefte->isActive());
        QCOMPARE(module.TblLookup->fieldByName("LOOKUPID").minValue(), 1.0);
        QCOMPARE(module.TblLookup->fieldByName("LOOKUPID").maxValue(), 9.0);
        QVERIFY(module.MultiCurrency->showAsMulti());
        QCOMPARE(module.TblZubehoer->fieldByName("BEZEICHNUNG").asString(), QStringLiteral("Keine Beilage"));
    }

    void connectionSetUpPointsBothConnectionsAtTheDatabase()
    {
        m_fixture->createDatabase();
        m_fixture->writeSettings(m_fixture->databasePath());
        sys::IniFile(m_fixture->iniPath())
            .writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("SYSDBAPASSWORD"), QStringLiteral("geheim"));
        std::unique_ptr<TDMSkarb> module = m_fixture->start();
        QVERIFY(module->TblSerien->isActive());

        QCOMPARE(AdminPassword, QStringLiteral("geheim"));
        const sys::AliasStore aliases;
        QVERIFY(aliases.aliasExists(QStringLiteral("IBVUZURE")));
        QVERIFY(aliases.aliasParams(QStringLiteral("IBVUZURE")).contains("SERVER NAME=" + m_fixture->databasePath()));
        QCOMPARE(module->DatabaseVuzure->connectParams().database, m_fixture->databasePath());
        QCOMPARE(module->DatabaseVuzure->connectParams().password, QStringLiteral("geheim"));
        QCOMPARE(module->SkarbSQLConnection->param(QStringLiteral("Database")), m_fixture->databasePath());
        QCOMPARE(module->SkarbSQLConnection->param(QStringLiteral("User_Name")), QStringLiteral("SYSDBA"));
        QCOMPARE(module->SkarbSQLConnection->param(QStringLiteral("Password")), QStringLiteral("geheim"));
        DataModuleFixture::finish(module);
    }

    void emptyPathUsesTheAlias()
    {
        m_fixture->createDatabase();
        m_fixture->writeSettings(m_fixture->databasePath());
        std::unique_ptr<TDMSkarb> first = m_fixture->start();
        DataModuleFixture::finish(first);

        // An older installation: the path only in the alias.
        sys::IniFile settings(m_fixture->iniPath());
        settings.deleteKey(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"));
        settings.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("SYSDBAPASSWORD"), QStringLiteral("geheim"));
        std::unique_ptr<TDMSkarb> module = m_fixture->start();
        QVERIFY(module->TblSerien->isActive());
        QCOMPARE(module->SkarbSQLConnection->param(QStringLiteral("Database")), m_fixture->databasePath());
        QCOMPARE(module->DatabaseVuzure->connectParams().database, m_fixture->databasePath());
        // Both connections log in with the password of the settings file.
        QCOMPARE(module->SkarbSQLConnection->param(QStringLiteral("Password")), QStringLiteral("geheim"));
        QCOMPARE(module->DatabaseVuzure->connectParams().password, QStringLiteral("geheim"));
        // Nothing is written back while the path stays the same.
        QVERIFY(sys::IniFile(m_fixture->iniPath()).readString("DATABASEPATH", "IBVUZURE").isEmpty());
        DataModuleFixture::finish(module);
    }

    void failingConnectionEndsTheStartWithItsMessage()
    {
        m_fixture->writeSettings(m_fixture->path(QStringLiteral("fehlt.fdb")));
        TDMSkarb module;
        module.setScreenFactsSource([] { return ScreenFacts{QSize(1024, 768), 32}; });
        QVERIFY(!module.DMSkarbCreate());
        QVERIFY(m_application->isTerminating());
        const QStringList texts = m_fixture->messages.texts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(QStringLiteral("fehlt.fdb")), qPrintable(texts[0]));
        for (data::DataSet *dataSet : module.startDataSets())
            QVERIFY(!dataSet->isActive());
    }

    void settingsWithoutAPathNameTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<QString>("message");
        const QString missing = QStringLiteral("In der Einstellungsdatei %1 fehlt der Pfad der Sammlung "
                                               "(Abschnitt [DATABASEPATH], Eintrag IBVUZURE).");
        QTest::newRow("empty file") << QByteArray() << false << missing;
        QTest::newRow("other sections only") << QByteArray("[PROGOPTIONEN]\r\nSOUNDON=0\r\n") << false << missing;
        QTest::newRow("empty path") << QByteArray("[DATABASEPATH]\r\nIBVUZURE=  \r\n") << false << missing;
        QTest::newRow("garbage") << QByteArray("\x00\x01\xff\xfe garbage", 13) << false << missing;
        QTest::newRow("unreadable") << QByteArray() << true
                                    << QStringLiteral("Die Einstellungsdatei %1 kann nicht gelesen werden, daher fehlt "
                                                      "der Pfad der Sammlung (Abschnitt [DATABASEPATH], Eintrag IBVUZURE).");
    }

    void settingsWithoutAPathNameTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, asFolder);
        QFETCH(QString, message);
        m_fixture->createDatabase();
        if (asFolder) {
            QVERIFY(QDir().mkpath(m_fixture->iniPath()));
        } else {
            QFile file(m_fixture->iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        TDMSkarb module;
        module.setScreenFactsSource([] { return ScreenFacts{QSize(1024, 768), 32}; });
        QVERIFY(!module.DMSkarbCreate());
        QCOMPARE(m_fixture->messages.texts(), QStringList{message.arg(m_fixture->iniPath())});
        QVERIFY(m_application->isTerminating());
    }

    void databaseOfAnotherProgramIsRefusedUntouched()
    {
        const QString path = m_fixture->path(QStringLiteral("kunden.fdb"));
        {
            fb::Attachment other = testsupport::createEmbedded(path);
            fb::executeAutocommit(other, QStringLiteral("CREATE TABLE KUNDEN (NR INTEGER)"));
        }
        m_fixture->writeSettings(path);
        TDMSkarb module;
        module.setScreenFactsSource([] { return ScreenFacts{QSize(1024, 768), 32}; });
        QVERIFY(!module.DMSkarbCreate());
        const QStringList texts = m_fixture->messages.texts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(QStringLiteral("Die Datenbank \"%1\" ist keine Sammlung von Heftarchiv").arg(path)),
                 qPrintable(texts[0]));
        module.CloseAllDataSets();
        fb::Attachment other = fb::Attachment::attach(testsupport::embeddedParams(path));
        fb::Transaction transaction(other, fb::Transaction::ReadOnly);
        fb::Statement generators(other, transaction,
                                 QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'SKARBDBVERSION'"));
        fb::ResultSet rows = generators.openCursor();
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 0);
    }

    void missingSettingsFileEndsTheStart()
    {
        m_fixture->createDatabase();
        TDMSkarb module;
        module.setScreenFactsSource([] { return ScreenFacts{QSize(1024, 768), 32}; });
        QVERIFY(!module.DMSkarbCreate());
        const QStringList texts = m_fixture->messages.texts();
        // The settings unit reports the missing file, then the upgrade cannot connect.
        QVERIFY(texts.size() >= 2);
        QCOMPARE(texts.first(), QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(m_fixture->iniPath()));
        QVERIFY2(texts.last().contains(QStringLiteral("Verbindung zur Datenbank")), qPrintable(texts.last()));
        QVERIFY(m_application->isTerminating());
    }

    void closeOpenAgainAndCloseTwice()
    {
        m_fixture->createDatabase();
        m_fixture->writeSettings(m_fixture->databasePath());
        std::unique_ptr<TDMSkarb> module = m_fixture->start();

        QVERIFY(module->CloseAllDataSets());
        for (data::DataSet *dataSet : module->startDataSets())
            QVERIFY2(!dataSet->isActive(), qPrintable(dataSet->objectName()));
        QVERIFY(!module->DatabaseVuzure->isConnected());
        QVERIFY(!module->SkarbSQLConnection->isConnected());

        // The reconnection protocol.
        module->ConnectDatabase();
        module->OpenAllDataSets();
        for (data::DataSet *dataSet : module->startDataSets())
            QVERIFY(dataSet->isActive());

        QVERIFY(module->CloseAllDataSets());
        QVERIFY(module->CloseAllDataSets());
        module->DMSkarbDestroy();
        QVERIFY(m_fixture->messages.texts().isEmpty());
        DataModuleFixture::finish(module);
    }

    void shutdownShowsTheClosingText()
    {
        m_fixture->createDatabase();
        m_fixture->writeSettings(m_fixture->databasePath());
        std::unique_ptr<TDMSkarb> module = m_fixture->start();
        module->DMSkarbDestroy();
        QVERIFY(FrmWaitEnd());
        QCOMPARE(FrmWaitEnd()->LabelInfoTxt->text(), QStringLiteral("Bitte warten Sie während die Heftarchiv beendet wird"));
        QVERIFY(!module->TblSerien->isActive());
        QVERIFY(!module->QryBatchMoveHefte->isPrepared());
        DataModuleFixture::finish(module);
    }

    void refreshAllDataSetsReadsNewRows()
    {
        m_fixture->createDatabase();
        m_fixture->writeSettings(m_fixture->databasePath());
        std::unique_ptr<TDMSkarb> module = m_fixture->start();
        QVERIFY(module->TblSerien->isEmpty());
        m_fixture->insertSeries("0001", "Neu", DataModuleFixture::date(1990, 1, 1));
        module->RefreshAllDataSets();
        QCOMPARE(module->TblSerien->fieldByName("TITEL").asString(), QStringLiteral("Neu"));
        QCOMPARE(module->SDS_SearchIncTitel->recordCount(), 1);
        DataModuleFixture::finish(module);
    }
};

QTEST_MAIN(TestDataModuleStart)
#include "tst_DataModuleStart.moc"
