#include "core/dbserver/BdeDatabase.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

class TestBdeDatabase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordKeepsTheConnectionState_data();
    void passwordKeepsTheConnectionState();
    void openServerName();
    void queryBaseTable();

private:
    testsupport::TempFolder m_folder;
    QString m_path;
};

void TestBdeDatabase::initTestCase()
{
    m_path = m_folder.path(QStringLiteral("Skarb.fdb"));
    fb::Attachment db = testsupport::createEmbedded(m_path);
    testsupport::exec(db, QStringLiteral("CREATE TABLE SERIEN (TITEL VARCHAR(60))"));
}

void TestBdeDatabase::passwordKeepsTheConnectionState_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("closed") << false;
}

void TestBdeDatabase::passwordKeepsTheConnectionState()
{
    QFETCH(bool, connected);
    data::Database database;
    database.setConnectParams(testsupport::embeddedParams(m_path));
    if (connected)
        database.open();
    SetBdeDatabasePassword(database, QStringLiteral("ne'u"));
    QCOMPARE(database.connectParams().password, QStringLiteral("ne'u"));
    QCOMPARE(database.connectParams().database, m_path);
    QCOMPARE(database.isConnected(), connected);
}

void TestBdeDatabase::openServerName()
{
    data::Database database;
    database.setConnectParams(testsupport::embeddedParams(m_path));
    QCOMPARE(GetDBOpenServerName(database), QString());
    database.open();
    QCOMPARE(GetDBOpenServerName(database), m_path);
}

void TestBdeDatabase::queryBaseTable()
{
    data::Query query;
    query.setSql(QStringLiteral("select s.* from Serien s where s.TITEL = 'from x' order by 1"));
    QCOMPARE(GetQueryBaseTableName(query), QStringLiteral("SERIEN"));
}

QTEST_GUILESS_MAIN(TestBdeDatabase)
#include "tst_dbpath_database.moc"
