#include "core/dbserver/DatabasePath.h"
#include "core/dbserver/ParamList.h"

#include <QTest>

class TestDatabasePath : public QObject {
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void stripLocalHost_data();
    void stripLocalHost();
    void unsupportedKindsRefused_data();
    void unsupportedKindsRefused();
    void serverNameParam();
};

void TestDatabasePath::kinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("server");
    QTest::newRow("server, unix path") << "srv:/data/x.fdb" << 1 << "srv";
    QTest::newRow("server, drive path") << "srv:C:\\x.fdb" << 1 << "srv";
    QTest::newRow("server, alias") << "srv:employee" << 1 << "srv";
    QTest::newRow("localhost") << "localhost:/x.fdb" << 1 << "localhost";
    QTest::newRow("local unix path") << "/data/x.fdb" << 4 << "";
    QTest::newRow("local unix path, blanks") << "  /data/x.fdb " << 4 << "";
    QTest::newRow("local drive path") << "C:\\db.fdb" << 4 << "";
    QTest::newRow("bare name") << "x.fdb" << -1 << "";
    QTest::newRow("server, relative file") << "srv:x.fdb" << -1 << "";
    QTest::newRow("named pipe") << "\\\\srv\\d\\x" << 2 << "srv";
    QTest::newRow("named pipe, server only") << "\\\\srv" << 2 << "";
    QTest::newRow("spx") << "srv@x" << 3 << "srv";
    QTest::newRow("spx with colons") << "srv@C:\\db.fdb" << 3 << "srv";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("blanks") << "   " << -1 << "";
}

void TestDatabasePath::kinds()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, server);
    QCOMPARE(GetConnectionProtocol(path), kind);
    QCOMPARE(ExtractServerName(path), server);
}

void TestDatabasePath::stripLocalHost_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("upper") << "LOCALHOST" << "";
    QTest::newRow("mixed case") << "LocalHost" << "";
    QTest::newRow("loopback") << "127.0.0.1" << "";
    QTest::newRow("other loopback address") << "127.0.0.2" << "127.0.0.2";
    QTest::newRow("longer name") << "LOCALHOST2" << "LOCALHOST2";
    QTest::newRow("server") << "srv" << "srv";
    QTest::newRow("empty") << "" << "";
}

void TestDatabasePath::stripLocalHost()
{
    QFETCH(QString, name);
    QFETCH(QString, stripped);
    QCOMPARE(StripLocalHost(name), stripped);
}

void TestDatabasePath::unsupportedKindsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kindText");
    QTest::newRow("named pipe") << "\\\\srv\\d\\x.fdb" << "NetBEUI";
    QTest::newRow("spx") << "srv@x.fdb" << "SPX";
    QTest::newRow("tcp") << "srv:/x.fdb" << "";
    QTest::newRow("local") << "/x.fdb" << "";
}

void TestDatabasePath::unsupportedKindsRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, kindText);
    if (kindText.isEmpty()) {
        QVERIFY(UnsupportedPathMessage(path).isEmpty());
        RequireSupportedDatabasePath(path);
        return;
    }
    const QString message = UnsupportedPathMessage(path);
    QVERIFY2(message.contains(kindText) && message.contains(path), qPrintable(message));
    QVERIFY_THROWS_EXCEPTION(UnsupportedDatabasePath, RequireSupportedDatabasePath(path));
}

void TestDatabasePath::serverNameParam()
{
    QStringList params{QStringLiteral("server name=/old.fdb"), QStringLiteral("USER NAME=SYSDBA")};
    QCOMPARE(GetServerNameParam(params), QStringLiteral("/old.fdb"));
    SetServerNameParam(params, QStringLiteral("srv:/new=1.fdb"));
    QCOMPARE(params, QStringList({QStringLiteral("USER NAME=SYSDBA"), QStringLiteral("SERVER NAME=srv:/new=1.fdb")}));
    QCOMPARE(GetServerNameParam(params), QStringLiteral("srv:/new=1.fdb"));
    QCOMPARE(GetServerNameParam({QStringLiteral("USER NAME=SYSDBA")}), QString());
}

QTEST_GUILESS_MAIN(TestDatabasePath)
#include "tst_dbpath_kinds.moc"
