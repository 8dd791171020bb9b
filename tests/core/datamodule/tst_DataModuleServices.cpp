#include "DataModuleFixture.h"

#include "core/datamodule/DbInfoForm.h"
#include "core/datamodule/QueryRoutines.h"
#include "core/settings/ProgIni.h"
#include "platform/system/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "core/sql/SqlMetadata.h"
#include <QTest>

namespace {

const QDateTime kVon = DataModuleFixture::date(1990, 1, 1);

} // namespace

class TestDataModuleServices : public QObject
{
    Q_OBJECT

private:
    DataModuleSession m_session;

    DataModuleFixture &db() { return m_session.db(); }
    TDMSkarb &dm() { return m_session.dm(); }
    ui::MessageScript &messages() { return m_session.messages(); }
    void startModule() { m_session.startModule(); }
    int count(const QString &sql, const QVariantList &params = {}) { return m_session.count(sql, params); }

    QString exportPath() { return db().path(QFileInfo(ExportDBName()).fileName()); }

private slots:
    void init()
    {
        m_session.begin();
    }

    void cleanup()
    {
        m_session.end();
    }

    // ---- issue numbers

    void nextIssueNumber_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("editions");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        QTest::newRow("taken: the highest plus 10") << QList<int>{10, 20, 25} << QStringList() << 15 << 35;
        QTest::newRow("free: current plus 10") << QList<int>{10, 20} << QStringList() << 20 << 30;
        QTest::newRow("taken in another edition") << QList<int>{10, 20} << QStringList{"Standard", "Sonder"} << 10 << 30;
        QTest::newRow("empty series") << QList<int>{} << QStringList() << 0 << 10;
    }

    void nextIssueNumber()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, editions);
        QFETCH(int, current);
        QFETCH(int, expected);
        db().insertSeries("0001", "Serie", kVon);
        for (int i = 0; i < numbers.size(); ++i)
            db().insertIssue("0001", "Serie", kVon, numbers[i], editions.value(i, QStringLiteral("Standard")));
        // The same numbers in another owner's copy and in another series do not count.
        db().insertIssue("0002", "Serie", kVon, current + 10);
        db().insertIssue("0001", "Andere", kVon, current + 10);
        startModule();
        int next = -1;
        QString format = QStringLiteral("?");
        dm().GetNextHeftNr("0001", "Serie", kVon, "Verlag", " ", current, next, format);
        QCOMPARE(next, expected);
        QCOMPARE(format, numbers.isEmpty() ? QString() : QStringLiteral("Heft"));
    }

    void seriesValuesAreParametersNotText()
    {
        db().insertSeries("0001", "O'Brien", kVon);
        db().insertIssue("0001", "O'Brien", kVon, 10);
        startModule();
        QVERIFY(dm().HeftExists("0001", "O'Brien", kVon, "Verlag", " ", 10));
        QVERIFY(!dm().HeftExists("0001", "O'Brien", kVon, "Verlag", " ", 11));
        QVERIFY(!dm().HeftExists("0001", "O' OR ''='", kVon, "Verlag", " ", 10));
        // A date given as text is read the program's way.
        QVERIFY(dm().HeftExists("0001", "O'Brien", QStringLiteral("01.01.1990"), "Verlag", " ", 10));
    }

    void lastIssueDateOfTheCurrentSeries()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 3);
        db().insertIssue("0001", "Serie", kVon, 7);
        db().insertIssue("0001", "Serie", kVon, 5);
        db().insertSeries("0001", "Leer", kVon);
        startModule();
        dm().TblSerien->setIndexName("SERIEN_TITEL_ED_VERLAG_UT");
        QVERIFY(dm().TblSerien->locate("TITEL", QVariant("Serie")));
        QCOMPARE(dm().GetLastHeftDatum(), kVon.addMonths(7));
        QVERIFY(!dm().QryCount->isActive());
        QVERIFY(dm().TblSerien->locate("TITEL", QVariant("Leer")));
        QVERIFY(!dm().GetLastHeftDatum().isValid());
    }

    // ---- sync of the three tables

    void syncFollowsTheCurrentRecords()
    {
        for (const QString &title : {QStringLiteral("A"), QStringLiteral("B")}) {
            db().insertSeries("0001", title, kVon);
            for (int number : {1, 2}) {
                db().insertIssue("0001", title, kVon, number);
                db().insertStory("0001", title, kVon, number, 1);
            }
        }
        startModule();
        dm().TblSerien->setIndexName("SERIEN_TITEL_ED_VERLAG_UT");
        QVERIFY(dm().TblSerien->locate("TITEL", QVariant("B")));
        dm().SyncHefte(false);
        QCOMPARE(dm().TblHefte->fieldByName("SERIENTITEL").asString(), QStringLiteral("B"));
        QCOMPARE(dm().TblHefte->fieldByName("HEFTNR").asInteger(), 1);
        QVERIFY(dm().TblHefte->locate("SERIENTITEL;HEFTNR", QVariantList{"B", 2}));
        dm().SyncGeschichten(false);
        QCOMPARE(dm().TblGeschichten->fieldByName("SERIENTITEL").asString(), QStringLiteral("B"));
        QCOMPARE(dm().TblGeschichten->fieldByName("HEFTNUMMER").asInteger(), 2);

        QVERIFY(dm().TblGeschichten->locate("SERIENTITEL;HEFTNUMMER", QVariantList{"A", 1}));
        dm().SyncHefte(true);
        QCOMPARE(dm().TblHefte->fieldByName("SERIENTITEL").asString(), QStringLiteral("A"));
        QCOMPARE(dm().TblHefte->fieldByName("HEFTNR").asInteger(), 1);
        dm().SyncSerien(true);
        QCOMPARE(dm().TblSerien->fieldByName("TITEL").asString(), QStringLiteral("A"));

        QVERIFY(dm().TblSerien->locate("TITEL", QVariant("B")));
        dm().SyncGeschichten(true);
        QCOMPARE(dm().TblGeschichten->fieldByName("SERIENTITEL").asString(), QStringLiteral("B"));
    }

    void seriesWithoutIssuesMovesTheSeriesToTheIssue()
    {
        db().insertSeries("0001", "A", kVon);
        db().insertIssue("0001", "A", kVon, 1);
        db().insertSeries("0001", "Leer", kVon);
        startModule();
        dm().TblSerien->setIndexName("SERIEN_TITEL_ED_VERLAG_UT");
        QVERIFY(dm().TblSerien->locate("TITEL", QVariant("Leer")));
        dm().SyncHefte(false);
        QCOMPARE(dm().TblHefte->fieldByName("SERIENTITEL").asString(), QStringLiteral("A"));
        QCOMPARE(dm().TblSerien->fieldByName("TITEL").asString(), QStringLiteral("A"));
    }

    // ---- pick lists, index, row count

    void lookupFilter()
    {
        db().exec("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Abenteuer')");
        db().exec("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Krimi')");
        startModule();
        data::DataSet &lookup = *dm().TblLookup;
        dm().SetLookupFilter(lookup, "1");
        QCOMPARE(lookup.filter(), QStringLiteral("LOOKUPID='1'"));
        QVERIFY(lookup.isFiltered());
        QCOMPARE(lookup.recordCount(), 2);
        QVERIFY(dm().IsLookupFilterFor(lookup, "1"));
        dm().SetLookupFilter(lookup, "1");
        QCOMPARE(lookup.filter(), QStringLiteral("LOOKUPID='1'"));
        dm().SetLookupFilter(lookup, "8");
        QCOMPARE(lookup.filter(), QStringLiteral("LOOKUPID='8'"));
        QCOMPARE(lookup.recordCount(), 1);
        QCOMPARE(lookup.fieldByName("LOOKUPVALUE").asString(), QStringLiteral("Standard"));
        dm().ClearLookupFilter(lookup);
        QVERIFY(!lookup.isFiltered());
        QVERIFY(lookup.filter().isEmpty());
        QCOMPARE(lookup.recordCount(), 4);
    }

    void savedIndex()
    {
        startModule();
        data::Table &series = *dm().TblSerien;
        series.setIndexName("SERIEN_TITEL");
        dm().SaveTableIndex(series);
        series.setIndexFieldNames("GENRE");
        dm().RestoreTableIndex(series);
        QCOMPARE(series.indexName(), QStringLiteral("SERIEN_TITEL"));

        series.setIndexFieldNames("VERLAG;TITEL");
        dm().SaveTableIndex(series);
        series.setIndexName("SERIEN_TITEL_VON");
        dm().RestoreTableIndex(series);
        QCOMPARE(series.indexFieldNames(), QStringLiteral("VERLAG;TITEL"));
        // The slots are cleared: a second restore changes nothing.
        series.setIndexName("SERIEN_TITEL_VON");
        dm().RestoreTableIndex(series);
        QCOMPARE(series.indexName(), QStringLiteral("SERIEN_TITEL_VON"));
    }

    void rowCountChecksTheTableName()
    {
        startModule();
        QCOMPARE(dm().GetTableRecordCount("zubehoer", true), 1);
        QVERIFY(!errorOf([&] { dm().GetTableRecordCount("SERIEN; DROP TABLE HEFTE", true); }).isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'HEFTE'"), 1);
    }

    // ---- history

    void historyRoundTrip()
    {
        db().insertSeries("0001", "Erste", kVon);
        db().insertSeries("0001", "Zweite", kVon.addYears(1));
        db().insertSeries("0001", "Zweite", kVon.addYears(1), "Verlag", "Teil 2");
        startModule();
        data::Table &series = *dm().TblSerien;
        series.setIndexName("SERIEN_TITEL_ED_VERLAG_UT");
        // A new series keeps its default subtitle, a single blank.
        QVERIFY(series.locate("TITEL;SERIENUNTERTITEL", QVariantList{"Zweite", " "}));
        dm().SaveHistoryDataSet(db().iniPath(), series);

        const sys::IniFile ini(db().iniPath());
        QCOMPARE(ini.readString("HISTORYDATASET_TblSerien", "INDEXFIELDS"),
                 QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL"));
        QCOMPARE(ini.readString("HISTORYDATASET_TblSerien", "1"), QStringLiteral("Zweite"));
        QVERIFY(ini.valueExists("HISTORYDATASET_TblSerien", "4"));
        QVERIFY(!ProgIniFile());

        series.first();
        QCOMPARE(series.fieldByName("TITEL").asString(), QStringLiteral("Erste"));
        dm().LoadHistoryDataSet(db().iniPath(), series);
        QCOMPARE(series.fieldByName("TITEL").asString(), QStringLiteral("Zweite"));
        QCOMPARE(series.fieldByName("SERIENUNTERTITEL").asString(), QStringLiteral(" "));
        QVERIFY(!ProgIniFile());

        // A record that is gone leaves the table where it is.
        series.first();
        sys::IniFile(db().iniPath()).writeString("HISTORYDATASET_TblSerien", "1", "Weg");
        dm().LoadHistoryDataSet(db().iniPath(), series);
        QCOMPARE(series.fieldByName("TITEL").asString(), QStringLiteral("Erste"));
        QVERIFY(messages().texts().isEmpty());
    }

    // ---- delete and update by key

    void deleteByIndexKeyUsesTheRecordKey()
    {
        db().insertSeries("0001", "O'Brien", kVon);
        db().insertSeries("0001", "O'Brien", kVon.addYears(1));
        db().insertIssue("0001", "O'Brien", kVon, 1);
        startModule();
        data::Table &series = *dm().TblSerien;
        series.setIndexName("SERIEN_TITEL"); // not the key
        QVERIFY(series.locate("VON", QVariant(kVon)));
        QVERIFY(dm().DeleteByIndexKey(series));
        QCOMPARE(count("SELECT COUNT(*) FROM SERIEN"), 1);
        QCOMPARE(db().value("SELECT VON FROM SERIEN").toDateTime().date(), kVon.addYears(1).date());
        QVERIFY(messages().texts().isEmpty());
    }

    void deleteByQueryKey()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1);
        db().insertIssue("0001", "Serie", kVon, 2);
        startModule();
        data::Query query;
        query.setConnection(dm().DatabaseVuzure);
        query.setSql("select h.OWNER, h.SERIENTITEL, h.HEFTNR from HEFTE h where h.HEFTNR = 2 "
                     "order by h.OWNER, h.SERIENTITEL desc, h.HEFTNR");
        query.open();
        QVERIFY(dm().DeleteByQueryKey(query));
        QCOMPARE(db().value("SELECT LIST(HEFTNR) FROM HEFTE").toString(), QStringLiteral("1"));

        query.close();
        query.setSql("select HEFTNR from HEFTE");
        query.open();
        QCOMPARE(errorOf([&] { dm().DeleteByQueryKey(query); }), QStringLiteral("[KeyFields Empty Order by is needed]"));
    }

    void orderByFields_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("fields");
        QTest::newRow("plain") << "select * from T order by A,B" << "A;B";
        QTest::newRow("qualified and sorted") << "select * from T a order by a.OWNER desc, a.TITEL collate pxw_intl850"
                                              << "OWNER;TITEL";
        QTest::newRow("position left out") << "select A, B from T order by 2, A" << "A";
        QTest::newRow("keyword in a text") << "select * from T where X = 'order by Y' order by Z" << "Z";
        QTest::newRow("none") << "select * from T" << "";
    }

    void orderByFields()
    {
        QFETCH(QString, sql);
        QFETCH(QString, fields);
        const auto def = GetOrderByIndexDef(sql);
        QCOMPARE(def ? def->fieldNames() : QString(), fields);
    }

    void valueForAllIssues()
    {
        db().insertSeries("0001", "Serie", kVon);
        for (int number : {10, 20, 30, 40})
            db().insertIssue("0001", "Serie", kVon, number);
        db().insertSeries("0001", "Andere", kVon);
        db().insertIssue("0001", "Andere", kVon, 50);
        startModule();
        QVERIFY(dm().TblHefte->locate("SERIENTITEL", QVariant("Serie")));

        dm().SetValueForAllHefte(*dm().TblHefte, "FORMAT", "Kiosk's Heft", "");
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE WHERE FORMAT = ?", {"Kiosk's Heft"}), 4);
        dm().SetValueForAllHefte(*dm().TblHefte, "COVERPREIS", "2,50", "30");
        QCOMPARE(db().value("SELECT LIST(HEFTNR) FROM (SELECT HEFTNR FROM HEFTE WHERE COVERPREIS = 2.5 ORDER BY HEFTNR)")
                     .toString(),
                 QStringLiteral("30,40"));
        // Flagged for the export with a new version, so that the partner takes it.
        QCOMPARE(count("SELECT COUNT(*) FROM HEFTE WHERE EXPORT = 1 AND SERIENTITEL = 'Serie'"), 4);
        QCOMPARE(db().value("SELECT LIST(SATZVERSION) FROM (SELECT SATZVERSION FROM HEFTE WHERE SERIENTITEL = 'Serie' "
                            "ORDER BY HEFTNR)")
                     .toString(),
                 QStringLiteral("2,2,3,3"));
        QCOMPARE(db().value("SELECT FORMAT || EXPORT || SATZVERSION FROM HEFTE WHERE SERIENTITEL = 'Andere'").toString(),
                 QStringLiteral("Heft01"));
        // The table shows the new values.
        QCOMPARE(dm().TblHefte->fieldByName("FORMAT").asString(), QStringLiteral("Kiosk's Heft"));

        dm().SetValueForAllHefte(*dm().TblHefte, "COVERPREIS", "zwei", "");
        QCOMPARE(messages().texts().size(), 1);
        dm().SetValueForAllHefte(*dm().TblHefte, "HEFTNR; DROP TABLE SERIEN", "1", "");
        QCOMPARE(messages().texts().size(), 2);
        QCOMPARE(count("SELECT COUNT(*) FROM SERIEN"), 2);
    }

    // ---- look-ups

    void lookups()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1);
        db().exec("UPDATE HEFTE SET BILD = 'bild', BESONDERHEITEN = 'text'");
        startModule();
        QCOMPARE(dm().GetDataSetStateName(dm().DSHefte), QStringLiteral("Browse"));
        QCOMPARE(dm().GetDataSetStateName(nullptr), QStringLiteral("Inactive"));
        QCOMPARE(dm().GetDataSourceOwner(dm().DSHefte), QStringLiteral("0001"));
        QCOMPARE(dm().GetDataSourceOwner(nullptr), QString());

        dm().ClearBlobFields(*dm().TblHefte); // browsing: nothing happens
        QCOMPARE(dm().TblHefte->fieldByName("BILD").asBytes(), QByteArray("bild"));
        QCOMPARE(dm().TblHefte->fieldByName("BESONDERHEITEN").asString(), QStringLiteral("text"));
        dm().TblHefte->edit();
        QCOMPARE(dm().GetDataSetStateName(dm().DSHefte), QStringLiteral("Edit"));
        // A record copy without pictures: neither the picture nor the memo comes along.
        dm().ClearBlobFields(*dm().TblHefte);
        QVERIFY(dm().TblHefte->fieldByName("BESONDERHEITEN").isNull());
        QVERIFY(dm().TblHefte->fieldByName("BILD").isNull());
        dm().TblHefte->cancel();
        QCOMPARE(dm().TblHefte->fieldByName("BILD").asBytes(), QByteArray("bild"));

        QCOMPARE(GetUniqueIndexFields(*dm().TblHefte),
                 QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE"));
        QCOMPARE(GetUniqueIndexFieldsNoOwner(*dm().TblKuenstler), QStringLiteral("NACHNAME;VORNAME;KUENSTLERNAME"));
        QString fields;
        QVariantList values;
        GetUniqueKeyValues(*dm().TblSerien, fields, values);
        QCOMPARE(fields, QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL"));
        QCOMPARE(values.value(1).toString(), QStringLiteral("Serie"));
    }

    void pictureOfTheCurrentStorysIssue()
    {
        db().insertSeries("0001", "Serie", kVon);
        for (int number : {1, 2}) {
            db().insertIssue("0001", "Serie", kVon, number);
            db().insertStory("0001", "Serie", kVon, number, 1);
        }
        db().exec("UPDATE HEFTE SET BILD = 'cover ' || HEFTNR");
        startModule();
        data::DataSet &picture = *dm().QRYSuchBildInHefte;
        QCOMPARE(picture.recordCount(), 1);
        QCOMPARE(picture.fieldByName("BILD").asBytes(), QByteArray("cover 1"));
        dm().TblGeschichten->last();
        QCOMPARE(picture.fieldByName("HEFTNR").asInteger(), 2);
        QCOMPARE(picture.fieldByName("BILD").asBytes(), QByteArray("cover 2"));
        // A story whose issue is missing shows no picture.
        db().exec("DELETE FROM HEFTE WHERE HEFTNR = 1");
        dm().TblGeschichten->first();
        QVERIFY(picture.isEmpty());
    }

    void locateSameRecord()
    {
        db().insertSeries("0001", "Serie", kVon);
        db().insertIssue("0001", "Serie", kVon, 1);
        db().insertIssue("0001", "Serie", kVon, 2);
        startModule();
        data::CachedDataSet view;
        view.setConnection(dm().SkarbSQLConnection);
        view.setCommandText("select OWNER, SERIENTITEL, SERIENERSCHDATUM, VERLAG, SERIENUNTERTITEL, HEFTNR, AUSGABE "
                            "from HEFTE order by HEFTNR");
        view.open();
        QVERIFY(dm().TblHefte->locate("HEFTNR", QVariant(2)));
        QVERIFY(LocateSameRecord(dm().TblHefte, &view));
        QCOMPARE(view.fieldByName("HEFTNR").asInteger(), 2);
        view.close();
        QVERIFY(!LocateSameRecord(dm().TblHefte, &view));
    }

    // ---- the change-export database

    void exportDatabaseFile()
    {
        startModule();
        QCOMPARE(dm().GetExportDatabasePath(), exportPath());
        QVERIFY(!dm().CreateSkarbExportDataBaseFile("  "));
        QCOMPARE(messages().texts(), QStringList{"Servername leer in Function DMSkarb.CreateSkarbExportDataBaseFile"});

        QVERIFY(dm().CreateSkarbExportDataBaseFile(exportPath()));
        QVERIFY(QFile::exists(exportPath()));
        const QDateTime created = QFileInfo(exportPath()).birthTime();
        QVERIFY(dm().CreateSkarbExportDataBaseFile(exportPath()));
        QCOMPARE(QFileInfo(exportPath()).birthTime(), created);
        QCOMPARE(messages().texts().size(), 1);
    }

    void exportOfAnEmptyDataSetDoesNothing()
    {
        startModule();
        QVERIFY(dm().TblHelden->isEmpty());
        QVERIFY(dm().ExportDataSetToExportDB(*dm().TblHelden, "HELDEN"));
        QVERIFY(!fmdbinfo());
        QVERIFY(!QFile::exists(exportPath()));
    }

    void exportCopiesThenAppends()
    {
        db().insertSeries("0001", "Serie", kVon);
        for (int number : {1, 2, 3})
            db().insertIssue("0001", "Serie", kVon, number);
        db().insertIssue("0001", "Fremd", kVon, 9);
        startModule();
        QVERIFY(dm().CreateSkarbExportDataBaseFile(exportPath()));
        dm().QryBatchMoveHefte->open();
        QCOMPARE(dm().QryBatchMoveHefte->recordCount(), 3);

        // The activity form counts the rows; the last look at it falls into
        // the time it shows the final state, however long the move took.
        int expected = -1;
        int counted = -1;
        QTimer look;
        look.setInterval(50);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (Tfmdbinfo *form = fmdbinfo()) {
                expected = form->expectedRows();
                counted = form->countedRows();
            }
        });
        look.start();
        QVERIFY(dm().ExportDataSetToExportDB(*dm().QryBatchMoveHefte, "HEFTE"));
        look.stop();
        QVERIFY(!fmdbinfo());
        QCOMPARE(expected, 3);
        QCOMPARE(counted, 3);
        QVERIFY(messages().texts().isEmpty());

        data::Database *exported = OpenBdeIBDatabase(exportPath(), "SYSDBA", AdminPassword, "EXPORTCHECK", true);
        QVERIFY(exported);
        QCOMPARE(CountRecords(exported->attachment(), "HEFTE", QString()), 3);
        QCOMPARE(dm().CountBdeRecords("EXPORTCHECK", "HEFTE", "WHERE HEFTNR > 1"), 2);
        delete exported;

        QVERIFY(dm().ExportDataSetToExportDB(*dm().QryBatchMoveHefte, "HEFTE"));
        exported = OpenBdeIBDatabase(exportPath(), "SYSDBA", AdminPassword, "EXPORTCHECK", true);
        QCOMPARE(CountRecords(exported->attachment(), "HEFTE", QString()), 6);
        delete exported;
    }

    void batchMoveModesAndCancel()
    {
        db().insertSeries("0001", "Serie", kVon);
        for (int number : {1, 2, 3, 4})
            db().insertIssue("0001", "Serie", kVon, number);
        startModule();
        QVERIFY(dm().CreateSkarbExportDataBaseFile(exportPath()));
        std::unique_ptr<data::Database> target(OpenBdeIBDatabase(exportPath(), "SYSDBA", AdminPassword, "TARGET", true));
        QVERIFY(target);
        data::Table destination;
        destination.setDatabase(target.get());
        destination.setTableName("HEFTE");
        QVERIFY(dm().CreateTableLike(*dm().TblHefte, destination));
        QVERIFY(dm().TableExistsInDatabase("hefte", *target));
        QVERIFY(destination.isActive() || CanOpenTable(destination));

        const int current = dm().TblHefte->fieldByName("HEFTNR").asInteger();
        QCOMPARE(dm().BatchMoveDataSet(*dm().TblHefte, destination, BatchMode::Append, 0), 4);
        QCOMPARE(dm().BatchMoveDataSet(*dm().TblHefte, destination, BatchMode::Append, 2), 2);
        QCOMPARE(CountRecords(target->attachment(), "HEFTE", QString()), 6);
        QCOMPARE(dm().TblHefte->fieldByName("HEFTNR").asInteger(), current);

        QCOMPARE(dm().BatchMoveDataSet(*dm().TblHefte, destination, BatchMode::Copy, 0), 4);
        QCOMPARE(CountRecords(target->attachment(), "HEFTE", QString()), 4);

        int inserts = 0;
        target->traceHook = [&](const QString &sql) { inserts += sql.startsWith("INSERT INTO"); };
        target->cancelCheck = [&] { return inserts >= 2; };
        QVERIFY(!errorOf([&] { dm().BatchMoveDataSet(*dm().TblHefte, destination, BatchMode::Append, 0); }).isEmpty());
        target->cancelCheck = nullptr;
        QCOMPARE(CountRecords(target->attachment(), "HEFTE", QString()), 4);
    }
};

QTEST_MAIN(TestDataModuleServices)
#include "tst_DataModuleServices.moc"
