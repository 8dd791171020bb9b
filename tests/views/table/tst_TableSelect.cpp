// The table view's select as parts: the thirteen sources with their tables,
// conditions and sorts, the SQL each part gives, the alternation of a title
// click, the sort arrow, the filter's condition and parameters, the count
// label and the large-result rule, and the grid layout's stored text.
#include "platform/data/MemDataSet.h"
#include "platform/fb/Error.h"
#include "views/table/FilterCriteria.h"
#include "views/table/GridLayout.h"
#include "views/table/RowCount.h"
#include "views/table/TableSelect.h"
#include "views/table/TableSources.h"

#include <QtTest>

using namespace tableview;

Q_DECLARE_METATYPE(tableview::GridColumn)

class TestTableSelect : public QObject
{
    Q_OBJECT

private slots:
    void comboIndexToTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("section");
        const QString seriesOrder = QStringLiteral(" order by TITEL, OWNER collate pxw_intl850");
        const QString issueOrder = QStringLiteral(" order by SERIENTITEL, OWNER");
        QTest::newRow("0") << 0 << "Serien" << QStringLiteral("select A,B from SERIEN") + seriesOrder << "SERIEN";
        QTest::newRow("1") << 1 << "Hefte" << QStringLiteral("select A,B from HEFTE") + issueOrder << "HEFTE";
        QTest::newRow("2") << 2 << "Geschichten" << QStringLiteral("select A,B from GESCHICHTEN") + issueOrder
                           << "GESCHICHTEN";
        QTest::newRow("3") << 3 << "Kuenstler"
                           << "select A,B from KUENSTLER order by NACHNAME, OWNER collate pxw_intl850" << "KUENSTLER";
        QTest::newRow("4") << 4 << "Zubehoer"
                           << "select A,B from ZUBEHOER order by BEZEICHNUNG, OWNER collate pxw_intl850" << "ZUBEHOER";
        QTest::newRow("5") << 5 << "Helden" << "select A,B from HELDEN order by NAME, OWNER collate pxw_intl850"
                           << "HELDEN";
        QTest::newRow("6") << 6 << "Serien ohne Bild"
                           << QStringLiteral("select A,B from SERIEN where (bild is null)") + seriesOrder << "SERIEN";
        QTest::newRow("7") << 7 << "Hefte ohne Bild"
                           << QStringLiteral("select A,B from HEFTE where (bild is null)") + issueOrder << "HEFTE";
        QTest::newRow("8") << 8 << "Künstler ohne Bild"
                           << "select A,B from KUENSTLER where (bild is null) order by NACHNAME, OWNER collate pxw_intl850"
                           << "KUENSTLER";
        QTest::newRow("9") << 9 << "Helden ohne Bild"
                           << "select A,B from HELDEN where (bild is null) order by NAME, OWNER collate pxw_intl850"
                           << "HELDEN";
        QTest::newRow("10") << 10 << "Zubehör ohne Bild"
                            << "select A,B from ZUBEHOER where (bild is null) order by BEZEICHNUNG, OWNER collate "
                               "pxw_intl850"
                            << "ZUBEHOER";
        QTest::newRow("11") << 11 << "Katalogpreis importiert"
                            << QStringLiteral("select A,B from HEFTE where (kpimport=1)") + issueOrder << "HEFTE";
        QTest::newRow("12") << 12 << "Katalogpreis nicht importiert"
                            << QStringLiteral("select A,B from HEFTE where (kpimport<>1)") + issueOrder << "HEFTE";
    }
    void comboIndexToTable()
    {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, sql);
        QFETCH(QString, section);
        QCOMPARE(tableSources().size(), 13);
        QCOMPARE(tableSource(index).itemText, item);
        QCOMPARE(tableSourceIndex(item.toUpper()), index);
        const TableSelect select = sourceSelect(index);
        QCOMPARE(select.sql({QStringLiteral("A"), QStringLiteral("B")}), sql);
        QCOMPARE(layoutSection(select.table()), section);
    }

    void unknownNamesAndIndexes()
    {
        QCOMPARE(tableSourceIndex(QStringLiteral("SKARBLOOKUP")), -1);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, tableSource(13));
        QVERIFY(defaultSort(QStringLiteral("SKARBLOOKUP")).isEmpty());
        // Names come from the catalogue or the caller: anything but a plain name is refused.
        QVERIFY_THROWS_EXCEPTION(fb::Error, TableSelect(QStringLiteral("SERIEN; DROP TABLE HEFTE")));
        TableSelect select(QStringLiteral("SERIEN"));
        QVERIFY_THROWS_EXCEPTION(fb::Error, select.setOrder(orderOfKeyFields(QStringLiteral("OWNER;TITEL desc"))));
    }

    void callerKeyBecomesTheSort()
    {
        const TableSelect select = sourceSelect(0, orderOfKeyFields(QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL")));
        QCOMPARE(select.orderClause(), QStringLiteral(" order by OWNER, TITEL, VON, VERLAG, SERIENUNTERTITEL"));
    }

    // The eight names keep pictures and long texts out; a name inside an excluded one goes too.
    void blobColumnsAreLeftOut()
    {
        const QStringList columns = {"OWNER", "TITEL", "BILD", "BESONDERHEITEN", "QUERVERWEISE", "BESCHREIBUNG",
                                     "BEMERKUNG", "BEMERKUNGEN", "WERDEGANG", "BIBLIOGRAPHIE", "QUERVERWEIS",
                                     "BILDNAME", "NAME"};
        QCOMPARE(selectedColumns(columns), QStringList({"OWNER", "TITEL", "BILDNAME", "NAME"}));
    }

    void titleClicksAlternate()
    {
        TableSelect select = sourceSelect(0);
        QCOMPARE(select.sortArrowField(), QStringLiteral("TITEL"));
        QVERIFY(!select.isDescending());
        // First click on a fresh table: descending, whatever the column.
        select = select.sortedBy(QStringLiteral("VERLAG"), true);
        QCOMPARE(select.orderClause(), QStringLiteral(" order by VERLAG collate pxw_intl850 desc"));
        QCOMPARE(select.whereClause(), QString());
        // The next click on any column: ascending.
        select = select.sortedBy(QStringLiteral("ANZAHLHEFTE"), false);
        QCOMPARE(select.orderClause(), QStringLiteral(" order by ANZAHLHEFTE"));
        select = select.sortedBy(QStringLiteral("ANZAHLHEFTE"), false);
        QCOMPARE(select.orderClause(), QStringLiteral(" order by ANZAHLHEFTE desc"));
        // The source's condition stays through the clicks.
        TableSelect noPicture = sourceSelect(6).sortedBy(QStringLiteral("TITEL"), true);
        QCOMPARE(noPicture.whereClause(), QStringLiteral(" where (bild is null)"));
    }

    // A filter's values never enter the text: an apostrophe and the word
    // "order" in a title neither break the statement nor cut it.
    void filterValuesAreParameters_data()
    {
        QTest::addColumn<int>("match");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("param");
        const QString value = QStringLiteral("Border's order 100%_");
        QTest::newRow("start") << int(TextMatch::Start) << false << "(UPPER(TITEL) like :P1 escape '\\')"
                               << "BORDER'S ORDER 100\\%\\_%";
        QTest::newRow("anywhere") << int(TextMatch::Anywhere) << false << "(UPPER(TITEL) like :P1 escape '\\')"
                                  << "%BORDER'S ORDER 100\\%\\_%";
        QTest::newRow("exact, case") << int(TextMatch::Exact) << true << "(TITEL = :P1)" << value;
    }
    void filterValuesAreParameters()
    {
        QFETCH(int, match);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, condition);
        QFETCH(QString, param);
        data::MemDataSet fields;
        fields.addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 60);
        FilterCriteria criteria;
        criteria.set({QStringLiteral("titel"), QStringLiteral("Border's order 100%_"), {}, TextMatch(match), caseSensitive});
        SqlParams params;
        QCOMPARE(buildFilterCondition(criteria, fields, params), condition);
        QCOMPARE(params.size(), 1);
        QCOMPARE(params[0].first, QStringLiteral("P1"));
        QCOMPARE(params[0].second.toString(), param);
        // Filtering drops the source's condition and the order, as it always did.
        const TableSelect filtered = sourceSelect(6).filtered(condition, params);
        QCOMPARE(filtered.sql({QStringLiteral("TITEL")}), QStringLiteral("select TITEL from SERIEN where (") + condition + u')');
    }

    void filterWordsAndTypes()
    {
        data::MemDataSet fields;
        fields.addFieldDef(QStringLiteral("TITEL"), data::FieldType::String, 60);
        fields.addFieldDef(QStringLiteral("HEFTNR"), data::FieldType::SmallInt);
        fields.addFieldDef(QStringLiteral("KATALOGWERT"), data::FieldType::Float);
        fields.addFieldDef(QStringLiteral("VON"), data::FieldType::DateTime);
        FilterCriteria criteria;
        criteria.set({QStringLiteral("TITEL"), QStringLiteral("straße oder null"), {}, TextMatch::Exact, false});
        criteria.set({QStringLiteral("HEFTNR"), QStringLiteral("3 oder 7"), {}, TextMatch::Start, false});
        criteria.set({QStringLiteral("KATALOGWERT"), QStringLiteral("1,50"), QStringLiteral("1.000,00")});
        criteria.set({QStringLiteral("VON"), QStringLiteral("01.02.2003")});
        criteria.matchAll = false;
        SqlParams params;
        QCOMPARE(buildFilterCondition(criteria, fields, params),
                 QStringLiteral("(UPPER(TITEL) = :P1 or TITEL is null) or (HEFTNR = :P2 or HEFTNR = :P3) or "
                                "(KATALOGWERT >= :P4 and KATALOGWERT <= :P5) or (VON = :P6)"));
        QCOMPARE(params.size(), 6);
        // The database's UPPER leaves "ß" as it is; so does the value.
        QCOMPARE(params[0].second, QVariant(QStringLiteral("STRAßE")));
        QCOMPARE(params[1].second, QVariant(3));
        QCOMPARE(params[3].second.toDouble(), 1.5);
        QCOMPARE(params[4].second.toDouble(), 1000.0);
        QCOMPARE(params[5].second.toDateTime().date(), QDate(2003, 2, 1));
        // A value that does not read as the column's type is refused in German.
        FilterCriteria bad;
        bad.set({QStringLiteral("HEFTNR"), QStringLiteral("drei")});
        SqlParams none;
        QVERIFY_THROWS_EXCEPTION(std::exception, buildFilterCondition(bad, fields, none));
        // No criteria: no condition.
        FilterCriteria empty;
        empty.set({QStringLiteral("TITEL"), QStringLiteral("  ")});
        QVERIFY(empty.isEmpty());
        QCOMPARE(buildFilterCondition(empty, fields, none), QString());
    }

    void rowCountLabel_data()
    {
        QTest::addColumn<int>("matching");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("large");
        QTest::newRow("no condition") << -1 << 340 << "340" << false;
        QTest::newRow("all match") << 340 << 340 << "340" << false;
        QTest::newRow("some") << 12 << 340 << "12/340" << false;
        QTest::newRow("none") << 0 << 340 << "0/340" << false;
        QTest::newRow("5000 alone") << -1 << 5000 << "5000" << false;
        QTest::newRow("5001 alone") << -1 << 5001 << "5001" << true;
        QTest::newRow("5000 of more") << 5000 << 9000 << "5000/9000" << false;
        QTest::newRow("5001 of more") << 5001 << 9000 << "5001/9000" << true;
        QTest::newRow("few of many") << 12 << 400000 << "12/400000" << false;
    }
    void rowCountLabel()
    {
        QFETCH(int, matching);
        QFETCH(int, total);
        QFETCH(QString, text);
        QFETCH(bool, large);
        QCOMPARE(rowCountText(matching, total), text);
        QCOMPARE(isLargeResult(text), large);
    }

    void gridColumnText_data()
    {
        QTest::addColumn<GridColumn>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << GridColumn{"TITEL", 33, "Titel", false, {}} << "33;;Titel;;F";
        QTest::newRow("read-only") << GridColumn{"OWNER", 4, "OWNER", true, {}} << "4;;OWNER;;T";
        QTest::newRow("group") << GridColumn{"VON", 10, "von", false, "Zeit"} << "10;;von;;F;;Zeit";
    }
    void gridColumnText()
    {
        QFETCH(GridColumn, column);
        QFETCH(QString, text);
        QCOMPARE(tableview::gridColumnText(column), text);
    }
};

QTEST_GUILESS_MAIN(TestTableSelect)
#include "tst_TableSelect.moc"
