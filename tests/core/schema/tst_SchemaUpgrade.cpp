// The upgrade of an older collection database to the current schema.

#include "SchemaTestSupport.h"

#include "core/schema/CollectionDatabase.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/ScriptRunner.h"
#include "core/schema/WaitIndicator.h"

#include "platform/fb/Error.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>

using schematest::column;
using schematest::describeSchema;
using schematest::row;
using schematest::run;
using schematest::value;

namespace {

const QString kGridsKey = QStringLiteral("Software\\VarnekDrosta\\Skarb\\Grids");
const QString kPreviewKey = QStringLiteral("Software\\VarnekDrosta\\Skarb\\PreviewPos");

class RecordingWaitIndicator : public WaitIndicator
{
public:
    QStringList shown;
    int hidden = 0;
    int pausesWhileHidden = 0;

    void show(const QString &text) override
    {
        shown.append(text);
        m_visible = true;
    }
    void hide() override
    {
        ++hidden;
        m_visible = false;
    }
    void pause(int) override
    {
        if (!m_visible)
            ++pausesWhileHidden;
    }

private:
    bool m_visible = false;
};

} // namespace

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

    testsupport::TempFolder m_folder;
    int m_count = 0;

    QString nextPath(const QString &stem) { return m_folder.path(QStringLiteral("%1%2.fdb").arg(stem).arg(++m_count)); }

    sys::RegistryStore registryWithGridLayouts()
    {
        sys::RegistryStore registry(m_folder.path(QStringLiteral("registry%1.ini").arg(++m_count)));
        registry.openKey(kGridsKey + QStringLiteral("\\SERIEN"), true);
        registry.writeString(QStringLiteral("TITEL"), QStringLiteral("120;;Titel;;F"));
        registry.openKey(kPreviewKey, true);
        registry.writeString(QStringLiteral("Left"), QStringLiteral("10"));
        registry.closeKey();
        return registry;
    }

    // A database as the installation brought it, with a few rows in it.
    fb::Attachment createVersion0(const QString &path, int publisherLength = 30)
    {
        fb::Attachment db = testsupport::createEmbedded(path);
        QFile file(QStringLiteral(SCHEMA_FIXTURE_DIR "/version0.sql"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing fixture version0.sql");
        QString script = QString::fromUtf8(file.readAll());
        script.replace(QStringLiteral("VERLAG              VARCHAR(30)"),
                       QStringLiteral("VERLAG              VARCHAR(%1)").arg(publisherLength));
        RunSqlScript(db, SqlScript::parse(script), QStringLiteral("version0.sql"));

        for (const char *title : {"Fix", "Foxi"}) {
            run(db, "INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, SERIENUNTERTITEL) "
                    "VALUES ('0002', ?, 'Funny', 'Verlag A', '1990-01-01', ' ')",
                {QString::fromLatin1(title)});
        }
        const struct
        {
            int number;
            const char *edition;
            const char *condition;
        } issues[] = {{1, "Standard", "100"}, {1, "Variant", "100"}, {2, "Standard", "90"},
                      {3, "Standard", "130"}, {4, "Standard", "60"}};
        for (const auto &issue : issues) {
            run(db, "INSERT INTO HEFTE (OWNER, SERIENTITEL, VERLAG, HEFTNR, ERSCHEINUNGSDATUM, KATALOGWERT, ZUSTAND, "
                    "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, NRBEZ, COVERPREIS) "
                    "VALUES ('0002', 'Fix', 'Verlag A', ?, '1990-02-01', 10, ?, ' ', '1990-01-01', ?, ?, 1.5)",
                {issue.number, QString::fromLatin1(issue.condition), QString::fromLatin1(issue.edition),
                 QString::number(issue.number)});
        }
        run(db, "INSERT INTO GESCHICHTEN (OWNER, SERIENTITEL, VERLAG, GESCHICHTENTITEL, HEFTNUMMER, GESCHICHTENNR, "
                "SERIENUNTERTITEL, SERIENERSCHDATUM, AUSGABE, AUTOREINS) "
                "VALUES ('0002', 'Fix', 'Verlag A', 'Story', 1, 1, ' ', '1990-01-01', 'Standard', 'Muster')");
        run(db, "INSERT INTO KUENSTLER (OWNER, VORNAME, NACHNAME, KUENSTLERNAME, BERUF) "
                "VALUES ('0002', 'Max', 'Muster', 'mm', 'Zeichner')");
        const struct
        {
            int id;
            const char *value;
        } entries[] = {{4, "Poster"}, {4, "Figur"}, {1, "Funny"}, {1, "Funny"}, {9, "Verlag A"}};
        for (const auto &entry : entries)
            run(db, "INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (?, ?)", {entry.id, QString::fromLatin1(entry.value)});
        return db;
    }

    QStringList freshSchema()
    {
        fb::Attachment fresh = CreateCollectionDatabase(testsupport::embeddedParams(nextPath(QStringLiteral("fresh"))));
        return describeSchema(fresh);
    }

private slots:
    void upgradesVersion0ToTheCurrentSchema()
    {
        const QString path = nextPath(QStringLiteral("v0-"));
        fb::Attachment db = createVersion0(path);
        sys::RegistryStore registry = registryWithGridLayouts();
        RecordingWaitIndicator wait;

        SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();

        QCOMPARE(wait.shown, QStringList({QString::fromUtf8("Datenbankupdate wird durchgeführt. Bitte warten....")}));
        QCOMPARE(wait.hidden, 1);
        QCOMPARE(wait.pausesWhileHidden, 0);
        QVERIFY(!db.isAttached()); // closed after the upgrade
        QVERIFY(!registry.keyExists(kGridsKey));
        QVERIFY(registry.keyExists(kPreviewKey));

        db = fb::Attachment::attach(testsupport::embeddedParams(path));
        QCOMPARE(value(db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 15);
        QCOMPARE(describeSchema(db), freshSchema());

        // The condition scale: 100 became 130, 90 became 100, the rest stays.
        QCOMPARE(column(db, "SELECT HEFTNR || AUSGABE || ':' || ZUSTAND || '=' || CAST(SCHAETZWERT AS INTEGER) "
                            "FROM HEFTE ORDER BY HEFTNR, AUSGABE"),
                 QStringList({"1Standard:130=13", "1Variant:130=13", "2Standard:100=10", "3Standard:130=13",
                              "4Standard:60=6"}));
        // Every issue was touched, so the totals are those of the final triggers.
        QCOMPARE(row(db, "SELECT ANZAHLHEFTE, ANZVARIANTCOVER, GESAMTSCHAETZWERT, EXPORT, KOMPLETT, VONCOLOR, "
                         "BISCOLOR, SAMMELSERIE FROM SERIEN WHERE TITEL = 'Fix'"),
                 QVariantList({4, 1, 55.0, 1, 0, 0, 0, 0}));
        QCOMPARE(row(db, "SELECT DISTINCT HEFTVORHANDEN, HEFTGELESEN, ERSCHDATUMCOLOR, KPIMPORT, SAMMELSERIE, NRBEZ, "
                         "COVERPREIS FROM HEFTE WHERE HEFTNR = 1"),
                 QVariantList({1, 0, 0, 0, 0, "1", 1.5}));
        QCOMPARE(row(db, "SELECT NVKNCOMBI, TEXTER, ZEICHNER, TUSCHER, COLORIST, UEBERSETZER FROM KUENSTLER"),
                 QVariantList({"Muster, Max", 0, 0, 0, 0, 0}));

        // Pick lists: the guaranteed entries, each entry once; the categories became accessories.
        QCOMPARE(column(db, "SELECT LOOKUPID || ':' || LOOKUPVALUE FROM SKARBLOOKUP ORDER BY LOOKUPID, LOOKUPVALUE"),
                 QStringList({"1:Funny", "4:Figur", "4:Keine Kategorie", "4:Poster", "8:Standard", "9:Verlag A"}));
        QCOMPARE(column(db, "SELECT OWNER || '|' || KATEGORIE || '|' || BEZEICHNUNG || '|' || COMICBEILAGE "
                            "FROM ZUBEHOER ORDER BY BEZEICHNUNG"),
                 QStringList({"0002|Figur|Figur|1", "0002|Keine Kategorie|Keine Beilage|1", "0002|Poster|Poster|1"}));
    }

    void currentDatabaseIsLeftAlone()
    {
        const QString path = nextPath(QStringLiteral("current"));
        fb::Attachment db = CreateCollectionDatabase(testsupport::embeddedParams(path));
        sys::RegistryStore registry = registryWithGridLayouts();
        RecordingWaitIndicator wait;

        SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();

        QVERIFY(wait.shown.isEmpty());
        QCOMPARE(wait.hidden, 0);
        QVERIFY(registry.keyExists(kGridsKey));
        QVERIFY(db.isAttached()); // stays open for its user
    }

    void detachedConnectionIsOpened()
    {
        const QString path = nextPath(QStringLiteral("closed"));
        CreateCollectionDatabase(testsupport::embeddedParams(path));
        sys::RegistryStore registry = registryWithGridLayouts();
        NoWaitIndicator wait;
        fb::Attachment connection;

        SchemaUpgrade(connection, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();
        QVERIFY(connection.isAttached());
    }

    void newerDatabaseStopsTheStart()
    {
        const QString path = nextPath(QStringLiteral("newer"));
        fb::Attachment db = CreateCollectionDatabase(testsupport::embeddedParams(path));
        run(db, "SET GENERATOR SKARBDBVERSION TO 16");
        sys::RegistryStore registry = registryWithGridLayouts();
        RecordingWaitIndicator wait;

        try {
            SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();
            QFAIL("a newer database was accepted");
        } catch (const SchemaVersionError &error) {
            QCOMPARE(error.message(), QString::fromUtf8("Programm älter als Datenbankversion.\r"
                                                        "Sie benötigen ein Programmupdate zur Datenbank Version 16 ."));
            QCOMPARE(error.databaseVersion(), 16);
        }
        QVERIFY(wait.shown.isEmpty());
        QVERIFY(registry.keyExists(kGridsKey));
        QCOMPARE(value(db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 16);
    }

    void otherDatabasesAreRefusedUntouched_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("missing");
        QTest::newRow("another program's tables")
            << QStringList{"CREATE TABLE KUNDEN (NR INTEGER, NAME VARCHAR(40))"}
            << "ihr fehlen die Tabellen SERIEN, HEFTE, GESCHICHTEN, KUENSTLER, HELDEN, SKARBLOOKUP.";
        QTest::newRow("empty database") << QStringList()
                                        << "ihr fehlen die Tabellen SERIEN, HEFTE, GESCHICHTEN, KUENSTLER, HELDEN, SKARBLOOKUP.";
        QTest::newRow("one table short")
            << QStringList{"CREATE TABLE SERIEN (TITEL VARCHAR(40))", "CREATE TABLE HEFTE (NRBEZ VARCHAR(12))",
                           "CREATE TABLE GESCHICHTEN (NR INTEGER)", "CREATE TABLE KUENSTLER (NAME VARCHAR(30))",
                           "CREATE TABLE HELDEN (NAME VARCHAR(30))"}
            << "ihr fehlt die Tabelle SKARBLOOKUP.";
    }

    void otherDatabasesAreRefusedUntouched()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, missing);
        const QString path = nextPath(QStringLiteral("other"));
        fb::Attachment db = testsupport::createEmbedded(path);
        for (const QString &statement : statements)
            run(db, statement);
        const QStringList before = describeSchema(db);
        sys::RegistryStore registry = registryWithGridLayouts();
        RecordingWaitIndicator wait;

        try {
            SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();
            QFAIL("a database of another schema was upgraded");
        } catch (const NotACollectionError &error) {
            QCOMPARE(error.message(), QStringLiteral("Die Datenbank \"%1\" ist keine Sammlung von Heftarchiv: %2\r"
                                                     "An der Datenbank wurde nichts verändert.")
                                          .arg(path, missing));
        }
        QVERIFY(wait.shown.isEmpty());
        QVERIFY(registry.keyExists(kGridsKey));
        QCOMPARE(describeSchema(db), before); // no version generator, nothing else either
    }

    void versionGeneratorAloneMarksACollection()
    {
        // A collection whose tables are missing still gets the upgrade's own error, not the refusal.
        const QString path = nextPath(QStringLiteral("generator"));
        fb::Attachment db = testsupport::createEmbedded(path);
        run(db, "CREATE GENERATOR SKARBDBVERSION");
        sys::RegistryStore registry = registryWithGridLayouts();
        NoWaitIndicator wait;
        QVERIFY_THROWS_EXCEPTION(fb::Error,
                                 SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase());
    }

    void failedStepRunsAgainAtTheNextStart()
    {
        const QString path = nextPath(QStringLiteral("halfway"));
        fb::Attachment db = createVersion0(path);
        // A view on an old artist column stops step 7 to 8 after its first changes.
        run(db, "CREATE VIEW OLD_AUTHORS AS SELECT AUTORZWEI FROM GESCHICHTEN");
        sys::RegistryStore registry = registryWithGridLayouts();
        RecordingWaitIndicator wait;

        QVERIFY_THROWS_EXCEPTION(fb::Error,
                                 SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase());
        QCOMPARE(wait.hidden, 1);
        QVERIFY(db.isAttached()); // not closed after a failure
        QVERIFY(registry.keyExists(kGridsKey));
        QCOMPARE(value(db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 7);
        QVERIFY(value(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ZUBEHOER'").toInt() == 1);

        run(db, "DROP VIEW OLD_AUTHORS");
        SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();
        QCOMPARE(wait.hidden, 2);

        db = fb::Attachment::attach(testsupport::embeddedParams(path));
        QCOMPARE(value(db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 15);
        QCOMPARE(describeSchema(db), freshSchema());
        // The condition scale ran once: the old 90 is 100, not 130.
        QCOMPARE(value(db, "SELECT ZUSTAND FROM HEFTE WHERE HEFTNR = 2").toString(), QString("100"));
    }

    void failureOfTheLastStepIsReportedAtOnce()
    {
        const QString path = nextPath(QStringLiteral("v14-"));
        fb::Attachment db = CreateCollectionDatabase(testsupport::embeddedParams(path));
        // The series trigger of version 15 writes ZUBEHOER.SERIENTITEL; without it the trigger cannot be built.
        run(db, "DROP TRIGGER VUZURE_UPDATE_SERIEN");
        run(db, "ALTER TABLE ZUBEHOER DROP SERIENTITEL");
        run(db, "SET GENERATOR SKARBDBVERSION TO 14");
        sys::RegistryStore registry = registryWithGridLayouts();
        RecordingWaitIndicator wait;
        ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
        testsupport::RecordingExceptionHandler handler;
        application.installExceptionHandler(&handler);

        QString raised;
        try {
            SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();
        } catch (const fb::Error &error) {
            raised = ui::errorMessage(error);
        }
        application.removeExceptionHandler(&handler);
        QVERIFY(!raised.isEmpty());
        // Reported through the exception handler at once, then raised again for the start to report.
        QCOMPARE(handler.messages, QStringList{raised});
        QCOMPARE(wait.hidden, 1);
        QCOMPARE(value(db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 14);
        QCOMPARE(value(db, "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'VUZURE_UPDATE_SERIEN'").toInt(), 0);
    }

    void longPublishersAreCut()
    {
        const QString path = nextPath(QStringLiteral("publisher"));
        // Publisher columns of 60 characters, which Firebird cannot shorten to 40.
        fb::Attachment db = createVersion0(path, 60);
        const QString longName = QString(40, u'V') + QStringLiteral("erlag");
        const QString exactly40 = QString(40, u'W');
        run(db, "INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (9, ?)", {longName});
        run(db, "INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (9, ?)", {exactly40});
        run(db, "UPDATE SERIEN SET VERLAG = ? WHERE TITEL = 'Foxi'", {longName});
        sys::RegistryStore registry = registryWithGridLayouts();
        NoWaitIndicator wait;

        SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();

        db = fb::Attachment::attach(testsupport::embeddedParams(path));
        QCOMPARE(column(db, "SELECT LOOKUPVALUE FROM SKARBLOOKUP WHERE LOOKUPID = 9 ORDER BY LOOKUPVALUE"),
                 QStringList({longName.left(40), "Verlag A", exactly40}));
        QCOMPARE(value(db, "SELECT VERLAG FROM SERIEN WHERE TITEL = 'Foxi'").toString(), longName.left(40));
        QCOMPARE(value(db, "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                           "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                           "WHERE RF.RDB$RELATION_NAME = 'SERIEN' AND RF.RDB$FIELD_NAME = 'VERLAG'")
                     .toInt(),
                 60);
    }

    void columnsThatExistAlreadyKeepTheirValues()
    {
        const QString path = nextPath(QStringLiteral("partial"));
        fb::Attachment db = createVersion0(path);
        run(db, "ALTER TABLE HEFTE ADD KPIMPORT INTEGER");
        run(db, "ALTER TABLE SERIEN ADD SAMMELSERIE INTEGER");
        run(db, "UPDATE HEFTE SET KPIMPORT = 1");
        run(db, "UPDATE SERIEN SET SAMMELSERIE = 1 WHERE TITEL = 'Fix'");
        sys::RegistryStore registry = registryWithGridLayouts();
        NoWaitIndicator wait;

        SchemaUpgrade(db, testsupport::embeddedParams(path), wait, registry).UpdateDatabase();

        db = fb::Attachment::attach(testsupport::embeddedParams(path));
        QCOMPARE(value(db, "SELECT GEN_ID(SKARBDBVERSION, 0) FROM RDB$DATABASE").toInt(), 15);
        QCOMPARE(column(db, "SELECT DISTINCT KPIMPORT FROM HEFTE"), QStringList({"1"}));
        QCOMPARE(column(db, "SELECT TITEL || COALESCE(SAMMELSERIE, '-') FROM SERIEN ORDER BY TITEL"), QStringList({"Fix1", "Foxi-"}));
        // The rest of the last step ran all the same: the final series trigger passes the flag on.
        run(db, "UPDATE SERIEN SET SAMMELSERIE = 0 WHERE TITEL = 'Fix'");
        QCOMPARE(column(db, "SELECT DISTINCT SAMMELSERIE FROM HEFTE"), QStringList({"0"}));
    }
};

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_SchemaUpgrade.moc"
