// The set-up's tool that creates the collection database of a new installation.

#include "SchemaTestSupport.h"

#include "platform/system/IniFile.h"
#include "tests/support/TestDatabase.h"

#include <QFile>

#include <QProcess>
#include <QTest>

class TestCreateDbTool : public QObject
{
    Q_OBJECT

    testsupport::TempFolder m_folder;

    static int runTool(const QStringList &arguments, QString *output = nullptr)
    {
        QProcess tool;
        tool.start(QStringLiteral(CREATEDB_TOOL), arguments);
        if (!tool.waitForFinished(60000))
            return -1;
        if (output)
            *output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

private slots:
    void createsTheDatabaseOnceAndLeavesItThen()
    {
        const QString path = m_folder.path(QStringLiteral("data/collection.fdb"));
        QString output;
        QCOMPARE(runTool({path}, &output), 0);
        QVERIFY2(output.contains(QStringLiteral("created")), qPrintable(output));

        {
            fb::Attachment db = fb::Attachment::attach(testsupport::embeddedParams(path));
            QCOMPARE(schematest::value(db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 15);
            QCOMPARE(db.info().pageSize, 4096);
            QCOMPARE(db.info().dialect, 1);
            QCOMPARE(schematest::value(db, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").toString(),
                     QString("WIN1252"));
            schematest::run(db, "INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Funny')");
        }

        QCOMPARE(runTool({path}, &output), 0);
        QVERIFY2(output.contains(QStringLiteral("left as it is")), qPrintable(output));
        fb::Attachment db = fb::Attachment::attach(testsupport::embeddedParams(path));
        QCOMPARE(schematest::value(db, "SELECT COUNT(*) FROM SKARBLOOKUP").toInt(), 3);
    }

    void failureGivesExitCodeOne()
    {
        QString output;
        QCOMPARE(runTool({QStringLiteral("/proc/heftarchiv/collection.fdb")}, &output), 1);
        QVERIFY2(output.contains(QStringLiteral("heftarchiv-createdb:")), qPrintable(output));
    }

    void writesTheSettingsFileWhenThereIsNone()
    {
        const QString path = m_folder.path(QStringLiteral("data/settings.fdb"));
        const QString settingsFile = m_folder.path(QStringLiteral("config/Heftarchiv/skarb.INI"));
        QString output;
        QCOMPARE(runTool({QStringLiteral("--settings"), settingsFile, path}, &output), 0);
        QVERIFY2(QFile::exists(path), qPrintable(output));

        sys::IniFile settings(settingsFile);
        QVERIFY2(settings.exists(), qPrintable(output));
        QCOMPARE(settings.readString("DATABASEPATH", "IBVUZURE"), path);
        QCOMPARE(settings.readString("BESITZER", "OWNER"), QString("0001"));
        QCOMPARE(QFile::permissions(settingsFile) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());

        // The user's own settings stay as they are.
        settings.writeString("BESITZER", "OWNER", "0042");
        QCOMPARE(runTool({QStringLiteral("--settings"), settingsFile, QStringLiteral("--owner"), QStringLiteral("7"), path}), 0);
        QCOMPARE(settings.readString("BESITZER", "OWNER"), QString("0042"));
    }

    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no database") << QStringList();
        QTest::newRow("owner code with letters") << QStringList({"--owner", "abc", "x.fdb"});
        QTest::newRow("owner code too long") << QStringList({"--owner", "12345", "x.fdb"});
    }

    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(runTool(arguments), 2);
    }
};

QTEST_GUILESS_MAIN(TestCreateDbTool)
#include "tst_CreateDbTool.moc"
