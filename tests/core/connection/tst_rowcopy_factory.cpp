#include "core/connection/ConnectionFactory.h"
#include "core/connection/RowCopy.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/SilentAbort.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

class TestConnectionFactory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fixedParameterSet();
    void unsupportedPathGivesNoConnection_data();
    void unsupportedPathGivesNoConnection();
    void repoint_data();
    void repoint();
    void connectedConnectionIsNotRepointed();
    void check_data();
    void check();
    void copyBetweenConnections();
    void copyWithUnreachableSource();

private:
    testsupport::TempFolder m_folder;
    QString m_path;
    std::unique_ptr<ui::ApplicationObject> m_app;
    testsupport::RecordingExceptionHandler m_handler;
};

void TestConnectionFactory::initTestCase()
{
    m_path = m_folder.path(QStringLiteral("Skarb.fdb"));
    fb::Attachment db = testsupport::createEmbedded(m_path);
    testsupport::exec(db, QStringLiteral("CREATE TABLE HELDEN (OWNER CHAR(4) NOT NULL, NAME VARCHAR(30) NOT NULL)"));
    testsupport::exec(db, QStringLiteral("CREATE UNIQUE INDEX HELDEN_OWNER_NAME ON HELDEN (OWNER, NAME)"));
    testsupport::exec(db, QStringLiteral("INSERT INTO HELDEN VALUES ('0001', 'Fix')"));
    testsupport::exec(db, QStringLiteral("INSERT INTO HELDEN VALUES ('0001', 'Foxi')"));
    m_app = std::make_unique<ui::ApplicationObject>(QStringLiteral("test"));
    m_app->installExceptionHandler(&m_handler);
}

void TestConnectionFactory::init()
{
    m_handler.messages.clear();
}

void TestConnectionFactory::fixedParameterSet()
{
    const auto connection = CreateIBSQLConnection(m_path, QStringLiteral("SYSDBA"), QStringLiteral("plumbvine"),
                                                  QStringLiteral("SRCIBSQLConnection"), true);
    QVERIFY(connection);
    QVERIFY(!connection->isConnected());
    QCOMPARE(connection->connectionName(), QStringLiteral("SRCIBSQLConnection"));
    const QMap<QString, QString> expected{
        {QStringLiteral("BlobSize"), QStringLiteral("-1")},
        {QStringLiteral("CommitRetain"), QStringLiteral("False")},
        {QStringLiteral("Database"), m_path},
        {QStringLiteral("LocaleCode"), QStringLiteral("1031")},
        {QStringLiteral("Password"), QStringLiteral("plumbvine")},
        {QStringLiteral("User_Name"), QStringLiteral("SYSDBA")},
        {QStringLiteral("ServerCharSet"), QStringLiteral("WIN1252")},
        {QStringLiteral("SQLDialect"), QStringLiteral("1")},
        {QStringLiteral("Interbase TransIsolation"), QStringLiteral("ReadCommited")},
        {QStringLiteral("WaitOnLocks"), QStringLiteral("True")},
        {QStringLiteral("Trim Char"), QStringLiteral("False")},
    };
    QCOMPARE(connection->params(), expected);
    QCOMPARE(connection->connectParams().database, m_path);
    QCOMPARE(connection->connectParams().dialect, 1);
    QVERIFY(m_handler.messages.isEmpty());
}

void TestConnectionFactory::unsupportedPathGivesNoConnection_data()
{
    QTest::addColumn<bool>("showErrors");
    QTest::newRow("shown") << true;
    QTest::newRow("quiet") << false;
}

void TestConnectionFactory::unsupportedPathGivesNoConnection()
{
    QFETCH(bool, showErrors);
    QVERIFY(!CreateIBSQLConnection(QStringLiteral("\\\\srv\\data\\Skarb.fdb"), QStringLiteral("SYSDBA"),
                                   QStringLiteral("x"), QStringLiteral("TEMPIBSQLConnection"), showErrors));
    QCOMPARE(m_handler.messages.size(), showErrors ? 1 : 0);
    QVERIFY(!CheckIBSQLConnection(QStringLiteral("srv@Skarb.fdb"), QStringLiteral("SYSDBA"), QStringLiteral("x"),
                                  showErrors));
    QCOMPARE(m_handler.messages.size(), showErrors ? 2 : 0);
}

void TestConnectionFactory::repoint_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("changed");
    QTest::newRow("same") << "/data/Skarb.fdb" << "SYSDBA" << "Geheim" << false;
    QTest::newRow("user in other case") << "/data/Skarb.fdb" << "sysdba" << "Geheim" << false;
    QTest::newRow("path in other case is another file") << "/data/skarb.fdb" << "SYSDBA" << "Geheim" << true;
    QTest::newRow("password in other case") << "/data/Skarb.fdb" << "SYSDBA" << "geheim" << true;
    QTest::newRow("other path") << "srv:/data/Skarb.fdb" << "SYSDBA" << "Geheim" << true;
}

void TestConnectionFactory::repoint()
{
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, changed);
    data::SqlConnection connection;
    connection.setParam(QStringLiteral("Database"), QStringLiteral("/data/Skarb.fdb"));
    connection.setParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
    connection.setParam(QStringLiteral("Password"), QStringLiteral("Geheim"));
    connection.setParam(QStringLiteral("RoleName"), QStringLiteral("RoleName"));
    SetSQLConnectionParams(connection, database, user, password);
    QCOMPARE(connection.param(QStringLiteral("Database")), changed ? database : QStringLiteral("/data/Skarb.fdb"));
    QCOMPARE(connection.param(QStringLiteral("Password")), changed ? password : QStringLiteral("Geheim"));
    QCOMPARE(connection.param(QStringLiteral("RoleName")), QStringLiteral("RoleName"));
    QCOMPARE(connection.connectParams().database, connection.param(QStringLiteral("Database")));
}

void TestConnectionFactory::connectedConnectionIsNotRepointed()
{
    const auto connection = CreateIBSQLConnection(m_path, QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword,
                                                  QStringLiteral("TEMPIBSQLConnection"), true);
    connection->setComponentName(QStringLiteral("SkarbSQLConnection"));
    connection->open();
    SetSQLConnectionParams(*connection, m_path, QStringLiteral("sysdba"), testsupport::kEmbeddedPassword);
    QVERIFY(connection->isConnected());
    try {
        SetSQLConnectionParams(*connection, m_path + QStringLiteral(".neu"), QStringLiteral("SYSDBA"),
                               testsupport::kEmbeddedPassword);
        QFAIL("a connected connection was re-pointed");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("SqlConnection [SkarbSQLConnection] just connected."));
    }
    QCOMPARE(connection->param(QStringLiteral("Database")), m_path);
    QVERIFY(connection->isConnected());
}

void TestConnectionFactory::check_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("showErrors");
    QTest::addColumn<bool>("ok");
    QTest::newRow("existing") << "Skarb.fdb" << true << true;
    QTest::newRow("missing, shown") << "fehlt.fdb" << true << false;
    QTest::newRow("missing, quiet") << "fehlt.fdb" << false << false;
}

void TestConnectionFactory::check()
{
    QFETCH(QString, file);
    QFETCH(bool, showErrors);
    QFETCH(bool, ok);
    QCOMPARE(CheckIBSQLConnection(m_folder.path(file), QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword,
                                  showErrors),
             ok);
    QCOMPARE(m_handler.messages.size(), !ok && showErrors ? 1 : 0);
}

void TestConnectionFactory::copyBetweenConnections()
{
    const QString exportPath = m_folder.path(QStringLiteral("export.fdb"));
    {
        fb::Attachment db = testsupport::createEmbedded(exportPath);
        testsupport::exec(db, QStringLiteral("CREATE TABLE HELDEN (OWNER CHAR(4) NOT NULL, NAME VARCHAR(30) NOT NULL)"));
    }
    const auto source = CreateIBSQLConnection(m_path, QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword,
                                              QStringLiteral("SRCIBSQLConnection"), true);
    const auto destination = CreateIBSQLConnection(exportPath, QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword,
                                                   QStringLiteral("DESTIBSQLConnection"), true);
    QCOMPARE(CopyTableData(*source, *destination, QStringLiteral("select * from HELDEN"), {}, QString(), false),
             CopyResult::Copied);
    QCOMPARE(CopyInsertCount, 2);
    QVERIFY(source->isConnected());
    QVERIFY(destination->isConnected());
    QCOMPARE(CopyTableData(*source, *destination, QStringLiteral("select * from HELDEN"), {}, QString(), false),
             CopyResult::Copied);
    QCOMPARE(CopyUpdateCount, 2);
}

void TestConnectionFactory::copyWithUnreachableSource()
{
    const auto source = CreateIBSQLConnection(m_folder.path(QStringLiteral("fehlt.fdb")), QStringLiteral("SYSDBA"),
                                              testsupport::kEmbeddedPassword, QStringLiteral("SRCIBSQLConnection"), true);
    const auto destination = CreateIBSQLConnection(m_path, QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword,
                                                   QStringLiteral("DESTIBSQLConnection"), true);
    QVERIFY_THROWS_EXCEPTION(ui::SilentAbort, CopyTableData(*source, *destination, QStringLiteral("select * from HELDEN"),
                                                            {}, QString(), false));
    QCOMPARE(m_handler.messages.size(), 1);
}

QTEST_GUILESS_MAIN(TestConnectionFactory)
#include "tst_rowcopy_factory.moc"
