#include "views/search/SortableSelect.h"

#include <QTest>

// Sorting anew replaces only the statement's own trailing order clause.
class TestSortableSelect : public QObject {
    Q_OBJECT

private slots:
    void orderedBy_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("orderClause");
        QTest::addColumn<QString>("ordered");

        QTest::newRow("own clause replaced")
            << "select TITEL, VERLAG from serien  where titel like 'A%' order by 1" << 2
            << "select TITEL, VERLAG from serien  where titel like 'A%'" << "order by 1"
            << "select TITEL, VERLAG from serien  where titel like 'A%' order by 2";
        QTest::newRow("clause appended when missing")
            << "select TITEL, VERLAG from serien" << 1 << "select TITEL, VERLAG from serien" << ""
            << "select TITEL, VERLAG from serien order by 1";
        // Cutting before the first lower-case "order" would leave "titel = 'B".
        QTest::newRow("order inside a literal")
            << "select TITEL, VERLAG from serien where titel = 'Border' order by 1" << 2
            << "select TITEL, VERLAG from serien where titel = 'Border'" << "order by 1"
            << "select TITEL, VERLAG from serien where titel = 'Border' order by 2";
        QTest::newRow("literal only, no clause")
            << "select TITEL from serien where titel = 'x order by y'" << 1
            << "select TITEL from serien where titel = 'x order by y'" << ""
            << "select TITEL from serien where titel = 'x order by y' order by 1";
        QTest::newRow("upper-case clause")
            << "SELECT TITEL, VERLAG FROM SERIEN ORDER BY TITEL" << 2 << "SELECT TITEL, VERLAG FROM SERIEN"
            << "ORDER BY TITEL" << "SELECT TITEL, VERLAG FROM SERIEN order by 2";
        QTest::newRow("order of a sub-select stays")
            << "select TITEL from serien where von = (select first 1 von from serien order by von) order by 1" << 1
            << "select TITEL from serien where von = (select first 1 von from serien order by von)" << "order by 1"
            << "select TITEL from serien where von = (select first 1 von from serien order by von) order by 1";
        QTest::newRow("quoted name and comment")
            << "select \"ORDER\" from t /* order by 3 */ order   by 1\r\n" << 1 << "select \"ORDER\" from t /* order by 3 */"
            << "order   by 1" << "select \"ORDER\" from t /* order by 3 */ order by 1";
        QTest::newRow("line breaks before the clause")
            << "select TITEL from serien\r\ngroup by titel\r\norder by TITEL collate pxw_intl850" << 1
            << "select TITEL from serien\r\ngroup by titel" << "order by TITEL collate pxw_intl850"
            << "select TITEL from serien\r\ngroup by titel order by 1";
    }

    void orderedBy()
    {
        QFETCH(QString, sql);
        QFETCH(int, column);
        const SortableSelect statement(sql);
        QTEST(statement.select(), "select");
        QTEST(statement.orderClause(), "orderClause");
        QTEST(statement.orderedBy(column), "ordered");
    }
};

QTEST_GUILESS_MAIN(TestSortableSelect)
#include "tst_SortableSelect.moc"
