#include "core/sql/StatementBuilders.h"

#include "platform/fb/Catalogue.h"
#include "platform/fb/Error.h"

#include <QTest>

class TestStatementBuilders : public QObject {
    Q_OBJECT

private slots:
    void insert();
    void insertWithoutFields();
    void keyWhere_data();
    void keyWhere();
    void keyWhereNullSafe();
    void update();
    void selectFieldList();
    void namesAreChecked_data();
    void namesAreChecked();
    void expandSelectStar_data();
    void expandSelectStar();
    void extraSelectItems();
};

void TestStatementBuilders::insert()
{
    QCOMPARE(BuildInsertSQL(QStringLiteral("hefte"), {QStringLiteral("A"), QStringLiteral("B")}),
             QStringLiteral("Insert into HEFTE (\r\nA,\r\nB)\r\nvalues (\r\n:A,\r\n:B)\r\n"));
    QCOMPARE(BuildInsertSQL(QStringLiteral("HEFTE"), {QStringLiteral("A")}),
             QStringLiteral("Insert into HEFTE (\r\nA)\r\nvalues (\r\n:A)\r\n"));
}

void TestStatementBuilders::insertWithoutFields()
{
    QCOMPARE(BuildInsertSQL(QStringLiteral("HEFTE"), {}), QStringLiteral("Insert into HEFTE (\r\nvalues (\r\n"));
}

void TestStatementBuilders::keyWhere_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("where");
    const QString two = QStringLiteral("where\r\n OWNER =:OWNER\r\n and TITEL =:TITEL\r\n");
    QTest::newRow("semicolons") << "OWNER;TITEL" << two;
    QTest::newRow("commas") << "OWNER,TITEL" << two;
    QTest::newRow("blanks trimmed") << "OWNER ; TITEL" << two;
    QTest::newRow("single") << "OWNER" << "where\r\n OWNER =:OWNER";
    QTest::newRow("empty") << "" << "where [No Prim or Unique Index]";
    QTest::newRow("three")
        << "OWNER;TITEL;VON"
        << "where\r\n OWNER =:OWNER\r\n and TITEL =:TITEL\r\n and VON =:VON\r\n";
}

void TestStatementBuilders::keyWhere()
{
    QFETCH(QString, keys);
    QFETCH(QString, where);
    QCOMPARE(BuildKeyWhereSQL(keys), where);
}

void TestStatementBuilders::keyWhereNullSafe()
{
    QCOMPARE(BuildKeyWhereSQL(QStringLiteral("OWNER,AUSGABE"), KeyMatch::NullSafe),
             QStringLiteral("where\r\n OWNER IS NOT DISTINCT FROM :OWNER\r\n and AUSGABE IS NOT DISTINCT FROM :AUSGABE\r\n"));
}

void TestStatementBuilders::update()
{
    QCOMPARE(BuildUpdateSQL(QStringLiteral("serien"), QStringLiteral("OWNER;TITEL"),
                            {QStringLiteral("OWNER"), QStringLiteral("TITEL"), QStringLiteral("BILD")}),
             QStringLiteral("update SERIEN\r\nSet\r\nOWNER =:OWNER,\r\nTITEL =:TITEL,\r\nBILD =:BILD\r\n"
                            "where\r\n OWNER =:OWNER\r\n and TITEL =:TITEL\r\n\r\n"));
    QCOMPARE(BuildUpdateSQL(QStringLiteral("T"), QStringLiteral("K"), {QStringLiteral("K")}),
             QStringLiteral("update T\r\nSet\r\nK =:K\r\nwhere\r\n K =:K\r\n"));
}

void TestStatementBuilders::selectFieldList()
{
    QCOMPARE(BuildSelectFieldList(QStringLiteral("hefte"), {QStringLiteral("owner"), QStringLiteral("HEFTNR")}),
             QStringLiteral("select OWNER,HEFTNR from HEFTE"));
    QCOMPARE(BuildSelectFieldList(QStringLiteral("HEFTE"), {}), QString());
}

void TestStatementBuilders::namesAreChecked_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::newRow("quote in a field") << "HEFTE" << "A'B";
    QTest::newRow("statement in a table") << "HEFTE; DROP TABLE X" << "A";
    QTest::newRow("leading digit") << "HEFTE" << "1A";
    QTest::newRow("empty field") << "HEFTE" << "";
}

void TestStatementBuilders::namesAreChecked()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QVERIFY_THROWS_EXCEPTION(fb::Error, BuildInsertSQL(table, {field}));
    QVERIFY_THROWS_EXCEPTION(fb::Error, BuildUpdateSQL(table, QStringLiteral("K"), {field}));
    BuildInsertSQL(QStringLiteral("rdb$x_1"), {QStringLiteral("a$1")});
}

void TestStatementBuilders::expandSelectStar_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("exclusions");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("tail kept as written")
        << "select * from SERIEN where TITEL = 'Fix und Foxi' order by OWNER" << "bild"
        << "select OWNER,TITEL,VON,BESONDERHEITEN from SERIEN  where TITEL = 'Fix und Foxi' order by OWNER";
    QTest::newRow("exclusions by substring, any case")
        << "select * from serien" << "bild;besonderheiten;Querverweise;beschreibungen"
        << "select OWNER,TITEL,VON from SERIEN ";
    QTest::newRow("no star unchanged") << "select a from Serien where x = 'y'" << "" << "select a from Serien where x = 'y'";
    QTest::newRow("no select unchanged") << "Serien *" << "" << "Serien *";
    QTest::newRow("star in a string only is still expanded")
        << "select * from serien where TITEL like '*'" << ""
        << "select OWNER,TITEL,VON,BILD,BI,ILD,BESONDERHEITEN from SERIEN  where TITEL like '*'";
}

void TestStatementBuilders::expandSelectStar()
{
    QFETCH(QString, sql);
    QFETCH(QString, exclusions);
    QFETCH(QString, expanded);
    const QStringList columns{QStringLiteral("OWNER"), QStringLiteral("TITEL"), QStringLiteral("VON"),
                              QStringLiteral("BILD"), QStringLiteral("BI"), QStringLiteral("ILD"),
                              QStringLiteral("BESONDERHEITEN")};
    QCOMPARE(ExpandSelectStar(sql, exclusions, columns), expanded);
}

void TestStatementBuilders::extraSelectItems()
{
    const QString sql = QStringLiteral("select s.*, h.TITEL, h.HEFTNR from SERIEN s");
    QCOMPARE(CollectExtraSelectItems(sql), QStringList({QStringLiteral("h.TITEL"), QStringLiteral("h.HEFTNR")}));
    QCOMPARE(ExpandSelectStar(sql, QString(), {QStringLiteral("OWNER"), QStringLiteral("TITEL")}),
             QStringLiteral("select OWNER,h.TITEL from SERIEN  s"));
}

QTEST_GUILESS_MAIN(TestStatementBuilders)
#include "tst_sqltext_builders.moc"
