#include "core/connection/ConnectionFactory.h"
#include "core/connection/RowCopy.h"
#include "core/dbserver/CreateDatabase.h"
#include "core/dbserver/DatabasePath.h"
#include "core/dbserver/ServerStart.h"

#include "platform/fb/Fb.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QTest>

// Creating, checking and filling databases on the Firebird server on loopback.
class TestServerPaths : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runningServerIsSeen();
    void createCheckAndCopy();

private:
    QString serverPath(const QString &file) const
    {
        return m_server.host + u':' + m_server.folder + u'/' + file;
    }

    testsupport::ServerSettings m_server;
    QString m_stamp = QString::number(QCoreApplication::applicationPid());
};

void TestServerPaths::initTestCase()
{
    const auto server = testsupport::testServer();
    if (!server)
        QSKIP("no test server (scripts/test starts one and sets HEFT_TEST_SERVER)");
    m_server = *server;
}

void TestServerPaths::runningServerIsSeen()
{
    QCOMPARE(GetConnectionProtocol(serverPath(QStringLiteral("x.fdb"))), int(ProtocolTcpIp));
    QCOMPARE(StripLocalHost(ExtractServerName(QStringLiteral("localhost:/x.fdb"))), QString());
    // The server runs, so the start leaves it alone (it only looks at the process table).
    QVERIFY(GuardianRunning());
}

void TestServerPaths::createCheckAndCopy()
{
    const QString path = serverPath(QStringLiteral("export-%1.fdb").arg(m_stamp));
    CreateIBDatabase(path, QStringLiteral("WIN1252"), QStringLiteral("SYSDBA"), m_server.password,
                     QStringLiteral("4096"), 1);
    QVERIFY(CheckIBSQLConnection(path, QStringLiteral("SYSDBA"), m_server.password, false));
    QVERIFY(!CheckIBSQLConnection(path, QStringLiteral("SYSDBA"), QStringLiteral("wrong-password"), false));

    testsupport::TempFolder folder;
    fb::Attachment local = testsupport::createEmbedded(folder.path(QStringLiteral("local.fdb")));
    fb::ConnectParams params = testsupport::embeddedParams(path);
    params.password = m_server.password;
    fb::Attachment remote = fb::Attachment::attach(params);
    for (fb::Attachment *db : {&local, &remote}) {
        testsupport::exec(*db, QStringLiteral("CREATE TABLE HELDEN (OWNER CHAR(4) NOT NULL, NAME VARCHAR(30) NOT NULL, "
                                              "SATZVERSION INTEGER)"));
        testsupport::exec(*db, QStringLiteral("CREATE UNIQUE INDEX HELDEN_OWNER_NAME ON HELDEN (OWNER, NAME)"));
    }
    fb::executeAutocommit(local, QStringLiteral("INSERT INTO HELDEN VALUES ('0001', ?, 1)"), {QStringLiteral("O'Größe €")});

    ui::ApplicationObject app(QStringLiteral("test"));
    testsupport::RecordingExceptionHandler handler;
    app.installExceptionHandler(&handler);
    QCOMPARE(CopyTableData(local, remote, QStringLiteral("select * from HELDEN"), {}, QStringLiteral("SATZVERSION"), false),
             CopyResult::Copied);
    QCOMPARE(CopyTableData(local, remote, QStringLiteral("select * from HELDEN"), {}, QStringLiteral("SATZVERSION"), false),
             CopyResult::Copied);
    QCOMPARE(CopyUpdateCount, 1);
    QVERIFY(handler.messages.isEmpty());
    {
        fb::Transaction tr(remote, fb::Transaction::ReadOnly);
        fb::Statement st(remote, tr, QStringLiteral("SELECT NAME FROM HELDEN"));
        fb::ResultSet rs = st.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toString(), QStringLiteral("O'Größe €"));
        QVERIFY(!rs.next());
    }
    remote.dropDatabase();
}

QTEST_GUILESS_MAIN(TestServerPaths)
#include "tst_dbpath_server.moc"
