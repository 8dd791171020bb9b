#include "core/sql/SqlText.h"

#include <QTest>

class TestSqlText : public QObject {
    Q_OBJECT

private slots:
    void extractDBFilePath_data();
    void extractDBFilePath();
    void tableName_data();
    void tableName();
    void whereClause_data();
    void whereClause();
    void upperCollate();
    void keyFieldsAcceptCommaAndSemicolon();
};

void TestSqlText::extractDBFilePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("backslash wins over colons") << "server:C:\\db\\x.fdb" << "server:C:\\db\\";
    QTest::newRow("slash is the only delimiter") << "srv:/data/x.fdb" << "srv:/data/";
    QTest::newRow("slash ignores backslash") << "/data/a\\b.fdb" << "/data/";
    QTest::newRow("drive only") << "C:x.fdb" << "C:";
    QTest::newRow("bare name") << "x.fdb" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSqlText::extractDBFilePath()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(ExtractDBFilePath(path), folder);
}

void TestSqlText::tableName_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("table");
    QTest::newRow("plain") << "select * from hefte" << "HEFTE";
    QTest::newRow("alias and where") << "Select h.* FROM Hefte h where h.OWNER = :O" << "HEFTE";
    QTest::newRow("from in a literal") << "select 'from x' as a from serien" << "SERIEN";
    QTest::newRow("from in double quotes") << "select \"a from b\" from serien" << "SERIEN";
    QTest::newRow("from in a comment") << "select a /* from x */ from serien" << "SERIEN";
    QTest::newRow("first table of a join") << "select * from serien s, hefte h" << "SERIEN";
    QTest::newRow("no select") << "hefte" << "HEFTE";
    QTest::newRow("select without from") << "select 1" << "";
}

void TestSqlText::tableName()
{
    QFETCH(QString, sql);
    QFETCH(QString, table);
    QCOMPARE(GetSQLTableName(sql), table);
}

void TestSqlText::whereClause_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("keepOrderBy");
    QTest::addColumn<QString>("where");
    QTest::newRow("order by cut") << "select * from T where a=1 order by b" << false << "where a=1";
    QTest::newRow("order by kept") << "select * from T where a=1 order by b" << true << "where a=1 order by b";
    QTest::newRow("keyword as written") << "SELECT * FROM T WHERE A=1" << false << "WHERE A=1";
    QTest::newRow("no where, order by") << "select * from T order by b" << false << "";
    QTest::newRow("no where, order by kept") << "select * from T order by b" << true << "";
    QTest::newRow("where inside a literal")
        << "select * from T where TITEL = 'where to order by' order by B" << false
        << "where TITEL = 'where to order by'";
    QTest::newRow("where inside double quotes")
        << "select \"where\" from T order by 1" << false << "";
    QTest::newRow("order by over two lines") << "select * from T where a=1 order\r\nby b" << false << "where a=1";
    QTest::newRow("name containing order") << "select * from T where ORDERNR = 1" << false << "where ORDERNR = 1";
    QTest::newRow("rest unchanged") << "select * from T where  a = 'x''y'  group by a" << true
                                    << "where  a = 'x''y'  group by a";
}

void TestSqlText::whereClause()
{
    QFETCH(QString, sql);
    QFETCH(bool, keepOrderBy);
    QFETCH(QString, where);
    QCOMPARE(GetWhereClause(sql, keepOrderBy), where);
}

void TestSqlText::upperCollate()
{
    QCOMPARE(UpperCollateDE(QStringLiteral("H.TITEL")), QStringLiteral("UPPER(H.TITEL)"));
}

void TestSqlText::keyFieldsAcceptCommaAndSemicolon()
{
    const QStringList expected{QStringLiteral("OWNER"), QStringLiteral("TITEL"), QStringLiteral("VON")};
    QCOMPARE(SplitKeyFields(QStringLiteral("OWNER,TITEL;VON")), expected);
    QCOMPARE(SplitKeyFields(QStringLiteral(" OWNER ; TITEL ;VON;")), expected);
    QVERIFY(SplitKeyFields(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext_text.moc"
