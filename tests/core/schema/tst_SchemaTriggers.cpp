// The behaviour that the triggers and the statistics procedure of a new
// collection database give the tables.

#include "SchemaTestSupport.h"

#include "core/schema/CollectionDatabase.h"

#include "platform/fb/Error.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>

using schematest::column;
using schematest::row;
using schematest::run;
using schematest::value;

class TestSchemaTriggers : public QObject
{
    Q_OBJECT

    testsupport::TempFolder m_folder;
    int m_count = 0;
    fb::Attachment m_db;

    void insertSeries(const QString &title, const QString &owner = QStringLiteral("0001"), int collected = 0)
    {
        run(m_db,
            "INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, SERIENUNTERTITEL, SAMMELSERIE, EXPORT) "
            "VALUES (?, ?, 'Funny', 'Verlag A', '1990-01-01', ' ', ?, 0)",
            {owner, title, collected});
    }

    void insertIssue(const QString &title, int number, const QString &edition, double catalogueValue,
                     const QString &condition, int present, const QString &owner = QStringLiteral("0001"))
    {
        run(m_db,
            "INSERT INTO HEFTE (OWNER, SERIENTITEL, VERLAG, HEFTNR, ERSCHEINUNGSDATUM, KATALOGWERT, ZUSTAND, "
            "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, HEFTVORHANDEN, ANZAHLGESCHICHTEN, BEILAGE, EXPORT) "
            "VALUES (?, ?, 'Verlag A', ?, '1990-02-01', ?, ?, ' ', '1990-01-01', ?, ?, 1, 'Keine Beilage', 0)",
            {owner, title, number, catalogueValue, condition, edition, present});
    }

    void insertStory(const QString &title, int number, const QString &edition, int storyNumber,
                     const QString &artist = {})
    {
        run(m_db,
            "INSERT INTO GESCHICHTEN (OWNER, SERIENTITEL, VERLAG, GESCHICHTENTITEL, HEFTNUMMER, GESCHICHTENNR, "
            "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, TEXTER, ZEICHNER, TUSCHER, COLORIST, UEBERSETZER, EXPORT) "
            "VALUES ('0001', ?, 'Verlag A', 'Story', ?, ?, ' ', '1990-01-01', ?, ?, ?, ?, ?, ?, 0)",
            {title, number, storyNumber, edition, artist, artist, artist, artist, artist});
    }

    void insertArtist(const QString &surname, const QString &firstName, const QString &pseudonym)
    {
        run(m_db, "INSERT INTO KUENSTLER (OWNER, NACHNAME, VORNAME, KUENSTLERNAME) VALUES ('0001', ?, ?, ?)",
            {surname, firstName, pseudonym});
    }

    QVariantList seriesTotals(const QString &title = QStringLiteral("Fix"))
    {
        return row(m_db, "SELECT ANZAHLHEFTE, ANZVARIANTCOVER, GESAMTSCHAETZWERT, EXPORT FROM SERIEN WHERE TITEL = ?",
                   {title});
    }

private slots:
    // Every test gets a copy of one new collection database.
    void initTestCase()
    {
        CreateCollectionDatabase(testsupport::embeddedParams(m_folder.path(QStringLiteral("template.fdb"))));
    }

    void init()
    {
        const QString path = m_folder.path(QStringLiteral("c%1.fdb").arg(++m_count));
        QVERIFY(QFile::copy(m_folder.path(QStringLiteral("template.fdb")), path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_db = fb::Attachment::attach(testsupport::embeddedParams(path));
    }

    void cleanup() { m_db.detach(); }

    void newDatabaseHoldsVersionAndSeedEntries()
    {
        QCOMPARE(value(m_db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 15);
        QCOMPARE(value(m_db, "SELECT GEN_ID(COMEFROMGESCHICHTEN, 0) FROM RDB$DATABASE").toInt(), 0);
        QCOMPARE(column(m_db, "SELECT LOOKUPID || ':' || LOOKUPVALUE FROM SKARBLOOKUP ORDER BY LOOKUPID"),
                 QStringList({"4:Keine Kategorie", "8:Standard"}));
        QCOMPARE(row(m_db, "SELECT OWNER, KATEGORIE, COMICBEILAGE, SATZVERSION, EXPORT FROM ZUBEHOER "
                           "WHERE BEZEICHNUNG = 'Keine Beilage'"),
                 QVariantList({"0001", "Keine Kategorie", 1, 1, 1}));
    }

    void pickListEntriesAreUnique()
    {
        try {
            run(m_db, "INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (8, 'Standard')");
            QFAIL("a second entry was stored");
        } catch (const fb::Error &error) {
            QVERIFY2(error.isDuplicateKey(), qPrintable(error.message()));
        }
        run(m_db, "INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Standard')"); // another list
    }

    void seriesTotalsFollowUpdatesAndDeletes()
    {
        insertSeries("Fix");
        insertIssue("Fix", 1, "Standard", 10, "130", 1); // estimated 13
        insertIssue("Fix", 1, "Variant", 20, "100", 1);  // the same number again: a variant cover
        insertIssue("Fix", 2, "Standard", 50, "100", 0); // not present: no part of the value
        insertStory("Fix", 1, "Standard", 1);
        insertStory("Fix", 2, "Standard", 1);

        // Inserting issues leaves the series alone.
        QCOMPARE(seriesTotals(), QVariantList({QVariant(), QVariant(), QVariant(), 0}));

        run(m_db, "UPDATE HEFTE SET EINKAUFSPREIS = 1 WHERE HEFTNR = 2");
        QCOMPARE(seriesTotals(), QVariantList({2, 1, 33.0, 1}));

        run(m_db, "UPDATE SERIEN SET EXPORT = 0");
        run(m_db, "DELETE FROM HEFTE WHERE HEFTNR = 1 AND AUSGABE = 'Standard'");
        QCOMPARE(seriesTotals(), QVariantList({2, 0, 20.0, 1}));
        QCOMPARE(column(m_db, "SELECT HEFTNUMMER FROM GESCHICHTEN"), QStringList({"2"}));

        // Without a present issue there is no estimated value at all.
        run(m_db, "UPDATE HEFTE SET HEFTVORHANDEN = 0 WHERE HEFTNR = 1");
        QCOMPARE(seriesTotals().at(2), QVariant());
    }

    void estimatedValueAndYear_data()
    {
        QTest::addColumn<double>("catalogueValue");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<double>("estimated");
        QTest::newRow("best grade") << 20.0 << "130" << 26.0;
        QTest::newRow("full") << 20.0 << "100" << 20.0;
        QTest::newRow("poor") << 20.0 << "10" << 2.0;
        QTest::newRow("no value") << 0.0 << "60" << 0.0;
    }

    void estimatedValueAndYear()
    {
        QFETCH(double, catalogueValue);
        QFETCH(QString, condition);
        QFETCH(double, estimated);
        insertSeries("Fix");
        insertIssue("Fix", 1, "Standard", catalogueValue, condition, 1);
        QCOMPARE(row(m_db, "SELECT SCHAETZWERT, ERSCHEINUNGSJAHR FROM HEFTE"), QVariantList({estimated, QVariant()}));

        run(m_db, "UPDATE HEFTE SET KATALOGWERT = KATALOGWERT * 2, ERSCHEINUNGSDATUM = '1993-05-04'");
        QCOMPARE(row(m_db, "SELECT SCHAETZWERT, ERSCHEINUNGSJAHR FROM HEFTE"), QVariantList({2 * estimated, 1993}));
    }

    void collectedSeriesMarksItsIssues()
    {
        insertSeries("Fix", "0001", 1);
        insertSeries("Foxi", "0001", 0);
        insertIssue("Fix", 1, "Standard", 10, "100", 1);
        insertIssue("Foxi", 1, "Standard", 10, "100", 1);
        QCOMPARE(column(m_db, "SELECT SAMMELSERIE FROM HEFTE ORDER BY SERIENTITEL"), QStringList({"1", "0"}));

        run(m_db, "UPDATE SERIEN SET SAMMELSERIE = 1 WHERE TITEL = 'Foxi'");
        QCOMPARE(column(m_db, "SELECT SAMMELSERIE FROM HEFTE ORDER BY SERIENTITEL"), QStringList({"1", "1"}));
    }

    void titleRenameReachesIssuesStoriesAndAccessories_data()
    {
        QTest::addColumn<int>("othersWithTitle");
        QTest::addColumn<QString>("accessoryTitle");
        // The accessories follow unless two series still bear the old title.
        QTest::newRow("only series of that title") << 0 << "Fix und Foxi";
        QTest::newRow("one more owner has it") << 1 << "Fix und Foxi";
        QTest::newRow("two more owners have it") << 2 << "Fix";
    }

    void titleRenameReachesIssuesStoriesAndAccessories()
    {
        QFETCH(int, othersWithTitle);
        QFETCH(QString, accessoryTitle);
        insertSeries("Fix");
        for (int other = 0; other < othersWithTitle; ++other)
            insertSeries("Fix", QStringLiteral("000%1").arg(other + 2));
        insertIssue("Fix", 1, "Standard", 10, "100", 1);
        insertIssue("Fix", 2, "Standard", 10, "100", 1);
        insertStory("Fix", 1, "Standard", 1);
        insertStory("Fix", 2, "Standard", 1);
        run(m_db, "INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, SERIENTITEL) VALUES ('0001', 'Poster', 'P', 'Fix')");

        run(m_db, "UPDATE SERIEN SET TITEL = 'Fix und Foxi' WHERE OWNER = '0001'");
        QCOMPARE(column(m_db, "SELECT SERIENTITEL || '/' || EXPORT FROM HEFTE WHERE OWNER = '0001'"),
                 QStringList({"Fix und Foxi/1", "Fix und Foxi/1"}));
        QCOMPARE(column(m_db, "SELECT SERIENTITEL || '/' || EXPORT FROM GESCHICHTEN"),
                 QStringList({"Fix und Foxi/1", "Fix und Foxi/1"}));
        QCOMPARE(value(m_db, "SELECT SERIENTITEL FROM ZUBEHOER WHERE BEZEICHNUNG = 'P'").toString(), accessoryTitle);
    }

    void issueKeyChangeReachesItsStoriesUnlessSuppressed()
    {
        insertSeries("Fix");
        insertIssue("Fix", 1, "Standard", 10, "100", 1);
        insertStory("Fix", 1, "Standard", 1);
        insertStory("Fix", 1, "Standard", 2);

        run(m_db, "UPDATE HEFTE SET HEFTNR = 5, ANZAHLGESCHICHTEN = 2");
        QCOMPARE(column(m_db, "SELECT HEFTNUMMER || '/' || ANZAHLGESCHICHTEN || '/' || EXPORT FROM GESCHICHTEN"),
                 QStringList({"5/2/1", "5/2/1"}));

        run(m_db, "SET GENERATOR COMEFROMGESCHICHTEN TO 1");
        run(m_db, "UPDATE HEFTE SET HEFTNR = 6");
        QCOMPARE(column(m_db, "SELECT DISTINCT HEFTNUMMER FROM GESCHICHTEN"), QStringList({"5"}));
    }

    void deletingASeriesDeletesItsIssuesAndStories()
    {
        insertSeries("Fix");
        insertSeries("Foxi");
        insertIssue("Fix", 1, "Standard", 10, "100", 1);
        insertIssue("Foxi", 1, "Standard", 10, "100", 1);
        insertStory("Fix", 1, "Standard", 1);
        insertStory("Foxi", 1, "Standard", 1);

        run(m_db, "DELETE FROM SERIEN WHERE TITEL = 'Fix'");
        QCOMPARE(column(m_db, "SELECT SERIENTITEL FROM HEFTE"), QStringList({"Foxi"}));
        QCOMPARE(column(m_db, "SELECT SERIENTITEL FROM GESCHICHTEN"), QStringList({"Foxi"}));
    }

    void artistDisplayName_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("pseudonym");
        QTest::addColumn<QString>("displayName");
        const QString thirty = QString(30, u'a');
        const QString thirtyOther = QString(30, u'b');
        QTest::newRow("both names") << "Muster" << "Max" << "mm" << "Muster, Max";
        QTest::newRow("surname only") << "Muster" << "" << "mm" << "Muster";
        QTest::newRow("first name only") << "" << "Max" << "mm" << "Max";
        QTest::newRow("blanks count as empty") << " " << " " << "Pseudo" << "Pseudo";
        QTest::newRow("30 + 30 characters") << thirty << thirtyOther << "x"
                                            << (thirty + ", " + thirtyOther).left(60);
    }

    void artistDisplayName()
    {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(QString, pseudonym);
        QFETCH(QString, displayName);
        insertArtist(surname, firstName, pseudonym);
        QCOMPARE(value(m_db, "SELECT NVKNCOMBI FROM KUENSTLER").toString(), displayName);

        // The update computes the same name.
        run(m_db, "UPDATE KUENSTLER SET NVKNCOMBI = 'stale', GEBURTORT = 'Hamburg'");
        QCOMPARE(value(m_db, "SELECT NVKNCOMBI FROM KUENSTLER").toString(), displayName);
    }

    void artistRenameReachesStoryRolesAndAccessories()
    {
        insertSeries("Fix");
        insertIssue("Fix", 1, "Standard", 10, "100", 1);
        insertArtist("Muster", "Max", "mm");
        insertStory("Fix", 1, "Standard", 1, "Muster, Max");
        insertStory("Fix", 1, "Standard", 2, "Anders, Anna");
        run(m_db, "INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, KUENSTLER, EXPORT) "
                  "VALUES ('0001', 'Poster', 'P', 'Muster, Max', 1)");

        run(m_db, "UPDATE KUENSTLER SET NACHNAME = 'Mustermann'");
        QCOMPARE(column(m_db, "SELECT TEXTER || '|' || ZEICHNER || '|' || TUSCHER || '|' || COLORIST || '|' || "
                              "UEBERSETZER FROM GESCHICHTEN ORDER BY GESCHICHTENNR"),
                 QStringList({"Mustermann, Max|Mustermann, Max|Mustermann, Max|Mustermann, Max|Mustermann, Max",
                              "Anders, Anna|Anders, Anna|Anders, Anna|Anders, Anna|Anders, Anna"}));
        QCOMPARE(column(m_db, "SELECT EXPORT FROM GESCHICHTEN"), QStringList({"0", "0"}));
        QCOMPARE(value(m_db, "SELECT KUENSTLER FROM ZUBEHOER WHERE BEZEICHNUNG = 'P'").toString(),
                 QString("Mustermann, Max"));
    }

    void accessoryUpdate_data()
    {
        QTest::addColumn<QVariant>("condition");
        QTest::addColumn<int>("exportBefore");
        QTest::addColumn<int>("exportAfter");
        QTest::addColumn<QVariantList>("expected"); // ZUSTAND, SCHAETZWERT, EXPORT
        QTest::newRow("no condition") << QVariant() << 1 << 1 << QVariantList({100, 40.0, 1});
        QTest::newRow("half") << QVariant(50) << 1 << 1 << QVariantList({50, 20.0, 1});
        QTest::newRow("unchanged flag 0 becomes 1") << QVariant(100) << 0 << 0 << QVariantList({100, 40.0, 1});
        QTest::newRow("flag reset stays 0") << QVariant(100) << 1 << 0 << QVariantList({100, 40.0, 0});
    }

    void accessoryUpdate()
    {
        QFETCH(QVariant, condition);
        QFETCH(int, exportBefore);
        QFETCH(int, exportAfter);
        QFETCH(QVariantList, expected);
        run(m_db, "INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, KATALOGWERT, ZUSTAND, EXPORT) "
                  "VALUES ('0001', 'Poster', 'P', 40, 10, ?)",
            {exportBefore});
        run(m_db, "UPDATE ZUBEHOER SET ZUSTAND = ?, EXPORT = ? WHERE BEZEICHNUNG = 'P'", {condition, exportAfter});
        QCOMPARE(row(m_db, "SELECT ZUSTAND, SCHAETZWERT, EXPORT FROM ZUBEHOER WHERE BEZEICHNUNG = 'P'"), expected);
    }

    void renamedSupplementKeepsItsIssues_data()
    {
        QTest::addColumn<int>("supplement");
        QTest::addColumn<QString>("issueSupplement");
        QTest::newRow("supplement") << 1 << "Sticker neu";
        QTest::newRow("no supplement") << 0 << "Sticker";
    }

    void renamedSupplementKeepsItsIssues()
    {
        QFETCH(int, supplement);
        QFETCH(QString, issueSupplement);
        insertSeries("Fix");
        insertIssue("Fix", 1, "Standard", 10, "100", 1);
        run(m_db, "UPDATE HEFTE SET BEILAGE = 'Sticker', EXPORT = 0");
        run(m_db, "INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, COMICBEILAGE) VALUES ('0001', 'Beilage', 'Sticker', ?)",
            {supplement});

        run(m_db, "UPDATE ZUBEHOER SET BEZEICHNUNG = 'Sticker neu' WHERE BEZEICHNUNG = 'Sticker'");
        QCOMPARE(row(m_db, "SELECT BEILAGE, EXPORT FROM HEFTE"), QVariantList({issueSupplement, supplement}));
    }

    void statistics()
    {
        QVariantList zeros = row(m_db, "SELECT * FROM SKARBSTATISTIK('9999')");
        QCOMPARE(zeros.size(), 13);
        for (const QVariant &v : zeros)
            QCOMPARE(v.toDouble(), 0.0);

        insertSeries("Fix");
        run(m_db, "UPDATE SERIEN SET KOMPLETT = 1");
        insertIssue("Fix", 1, "Standard", 10, "100", 1);
        insertIssue("Fix", 2, "Standard", 30, "100", 0);
        run(m_db, "UPDATE HEFTE SET EINKAUFSPREIS = 2.5, HEFTGELESEN = 1 WHERE HEFTNR = 1");
        insertStory("Fix", 1, "Standard", 1);
        insertArtist("Muster", "Max", "mm");
        run(m_db, "INSERT INTO HELDEN (OWNER, NAME) VALUES ('0001', 'Fix')");
        run(m_db, "INSERT INTO ZUBEHOER (OWNER, KATEGORIE, BEZEICHNUNG, EINKAUFSPREIS, KATALOGWERT) "
                  "VALUES ('0001', 'Poster', 'P', 4, 8)");
        run(m_db, "UPDATE ZUBEHOER SET ZUSTAND = 50 WHERE BEZEICHNUNG = 'P'");

        const QVariantList totals = row(m_db, "SELECT * FROM SKARBSTATISTIK('0001')");
        QCOMPARE(totals.size(), 13);
        // Two accessories: P and the base supplement of the new database.
        const QList<double> expected{10, 2.5, 2, 1, 1, 1, 1, 2, 1, 4, 4, 1, 1};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qFuzzyCompare(totals.at(i).toDouble() + 1, expected.at(i) + 1), qPrintable(QString::number(i)));
    }
};

QTEST_GUILESS_MAIN(TestSchemaTriggers)
#include "tst_SchemaTriggers.moc"
