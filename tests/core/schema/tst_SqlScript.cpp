#include "core/schema/SqlScript.h"

#include <QTest>

#include <stdexcept>

class TestSqlScript : public QObject
{
    Q_OBJECT

    static QStringList texts(const QString &script)
    {
        QStringList out;
        const SqlScript parsed = SqlScript::parse(script);
        for (const SqlScript::Statement &statement : parsed.statements())
            out.append(statement.text);
        return out;
    }

private slots:
    void splitting_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");

        QTest::newRow("plain") << "CREATE TABLE A (X INTEGER);\nCREATE TABLE B (Y INTEGER);"
                               << QStringList{"CREATE TABLE A (X INTEGER)", "CREATE TABLE B (Y INTEGER)"};
        QTest::newRow("last without terminator") << "SELECT 1 FROM RDB$DATABASE; SELECT 2 FROM RDB$DATABASE"
                                                 << QStringList{"SELECT 1 FROM RDB$DATABASE", "SELECT 2 FROM RDB$DATABASE"};
        QTest::newRow("terminators in quotes")
            << "INSERT INTO T VALUES ('a;b', \"c;d\", 'it''s;');"
            << QStringList{"INSERT INTO T VALUES ('a;b', \"c;d\", 'it''s;')"};
        QTest::newRow("terminators in comments")
            << "/* one; two */ SELECT 1 /* three; */ FROM RDB$DATABASE; -- four;\nSELECT 2 FROM RDB$DATABASE;"
            << QStringList{"SELECT 1 /* three; */ FROM RDB$DATABASE", "SELECT 2 FROM RDB$DATABASE"};
        QTest::newRow("empty statements") << ";;\n ; SELECT 1 FROM RDB$DATABASE;;"
                                          << QStringList{"SELECT 1 FROM RDB$DATABASE"};
        QTest::newRow("set term")
            << "SET TERM ^ ;\nCREATE TRIGGER T FOR X AS BEGIN NEW.A = 1; NEW.B = ';'; END^\n"
               "SET TERM ; ^\nCOMMIT;\nDROP TABLE X;"
            << QStringList{"CREATE TRIGGER T FOR X AS BEGIN NEW.A = 1; NEW.B = ';'; END", "DROP TABLE X"};
        QTest::newRow("longer terminator, any case")
            << "set term !! ;\nEXECUTE BLOCK AS BEGIN END!!\nset term ; !!\nSELECT 1 FROM RDB$DATABASE;"
            << QStringList{"EXECUTE BLOCK AS BEGIN END", "SELECT 1 FROM RDB$DATABASE"};
        QTest::newRow("isql commands dropped")
            << "SET SQL DIALECT 1;\nSET NAMES WIN1252;\nSET AUTODDL ON;\nCOMMIT WORK;\ncommit;\n"
               "SET GENERATOR G TO 15;"
            << QStringList{"SET GENERATOR G TO 15"};
        QTest::newRow("unterminated comment ends the script") << "SELECT 1 FROM RDB$DATABASE; /* open ;"
                                                              << QStringList{"SELECT 1 FROM RDB$DATABASE"};
    }

    void splitting()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(texts(script), statements);
    }

    void linesNameWhereAStatementBegins()
    {
        const SqlScript script = SqlScript::parse("/* header\n   comment */\nCREATE TABLE A (X INTEGER);\n\n"
                                                  "-- next\nCREATE TABLE B\n(Y INTEGER);");
        QCOMPARE(script.statements().size(), 2);
        QCOMPARE(script.statements().at(0).line, 3);
        QCOMPARE(script.statements().at(1).line, 6);
    }

    void refusesWhatItCannotRun_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("dialect 3") << "SET SQL DIALECT 3; SELECT 1 FROM RDB$DATABASE;";
        QTest::newRow("set term without terminator") << "SET TERM ;";
    }

    void refusesWhatItCannotRun()
    {
        QFETCH(QString, script);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SqlScript::parse(script));
    }

    void findsStatementsByTheirFirstWords()
    {
        const SqlScript script = SqlScript::parse(
            "SET TERM ^ ;\n"
            "CREATE OR ALTER TRIGGER VUZURE_UPDATE_SERIEN_OLD FOR SERIEN AS BEGIN END^\n"
            "create or alter   trigger\n  vuzure_update_serien FOR SERIEN AS BEGIN END^\n"
            "SET TERM ; ^\n");
        QCOMPARE(script.statement("CREATE OR ALTER TRIGGER VUZURE_UPDATE_SERIEN"),
                 QString("create or alter   trigger\n  vuzure_update_serien FOR SERIEN AS BEGIN END"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, script.statement("CREATE OR ALTER TRIGGER VUZURE"));
    }
};

QTEST_GUILESS_MAIN(TestSqlScript)
#include "tst_SqlScript.moc"
