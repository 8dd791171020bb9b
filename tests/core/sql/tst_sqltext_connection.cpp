#include "core/sql/DataSetHelpers.h"
#include "core/sql/SqlMetadata.h"
#include "core/sql/SqlTransaction.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/data/Query.h"
#include "platform/fb/Error.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

class TestSqlConnectionHelpers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void openRules();
    void withoutConnection();
    void startTransactionCommitsTheRunningOne();
    void failedCommitIsShownRolledBackAndRaised();
    void varcharInsideTheTransaction();
    void countDataSetRecords();
    void emptyDataSets();
    void quotedFieldTypes_data();
    void quotedFieldTypes();
    void stateTexts();

private:
    int rows(const QString &where);

    testsupport::TempFolder m_folder;
    data::Connection m_connection;
    ui::ApplicationObject m_app{QStringLiteral("test")};
    testsupport::RecordingExceptionHandler m_handler;
};

void TestSqlConnectionHelpers::initTestCase()
{
    const QString path = m_folder.path(QStringLiteral("helpers.fdb"));
    {
        fb::Attachment db = testsupport::createEmbedded(path);
        testsupport::exec(db, QStringLiteral("CREATE TABLE HEFTE (OWNER CHAR(4) NOT NULL, HEFTNR SMALLINT NOT NULL, "
                                             "NRBEZ VARCHAR(8))"));
        testsupport::exec(db, QStringLiteral("CREATE UNIQUE INDEX HEFTE_KEY ON HEFTE (OWNER, HEFTNR)"));
        for (int nr = 1; nr <= 6; ++nr)
            testsupport::exec(db, QStringLiteral("INSERT INTO HEFTE VALUES ('000%1', %2, 'x')").arg(nr % 2 + 1).arg(nr));
        testsupport::exec(db, QStringLiteral("CREATE GENERATOR SKARBDBVERSION"));
        // A commit fails while the transaction asks for it.
        testsupport::exec(db, QStringLiteral("CREATE EXCEPTION COMMIT_REFUSED 'Commit abgelehnt'"));
        testsupport::exec(db, QStringLiteral(
            "CREATE TRIGGER REFUSE_COMMIT ON TRANSACTION COMMIT AS BEGIN "
            "IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'REFUSE') = '1') THEN EXCEPTION COMMIT_REFUSED; END"));
    }
    m_connection.setConnectParams(testsupport::embeddedParams(path));
    m_app.installExceptionHandler(&m_handler);
}

void TestSqlConnectionHelpers::init()
{
    m_handler.messages.clear();
    if (m_connection.inTransaction())
        m_connection.rollback();
    m_connection.close();
}

int TestSqlConnectionHelpers::rows(const QString &where)
{
    return CountRecords(m_connection, QStringLiteral("HEFTE"), where);
}

void TestSqlConnectionHelpers::openRules()
{
    // Tests of a field or a generator leave a closed connection closed.
    QVERIFY(FieldExists(m_connection, QStringLiteral("hefte"), QStringLiteral("nrbez")));
    QVERIFY(!m_connection.isConnected());
    QVERIFY(GeneratorExists(m_connection, QStringLiteral("skarbdbversion")));
    CreateGenerator(m_connection, QStringLiteral("SKARBDBVERSION"), 15);
    QCOMPARE(GetGeneratorValue(m_connection, QStringLiteral("SKARBDBVERSION")), 15);
    QVERIFY(!m_connection.isConnected());

    // ... and an open one open.
    m_connection.open();
    QVERIFY(!FieldExists(m_connection, QStringLiteral("HEFTE"), QStringLiteral("BILD")));
    QVERIFY(m_connection.isConnected());

    // Key fields and counts open it and leave it open.
    m_connection.close();
    QCOMPARE(GetTableKeyFields(&m_connection, QStringLiteral("HEFTE")), QStringLiteral("OWNER;HEFTNR"));
    QVERIFY(m_connection.isConnected());
    m_connection.close();
    QCOMPARE(CountTableRecords(m_connection, QStringLiteral("HEFTE")), 6);
    QVERIFY(m_connection.isConnected());
}

void TestSqlConnectionHelpers::withoutConnection()
{
    QCOMPARE(GetPrimaryKeyFields(static_cast<data::Connection *>(nullptr), QStringLiteral("HEFTE"), true), QString());
    QCOMPARE(GetTableKeyFields(static_cast<data::Connection *>(nullptr), QStringLiteral("HEFTE")), QString());
    QVERIFY_THROWS_EXCEPTION(AppError, BuildSelectFieldList(static_cast<data::Connection *>(nullptr),
                                                            QStringLiteral("HEFTE")));
    QCOMPARE(BuildSelectFieldList(&m_connection, QStringLiteral("HEFTE")),
             QStringLiteral("select OWNER,HEFTNR,NRBEZ from HEFTE"));
}

void TestSqlConnectionHelpers::startTransactionCommitsTheRunningOne()
{
    StartSQLTransaction(m_connection);
    m_connection.execute(QStringLiteral("UPDATE HEFTE SET NRBEZ = 'neu' WHERE HEFTNR = 1"));
    QCOMPARE(rows(QStringLiteral("where NRBEZ = 'neu'")), 1);
    StartSQLTransaction(m_connection);
    QVERIFY(m_connection.inTransaction());
    m_connection.rollback();
    QCOMPARE(rows(QStringLiteral("where NRBEZ = 'neu'")), 1);
    m_connection.execute(QStringLiteral("UPDATE HEFTE SET NRBEZ = 'x'"));
    QVERIFY(m_handler.messages.isEmpty());
}

void TestSqlConnectionHelpers::failedCommitIsShownRolledBackAndRaised()
{
    StartSQLTransaction(m_connection);
    m_connection.execute(QStringLiteral("UPDATE HEFTE SET NRBEZ = 'verloren'"));
    m_connection.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE X INTEGER; "
                                        "BEGIN X = RDB$SET_CONTEXT('USER_TRANSACTION', 'REFUSE', '1'); END"));
    QVERIFY_THROWS_EXCEPTION(fb::Error, StartSQLTransaction(m_connection));
    QCOMPARE(m_handler.messages.size(), 1);
    QVERIFY2(m_handler.messages.first().contains(QStringLiteral("Commit abgelehnt")), qPrintable(m_handler.messages.first()));
    QVERIFY(!m_connection.inTransaction());
    QCOMPARE(rows(QStringLiteral("where NRBEZ = 'verloren'")), 0);
}

void TestSqlConnectionHelpers::varcharInsideTheTransaction()
{
    StartSQLTransaction(m_connection);
    QVERIFY(SetVarcharLength(m_connection, QStringLiteral("HEFTE"), QStringLiteral("NRBEZ"), 12));
    m_connection.commit();
    QCOMPARE(m_connection.tableInfo(QStringLiteral("HEFTE")).column(QStringLiteral("NRBEZ"))->length, 12);
}

void TestSqlConnectionHelpers::countDataSetRecords()
{
    data::Query query;
    query.setConnection(&m_connection);
    query.setSql(QStringLiteral("select * from Hefte where OWNER = '0002' order by HEFTNR"));
    QCOMPARE(GetDataSetTableName(query), QStringLiteral("HEFTE"));
    QCOMPARE(CountDataSetRecords(query), 3);
    query.setSql(QStringLiteral("select * from HEFTE order by HEFTNR"));
    QCOMPARE(CountDataSetRecords(query), 6);

    data::MemDataSet memory;
    QCOMPARE(CountDataSetRecords(memory), -1);
}

void TestSqlConnectionHelpers::emptyDataSets()
{
    data::Query query;
    QVERIFY(IsDataSetEmpty(nullptr));
    QVERIFY(IsQueryEmpty(&query));
    query.setConnection(&m_connection);
    query.setSql(QStringLiteral("select * from HEFTE where HEFTNR > 100"));
    query.open();
    QVERIFY(IsQueryEmpty(&query));
    query.close();
    query.setSql(QStringLiteral("select * from HEFTE"));
    query.open();
    QVERIFY(!IsDataSetEmpty(&query));
}

void TestSqlConnectionHelpers::quotedFieldTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("string") << int(data::FieldType::String) << true;
    QTest::newRow("date-time") << int(data::FieldType::DateTime) << true;
    QTest::newRow("fixed char") << int(data::FieldType::FixedChar) << false;
    QTest::newRow("memo") << int(data::FieldType::Memo) << false;
    QTest::newRow("integer") << int(data::FieldType::Integer) << false;
    QTest::newRow("float") << int(data::FieldType::Float) << false;
}

void TestSqlConnectionHelpers::quotedFieldTypes()
{
    QFETCH(int, type);
    QFETCH(bool, quoted);
    QCOMPARE(IsQuotedFieldType(*data::Field::create(QStringLiteral("F"), data::FieldType(type), 10)), quoted);
}

void TestSqlConnectionHelpers::stateTexts()
{
    data::MemDataSet memory;
    memory.addFieldDef(QStringLiteral("NAME"), data::FieldType::String, 10);
    data::DataSource source(&memory);
    QCOMPARE(GetDataSourceStateText(nullptr), QStringLiteral("geschlossen"));
    QCOMPARE(GetDataSourceStateText(&source), QStringLiteral("geschlossen"));
    memory.open();
    QCOMPARE(GetDataSourceStateText(&source), QStringLiteral("ansehen"));
    memory.insert();
    QCOMPARE(GetDataSourceStateText(&source), QStringLiteral("Datensatz einfügen"));
    memory.fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Fix"));
    memory.post();
    memory.edit();
    QCOMPARE(GetDataSourceStateText(&source), QStringLiteral("Datensatz bearbeiten"));
    memory.cancel();
}

QTEST_GUILESS_MAIN(TestSqlConnectionHelpers)
#include "tst_sqltext_connection.moc"
