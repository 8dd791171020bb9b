#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"

#include "platform/fb/Catalogue.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using testsupport::exec;

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFields_data();
    void keyFields();
    void fieldExists();
    void counts();
    void varcharGrowsButNeverShrinks();
    void varcharErrors();
    void generators();
    void selectFieldList();
    void expandSelectStar();

private:
    int varcharLength(const QString &table, const QString &field);

    testsupport::TempFolder m_folder;
    fb::Attachment m_db;
};

void TestCatalogue::initTestCase()
{
    m_db = testsupport::createEmbedded(m_folder.path(QStringLiteral("catalogue.fdb")));
    exec(m_db, QStringLiteral("CREATE TABLE T_PK (A INTEGER NOT NULL, B INTEGER NOT NULL, C INTEGER, D INTEGER, "
                              "E INTEGER, PRIMARY KEY (A, B))"));
    exec(m_db, QStringLiteral("CREATE UNIQUE INDEX T_PK_CDE ON T_PK (C, D, E)"));
    exec(m_db, QStringLiteral("CREATE TABLE T_UNIQUE (X INTEGER, Y INTEGER, Z INTEGER)"));
    exec(m_db, QStringLiteral("CREATE UNIQUE INDEX T_UNIQUE_X ON T_UNIQUE (X)"));
    exec(m_db, QStringLiteral("CREATE UNIQUE INDEX T_UNIQUE_ZY ON T_UNIQUE (Z, Y)"));
    exec(m_db, QStringLiteral("CREATE TABLE T_SINGLE (X INTEGER NOT NULL PRIMARY KEY, Y INTEGER)"));
    exec(m_db, QStringLiteral("CREATE TABLE T_NONE (X INTEGER, Y VARCHAR(10))"));
    exec(m_db, QStringLiteral("CREATE INDEX T_NONE_X ON T_NONE (X)"));
    exec(m_db, QStringLiteral("CREATE TABLE SERIEN (OWNER CHAR(4) NOT NULL, TITEL VARCHAR(30) NOT NULL, "
                              "VERLAG VARCHAR(30), BILD BLOB SUB_TYPE 0, PREIS DOUBLE PRECISION)"));
    exec(m_db, QStringLiteral("CREATE UNIQUE INDEX SERIEN_KEY ON SERIEN (OWNER, TITEL, VERLAG)"));
    for (int i = 1; i <= 5; ++i)
        exec(m_db, QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, VERLAG) VALUES ('000%1', 'Titel %2', 'V')")
                       .arg(i % 2 + 1).arg(i));
    exec(m_db, QStringLiteral("CREATE PROCEDURE STATISTIK RETURNS (ANZAHL INTEGER, BILDER INTEGER) AS "
                              "BEGIN ANZAHL = 1; BILDER = 2; SUSPEND; END"));
}

void TestCatalogue::keyFields_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("usePrimaryKey");
    QTest::addColumn<QString>("keys");
    QTest::newRow("primary key") << "t_pk" << true << "A;B";
    QTest::newRow("most segments instead of the primary key") << "T_PK" << false << "C;D;E";
    QTest::newRow("no primary key: most segments") << "T_UNIQUE" << true << "Z;Y";
    QTest::newRow("most segments, in segment order") << "T_UNIQUE" << false << "Z;Y";
    QTest::newRow("one segment") << "T_SINGLE" << true << "X";
    QTest::newRow("no unique index") << "T_NONE" << false << "";
    QTest::newRow("no such table") << "T_MISSING" << true << "";
}

void TestCatalogue::keyFields()
{
    QFETCH(QString, table);
    QFETCH(bool, usePrimaryKey);
    QFETCH(QString, keys);
    QCOMPARE(GetPrimaryKeyFields(m_db, table, usePrimaryKey), keys);
    if (!usePrimaryKey)
        QCOMPARE(GetTableKeyFields(m_db, table), keys);
    QCOMPARE(GetTableKeyFields(m_db, QStringLiteral(" ")), QString());
}

void TestCatalogue::fieldExists()
{
    QVERIFY(FieldExists(m_db, QStringLiteral("serien"), QStringLiteral("Titel")));
    QVERIFY(!FieldExists(m_db, QStringLiteral("SERIEN"), QStringLiteral("TIT")));
    QVERIFY(!FieldExists(m_db, QStringLiteral("T_MISSING"), QStringLiteral("TITEL")));
}

void TestCatalogue::counts()
{
    QCOMPARE(CountTableRecords(m_db, QStringLiteral("serien")), 5);
    QCOMPARE(CountRecords(m_db, QStringLiteral("SERIEN"), QStringLiteral("where OWNER = '0002'")), 3);
    QCOMPARE(CountTableRecords(m_db, QStringLiteral("T_NONE")), 0);
    QVERIFY_THROWS_EXCEPTION(fb::Error, CountTableRecords(m_db, QStringLiteral("SERIEN; DELETE FROM SERIEN")));

    // Inside a running transaction the count sees its own changes.
    fb::Transaction tr(m_db);
    fb::Statement(m_db, tr, QStringLiteral("INSERT INTO T_NONE (X) VALUES (1)")).execute();
    QCOMPARE(CountTableRecords(m_db, QStringLiteral("T_NONE"), &tr), 1);
    tr.rollback();
}

int TestCatalogue::varcharLength(const QString &table, const QString &field)
{
    for (const fb::ColumnDefinition &c : fb::catalogue::tableColumns(m_db, table)) {
        if (c.name == field)
            return c.length;
    }
    return -1;
}

void TestCatalogue::varcharGrowsButNeverShrinks()
{
    QVERIFY(SetVarcharLength(m_db, QStringLiteral("serien"), QStringLiteral("verlag"), 40));
    QCOMPARE(varcharLength(QStringLiteral("SERIEN"), QStringLiteral("VERLAG")), 40);
    QVERIFY(SetVarcharLength(m_db, QStringLiteral("SERIEN"), QStringLiteral("VERLAG"), 20));
    QCOMPARE(varcharLength(QStringLiteral("SERIEN"), QStringLiteral("VERLAG")), 40);
    QCOMPARE(CountRecords(m_db, QStringLiteral("SERIEN"), QStringLiteral("where VERLAG = 'V'")), 5);
    // The indexed key column keeps its index working after the change.
    QVERIFY(SetVarcharLength(m_db, QStringLiteral("SERIEN"), QStringLiteral("TITEL"), 60));
    QCOMPARE(GetTableKeyFields(m_db, QStringLiteral("SERIEN")), QStringLiteral("OWNER;TITEL;VERLAG"));
}

void TestCatalogue::varcharErrors()
{
    try {
        SetVarcharLength(m_db, QStringLiteral("SERIEN"), QStringLiteral("Nichtda"), 40);
        QFAIL("no error for a missing field");
    } catch (const fb::Error &e) {
        QCOMPARE(e.message(), QStringLiteral("Das Feld 'Nichtda' wurde nicht gefunden"));
    }
    QVERIFY_THROWS_EXCEPTION(fb::Error, SetVarcharLength(m_db, QStringLiteral("SERIEN"), QStringLiteral("OWNER"), 8));
}

void TestCatalogue::generators()
{
    const QString name = QStringLiteral("GENKATALOGPREIS");
    QVERIFY(!GeneratorExists(m_db, name));
    CreateGenerator(m_db, QStringLiteral("genkatalogpreis"), 0);
    QVERIFY(GeneratorExists(m_db, name));
    QCOMPARE(GetGeneratorValue(m_db, name), 0);
    SetGeneratorValue(m_db, name, 5);
    CreateGenerator(m_db, name, 0);
    QCOMPARE(GetGeneratorValue(m_db, name), 5);
    CreateGenerator(m_db, name, 20261227);
    QCOMPARE(GetGeneratorValue(m_db, name), 20261227);
    QVERIFY_THROWS_EXCEPTION(fb::Error, CreateGenerator(m_db, QStringLiteral("G; DROP TABLE SERIEN"), 0));
}

void TestCatalogue::selectFieldList()
{
    try {
        BuildSelectFieldList(static_cast<fb::Attachment *>(nullptr), QStringLiteral("SERIEN"));
        QFAIL("no error without a connection");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("SQLConnection not assigned."));
    }
    QCOMPARE(BuildSelectFieldList(&m_db, QStringLiteral("serien")),
             QStringLiteral("select OWNER,TITEL,VERLAG,BILD,PREIS from SERIEN"));
    QCOMPARE(BuildSelectFieldList(&m_db, QStringLiteral("T_MISSING")), QString());
}

void TestCatalogue::expandSelectStar()
{
    QCOMPARE(ExpandSelectStar(m_db, QStringLiteral("select * from serien where TITEL = 'a''b' order by OWNER"),
                              QStringLiteral("bild")),
             QStringLiteral("select OWNER,TITEL,VERLAG,PREIS from SERIEN  where TITEL = 'a''b' order by OWNER"));
    QCOMPARE(ExpandSelectStar(m_db, QStringLiteral("select * from STATISTIK"), QStringLiteral("bilder")),
             QStringLiteral("select ANZAHL from STATISTIK "));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_sqltext_catalogue.moc"
