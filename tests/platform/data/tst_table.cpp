#include "EventLog.h"

#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Table.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace data;
using namespace testsupport;

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}


} // namespace

// The table personality on an embedded database of its own per test.
class TestTable : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempFolder> m_folder;
    QString m_path;
    std::unique_ptr<Database> m_db;
    QStringList m_trace;

    void execSql(const QString& sql)
    {
        fb::Attachment att = fb::Attachment::attach(embeddedParams(m_path));
        exec(att, sql);
    }

    std::unique_ptr<Table> table(const QString& name)
    {
        auto t = std::make_unique<Table>();
        t->setDatabaseName(QStringLiteral("TESTDB"));
        t->setTableName(name);
        return t;
    }

    Field& f(DataSet& ds, const char* name) { return ds.fieldByName(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        m_folder = std::make_unique<TempFolder>();
        m_path = m_folder->path(QStringLiteral("test.fdb"));
        {
            fb::Attachment att = createEmbedded(m_path);
            exec(att, QStringLiteral("CREATE TABLE SERIEN (OWNER CHAR(4) NOT NULL, TITEL VARCHAR(60) NOT NULL, "
                                     "VON DATE NOT NULL, ANZAHL INTEGER DEFAULT 0, BILD BLOB SUB_TYPE 0, "
                                     "BEMERKUNG BLOB SUB_TYPE 1)"));
            exec(att, QStringLiteral("CREATE UNIQUE INDEX SERIEN_KEY ON SERIEN (OWNER, TITEL, VON)"));
            exec(att, QStringLiteral("CREATE INDEX SERIEN_TITEL ON SERIEN (TITEL)"));
            exec(att, QStringLiteral("CREATE TABLE HEFTE (OWNER CHAR(4) NOT NULL, SERIENTITEL VARCHAR(60) NOT NULL, "
                                     "HEFTNR SMALLINT NOT NULL, KATALOGWERT FLOAT, ZUSTAND INTEGER, SCHAETZWERT FLOAT, "
                                     "EXPORT SMALLINT DEFAULT 1)"));
            exec(att, QStringLiteral("CREATE UNIQUE INDEX HEFTE_KEY ON HEFTE (OWNER, SERIENTITEL, HEFTNR)"));
            exec(att, QStringLiteral("CREATE TRIGGER HEFTE_WERT FOR HEFTE BEFORE INSERT OR UPDATE AS BEGIN "
                                     "NEW.SCHAETZWERT = NEW.KATALOGWERT / 100 * NEW.ZUSTAND; END"));
            exec(att, QStringLiteral("CREATE TABLE LISTE (ID SMALLINT, WERT VARCHAR(60))"));
            exec(att, QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, VON, BILD, BEMERKUNG) VALUES "
                                     "('0001', 'Zorro', '01.02.2003', 'bild-z', 'Text Zorro')"));
            exec(att, QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, VON) VALUES ('0001', 'Asterix', '05.06.1970 12:30:00')"));
            exec(att, QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, VON) VALUES ('0002', 'Asterix', '05.06.1970')"));
            exec(att, QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, VON) VALUES ('0001', 'Micky', '01.01.1951')"));
            for (int i = 1; i <= 3; ++i)
                exec(att, QStringLiteral("INSERT INTO HEFTE (OWNER, SERIENTITEL, HEFTNR, KATALOGWERT, ZUSTAND) "
                                         "VALUES ('0001', 'Micky', %1, 10, 100)")
                              .arg(i));
            exec(att, QStringLiteral("INSERT INTO HEFTE (OWNER, SERIENTITEL, HEFTNR, KATALOGWERT, ZUSTAND) "
                                     "VALUES ('0001', 'Zorro', 1, 20, 50)"));
        }
        m_db = std::make_unique<Database>();
        m_db->setDatabaseName(QStringLiteral("TESTDB"));
        m_db->setConnectParams(embeddedParams(m_path));
        m_trace.clear();
        m_db->traceHook = [this](const QString& sql) { m_trace.append(sql); };
    }

    void cleanup()
    {
        m_db.reset();
        m_folder.reset();
    }

    void opensInIndexOrder()
    {
        auto t = table(QStringLiteral("SERIEN"));
        DataSource source;
        EventLog log;
        log.attach(*t, source);
        t->open();
        QCOMPARE(log.take(), QStringLiteral("beforeOpen state:Browse afterOpen afterScroll"));
        // Without an index the rows follow the unique key.
        QCOMPARE(f(*t, "OWNER").asString(), QStringLiteral("0001"));
        QCOMPARE(f(*t, "TITEL").asString(), QStringLiteral("Asterix"));
        QCOMPARE(t->recordKeyFields(), QStringList({"OWNER", "TITEL", "VON"}));
        t->setIndexName(QStringLiteral("serien_titel"));
        QCOMPARE(t->indexFields(), QStringList({"TITEL"}));
        QCOMPARE(f(*t, "TITEL").asString(), QStringLiteral("Asterix")); // stays on its record
        t->last();
        QCOMPARE(f(*t, "TITEL").asString(), QStringLiteral("Zorro"));
        t->setIndexFieldNames(QStringLiteral("VON"));
        t->first();
        QCOMPARE(f(*t, "TITEL").asString(), QStringLiteral("Micky"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->setIndexName(QStringLiteral("NO_SUCH_INDEX")));
        // Default fields follow the columns; NOT NULL without default is required.
        QCOMPARE(t->fieldNames(), QStringList({"OWNER", "TITEL", "VON", "ANZAHL", "BILD", "BEMERKUNG"}));
        QVERIFY(f(*t, "TITEL").isRequired());
        QVERIFY(!f(*t, "ANZAHL").isRequired());
        QCOMPARE(f(*t, "OWNER").dataType(), FieldType::FixedChar);
        QCOMPARE(f(*t, "TITEL").size(), 60);
        QCOMPARE(f(*t, "BEMERKUNG").dataType(), FieldType::Memo);
    }

    void blobsAreReadOnlyWhenAsked()
    {
        auto t = table(QStringLiteral("SERIEN"));
        t->open();
        QCOMPARE(m_trace.filter(QStringLiteral("BILD")).size(), 0);
        QVERIFY(t->locate(QStringLiteral("TITEL"), QStringLiteral("Zorro")));
        QCOMPARE(m_trace.filter(QStringLiteral("BILD")).size(), 0);
        QCOMPARE(f(*t, "BILD").asBytes(), QByteArray("bild-z"));
        QCOMPARE(f(*t, "BEMERKUNG").asString(), QStringLiteral("Text Zorro"));
        QCOMPARE(m_trace.filter(QStringLiteral("SELECT BILD FROM SERIEN")).size(), 1);
        QCOMPARE(f(*t, "BILD").asBytes(), QByteArray("bild-z")); // kept while the row is current
        QCOMPARE(m_trace.filter(QStringLiteral("SELECT BILD FROM SERIEN")).size(), 1);

        t->edit();
        f(*t, "BILD").setAsBytes(QByteArray("neu"));
        t->post();
        QCOMPARE(column(m_path, QStringLiteral("SELECT BILD FROM SERIEN WHERE TITEL = 'Zorro'")),
                 QVariantList{QByteArray("neu")});
        QCOMPARE(f(*t, "BILD").asBytes(), QByteArray("neu"));
        QCOMPARE(f(*t, "BEMERKUNG").asString(), QStringLiteral("Text Zorro"));
    }

    void insertWritesTheAssignedFields()
    {
        auto t = table(QStringLiteral("SERIEN"));
        t->open();
        t->insert();
        f(*t, "OWNER").setAsString(QStringLiteral("0001"));
        f(*t, "TITEL").setAsString(QStringLiteral("Fix und Foxi"));
        f(*t, "VON").setAsString(QStringLiteral("01.07.1953"));
        m_trace.clear();
        t->post();
        QCOMPARE(m_trace.first(), QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, VON) VALUES (?, ?, ?)"));
        // The column default shows after the row was read again.
        QCOMPARE(f(*t, "ANZAHL").value(), QVariant(0));
        QCOMPARE(f(*t, "TITEL").asString(), QStringLiteral("Fix und Foxi"));
        QCOMPARE(t->recordCount(), 5);
    }

    void postReadsTriggerColumnsAgain()
    {
        auto t = table(QStringLiteral("HEFTE"));
        t->open();
        t->insert();
        f(*t, "OWNER").setAsString(QStringLiteral("0001"));
        f(*t, "SERIENTITEL").setAsString(QStringLiteral("Zorro"));
        f(*t, "HEFTNR").setAsInteger(2);
        f(*t, "KATALOGWERT").setAsFloat(10);
        f(*t, "ZUSTAND").setAsInteger(50);
        t->post();
        QCOMPARE(f(*t, "SCHAETZWERT").asFloat(), 5.0);
        QCOMPARE(f(*t, "EXPORT").asInteger(), 1);
        t->edit();
        f(*t, "ZUSTAND").setAsInteger(130);
        m_trace.clear();
        t->post();
        QCOMPARE(m_trace.first(), QStringLiteral("UPDATE HEFTE SET ZUSTAND = ? WHERE OWNER = ? AND SERIENTITEL = ? AND HEFTNR = ?"));
        QCOMPARE(f(*t, "SCHAETZWERT").asFloat(), 13.0);
    }

    void editOfAKeyField()
    {
        auto t = table(QStringLiteral("HEFTE"));
        t->open();
        QVERIFY(t->locate(QStringLiteral("SERIENTITEL;HEFTNR"), QVariantList{QStringLiteral("Micky"), 2}));
        t->edit();
        f(*t, "HEFTNR").setAsInteger(7);
        t->post();
        QCOMPARE(f(*t, "HEFTNR").asInteger(), 7);
        QCOMPARE(column(m_path, QStringLiteral("SELECT HEFTNR FROM HEFTE WHERE SERIENTITEL = 'Micky' ORDER BY HEFTNR")),
                 QVariantList({1, 3, 7}));
        // The record can be edited again under its new key.
        t->edit();
        f(*t, "ZUSTAND").setAsInteger(60);
        t->post();
        QCOMPARE(column(m_path, QStringLiteral("SELECT ZUSTAND FROM HEFTE WHERE HEFTNR = 7")), QVariantList{60});
        t->refresh();
        QCOMPARE(f(*t, "HEFTNR").asInteger(), 7);
    }

    void duplicateKeys_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("fail") << int(DataAction::Fail);
        QTest::newRow("abort") << int(DataAction::Abort);
        QTest::newRow("retry") << int(DataAction::Retry);
    }

    void duplicateKeys()
    {
        QFETCH(int, action);
        auto t = table(QStringLiteral("HEFTE"));
        t->open();
        int calls = 0;
        t->onPostError = [&](DataSet& ds, const DatabaseError& e, DataAction& a) {
            ++calls;
            QCOMPARE(e.errorCode(), 9729);
            QVERIFY(!e.message().isEmpty());
            a = DataAction(action);
            if (a == DataAction::Retry)
                ds.fieldByName(QStringLiteral("HEFTNR")).setAsInteger(10);
        };
        t->insert();
        f(*t, "OWNER").setAsString(QStringLiteral("0001"));
        f(*t, "SERIENTITEL").setAsString(QStringLiteral("Micky"));
        f(*t, "HEFTNR").setAsInteger(1);
        f(*t, "KATALOGWERT").setAsFloat(99);
        bool failed = false;
        try {
            t->post();
        } catch (const DatabaseError& e) {
            failed = true;
            QCOMPARE(e.errorCode(), DatabaseError::KeyViolation);
            QVERIFY(e.isDuplicateKey());
        } catch (const AbortException&) {
            failed = true;
        }
        QCOMPARE(calls, 1);
        const QVariantList micky = column(m_path, QStringLiteral("SELECT HEFTNR FROM HEFTE WHERE SERIENTITEL = 'Micky' ORDER BY 1"));
        if (DataAction(action) == DataAction::Retry) {
            QVERIFY(!failed);
            QCOMPARE(micky, QVariantList({1, 2, 3, 10}));
            QCOMPARE(t->state(), DataSetState::Browse);
        } else {
            QVERIFY(failed);
            QCOMPARE(micky, QVariantList({1, 2, 3}));
            QCOMPARE(t->state(), DataSetState::Insert);
            QCOMPARE(f(*t, "KATALOGWERT").asFloat(), 99.0);
        }
    }

    void requiredFieldMessage()
    {
        auto t = table(QStringLiteral("HEFTE"));
        t->open();
        t->insert();
        f(*t, "OWNER").setAsString(QStringLiteral("0001"));
        f(*t, "SERIENTITEL").setDisplayLabel(QStringLiteral("TITEL"));
        try {
            t->post();
            QFAIL("posted without the title");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Feld 'TITEL' muß einen Wert haben"));
        }
        QVERIFY(m_trace.filter(QStringLiteral("INSERT")).isEmpty());
    }

    void deleteAndChangesElsewhere()
    {
        auto t = table(QStringLiteral("HEFTE"));
        int deleteErrors = 0;
        t->onDeleteError = [&](DataSet&, const DatabaseError&, DataAction&) { ++deleteErrors; };
        t->open();
        t->deleteRecord();
        QCOMPARE(column(m_path, QStringLiteral("SELECT COUNT(*) FROM HEFTE")), QVariantList{3});
        QCOMPARE(f(*t, "HEFTNR").asInteger(), 2);
        // Someone else deletes the current record: the delete reports it.
        execSql(QStringLiteral("DELETE FROM HEFTE WHERE HEFTNR = 2 AND SERIENTITEL = 'Micky'"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->deleteRecord());
        QCOMPARE(deleteErrors, 1);
        // ... and an edit of it too; the record keeps its state.
        t->edit();
        f(*t, "ZUSTAND").setAsInteger(1);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->post());
        QCOMPARE(t->state(), DataSetState::Edit);
        t->cancel();
        // Refresh drops it and stands on the next record.
        t->refresh();
        QCOMPARE(f(*t, "HEFTNR").asInteger(), 3);
        QCOMPARE(t->recordCount(), 2);
    }

    // A record another connection holds: the save gives up after the lock timeout with
    // a message, and the record stays in edit with what was typed.
    void aLockedRecordEndsInAMessage()
    {
        Database other;
        other.setConnectParams(embeddedParams(m_path));
        other.startTransaction();
        other.execute(QStringLiteral("UPDATE HEFTE SET ZUSTAND = 1 WHERE SERIENTITEL = 'Zorro'"));
        m_db->setLockTimeout(1);
        auto t = table(QStringLiteral("HEFTE"));
        t->open();
        QVERIFY(t->locate(QStringLiteral("SERIENTITEL"), QStringLiteral("Zorro")));
        t->edit();
        f(*t, "ZUSTAND").setAsInteger(30);
        try {
            t->post();
            QFAIL("the save did not notice the lock");
        } catch (const DatabaseError& e) {
            QVERIFY(e.isLockConflict());
            QVERIFY2(e.message().contains(QStringLiteral("von einem anderen Benutzer bearbeitet")), qPrintable(e.message()));
        }
        QCOMPARE(t->state(), DataSetState::Edit);
        QCOMPARE(f(*t, "ZUSTAND").asInteger(), 30);
        other.rollback();
        t->post();
        QCOMPARE(column(m_path, QStringLiteral("SELECT ZUSTAND FROM HEFTE WHERE SERIENTITEL = 'Zorro'")), QVariantList{30});
    }

    void refreshKeepsThePosition()
    {
        auto t = table(QStringLiteral("SERIEN"));
        t->open();
        QVERIFY(t->locate(QStringLiteral("TITEL"), QStringLiteral("Micky")));
        execSql(QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, VON) VALUES ('0001', 'Abrafaxe', '01.01.1976')"));
        t->refresh();
        QCOMPARE(f(*t, "TITEL").asString(), QStringLiteral("Micky"));
        QCOMPARE(t->recNo(), 3);
        QCOMPARE(t->recordCount(), 5);
    }

    void bookmarksBetweenTwoTables()
    {
        auto byKey = table(QStringLiteral("SERIEN"));
        auto byTitle = table(QStringLiteral("SERIEN"));
        byTitle->setIndexName(QStringLiteral("SERIEN_TITEL"));
        byKey->open();
        byTitle->open();
        QVERIFY(byKey->locate(QStringLiteral("OWNER;TITEL"), QVariantList{QStringLiteral("0002"), QStringLiteral("Asterix")}));
        const Bookmark mark = byKey->bookmark();
        byTitle->gotoBookmark(mark);
        QCOMPARE(f(*byTitle, "OWNER").asString(), QStringLiteral("0002"));
        QCOMPARE(f(*byTitle, "TITEL").asString(), QStringLiteral("Asterix"));
        byTitle->refresh();
        byTitle->last();
        byTitle->gotoBookmark(mark);
        QCOMPARE(f(*byTitle, "OWNER").asString(), QStringLiteral("0002"));
    }

    void datesWithAndWithoutTime()
    {
        auto t = table(QStringLiteral("SERIEN"));
        t->open();
        QVERIFY(t->locate(QStringLiteral("TITEL"), QStringLiteral("Zorro")));
        QCOMPARE(f(*t, "VON").displayText(), QStringLiteral("01.02.2003"));
        QCOMPARE(f(*t, "VON").asDateTime(), at(2003, 2, 1));
        QVERIFY(t->locate(QStringLiteral("OWNER;TITEL"), QVariantList{QStringLiteral("0001"), QStringLiteral("Asterix")}));
        QCOMPARE(f(*t, "VON").text(), QStringLiteral("05.06.1970 12:30:00"));
        t->edit();
        f(*t, "VON").setText(QStringLiteral("24.12.1999"));
        t->post();
        QCOMPARE(column(m_path, QStringLiteral("SELECT VON FROM SERIEN WHERE OWNER = '0001' AND TITEL = 'Asterix'")),
                 QVariantList{at(1999, 12, 24)});
    }

    void valuesSurviveTheRoundTrip()
    {
        auto t = table(QStringLiteral("SERIEN"));
        t->open();
        t->insert();
        f(*t, "OWNER").setAsString(QStringLiteral("03"));
        f(*t, "TITEL").setAsString(QStringLiteral("Größe € „Heft“"));
        f(*t, "VON").setAsDateTime(at(1858, 11, 17, 23, 59));
        f(*t, "ANZAHL").setAsInteger(-2147483647);
        f(*t, "BEMERKUNG").setAsString(QStringLiteral("Text mit ß"));
        t->post();
        t->refresh(); // read again from the server's rows
        QVERIFY(t->locate(QStringLiteral("TITEL"), QStringLiteral("Größe € „Heft“")));
        QCOMPARE(f(*t, "OWNER").asString(), QStringLiteral("03  ")); // CHAR keeps its blanks
        QCOMPARE(f(*t, "VON").asDateTime(), at(1858, 11, 17, 23, 59));
        QCOMPARE(f(*t, "ANZAHL").asInteger(), -2147483647);
        QCOMPARE(f(*t, "BEMERKUNG").asString(), QStringLiteral("Text mit ß"));
        QVERIFY(t->locate(QStringLiteral("OWNER;TITEL"), QVariantList{QStringLiteral("03"), QStringLiteral("Größe € „Heft“")}));
        // Text that Windows-1252 cannot hold is refused before it is sent.
        t->edit();
        f(*t, "TITEL").setAsString(QStringLiteral("Ω"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->post());
        QCOMPARE(t->state(), DataSetState::Edit);
        t->cancel();
    }

    void masterDetail()
    {
        auto serien = table(QStringLiteral("SERIEN"));
        serien->setIndexName(QStringLiteral("SERIEN_TITEL"));
        auto hefte = table(QStringLiteral("HEFTE"));
        DataSource master(serien.get());
        hefte->setIndexFieldNames(QStringLiteral("OWNER;SERIENTITEL;HEFTNR"));
        hefte->setMasterSource(&master);
        hefte->setMasterFields(QStringLiteral("OWNER;TITEL"));
        serien->open();
        hefte->open();
        QVERIFY(hefte->isEmpty()); // Asterix has no issues
        serien->locate(QStringLiteral("TITEL"), QStringLiteral("Micky"));
        QCOMPARE(hefte->recordCount(), 3);
        QCOMPARE(f(*hefte, "HEFTNR").asInteger(), 1);
        serien->next();
        QCOMPARE(hefte->recordCount(), 1);
        QCOMPARE(f(*hefte, "SERIENTITEL").asString(), QStringLiteral("Zorro"));
    }

    void writesJoinTheExplicitTransaction()
    {
        auto t = table(QStringLiteral("HEFTE"));
        t->open();
        m_db->startTransaction();
        t->edit();
        f(*t, "ZUSTAND").setAsInteger(77);
        t->post();
        QCOMPARE(f(*t, "ZUSTAND").asInteger(), 77);
        m_db->execute(QStringLiteral("DELETE FROM HEFTE WHERE SERIENTITEL = ?"), {QStringLiteral("Zorro")});
        m_db->rollback();
        QCOMPARE(column(m_path, QStringLiteral("SELECT COUNT(*) FROM HEFTE WHERE ZUSTAND = 77")), QVariantList{0});
        QCOMPARE(column(m_path, QStringLiteral("SELECT COUNT(*) FROM HEFTE")), QVariantList{4});
        m_db->startTransaction();
        t->edit();
        f(*t, "ZUSTAND").setAsInteger(78);
        t->post();
        m_db->commit();
        QCOMPARE(column(m_path, QStringLiteral("SELECT COUNT(*) FROM HEFTE WHERE ZUSTAND = 78")), QVariantList{1});
        // Outside a transaction every execute commits by itself.
        QCOMPARE(m_db->execute(QStringLiteral("UPDATE HEFTE SET EXPORT = 0")), 4);
        QCOMPARE(column(m_path, QStringLiteral("SELECT SUM(EXPORT) FROM HEFTE")), QVariantList{0});
        try {
            m_db->execute(QStringLiteral("INSERT INTO HEFTE (OWNER, SERIENTITEL, HEFTNR) VALUES ('0001', 'Zorro', 1)"));
            QFAIL("a duplicate went in");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.errorCode(), 9729);
        }
    }

    void closingTheConnectionClosesItsTables()
    {
        auto t = table(QStringLiteral("SERIEN"));
        t->open();
        t->edit();
        m_db->close();
        QVERIFY(!t->isActive());
        QVERIFY(!m_db->isConnected());
        t->open(); // the connection opens again on first use
        QVERIFY(m_db->isConnected());
        QCOMPARE(t->recordCount(), 4);
    }

    void readsInPackets()
    {
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
                               "INSERT INTO LISTE (ID, WERT) VALUES (:I, 'Wert ' || :I); I = I + 1; END END"));
        auto t = table(QStringLiteral("LISTE"));
        t->setIndexFieldNames(QStringLiteral("ID"));
        t->open();
        QVERIFY(t->fetchedRecordCount() < 100);
        QCOMPARE(t->recordCount(), 1000); // counted by the server
        QVERIFY(t->fetchedRecordCount() < 100);
        t->setFilter(QStringLiteral("ID >= 990 or ID < 5"));
        t->setFiltered(true);
        QCOMPARE(t->recordCount(), 15);
        t->setFiltered(false);
        t->last();
        QCOMPARE(f(*t, "ID").asInteger(), 999);
        QCOMPARE(t->recNo(), 1000);
    }

    // A locate on a table ordered by a unique key begins reading at the record it
    // finds; the rows before it are read when the cursor moves there. A record that
    // is not there is known from the server without reading the rows.
    void locateReadsOnlyWhatItNeeds_data()
    {
        QTest::addColumn<bool>("unique");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("caseInsensitive");
        QTest::addColumn<int>("recNo"); // 0: not found
        QTest::addColumn<bool>("readsAll");
        const QString id = QStringLiteral("ID");
        const QString both = QStringLiteral("ID;WERT");
        const QString text = QStringLiteral("WERT");
        QTest::newRow("found early") << true << id << QVariantList{3} << QString() << false << 4 << false;
        QTest::newRow("found late") << true << id << QVariantList{900} << QString() << false << 901 << false;
        QTest::newRow("not found") << true << id << QVariantList{5000} << QString() << false << 0 << false;
        QTest::newRow("number as text") << true << id << QVariantList{QStringLiteral("700")} << QString() << false << 701
                                        << false;
        QTest::newRow("text not found") << true << text << QVariantList{QStringLiteral("Wert 12345")} << QString() << false
                                        << 0 << false;
        QTest::newRow("text with trailing blanks") << true << text << QVariantList{QStringLiteral("Wert 500  ")} << QString()
                                                   << false << 501 << false;
        QTest::newRow("text longer than the column") << true << text << QVariantList{QString(70, QLatin1Char('W'))}
                                                     << QString() << false << 0 << false;
        QTest::newRow("null part found") << true << both << QVariantList{1000, QVariant()} << QString() << false << 1001
                                         << false;
        QTest::newRow("null part not found") << true << both << QVariantList{5, QVariant()} << QString() << false << 0
                                             << false;
        QTest::newRow("case differs") << true << text << QVariantList{QStringLiteral("wert 600")} << QString() << false << 0
                                      << false;
        QTest::newRow("case ignored") << true << text << QVariantList{QStringLiteral("wert 600")} << QString() << true << 601
                                      << false;
        QTest::newRow("in the filter") << true << id << QVariantList{400} << QStringLiteral("ID < 500") << false << 401
                                       << true;
        QTest::newRow("outside the filter") << true << id << QVariantList{900} << QStringLiteral("ID < 500") << false << 0
                                            << true;
        QTest::newRow("no key, found late") << false << id << QVariantList{900} << QString() << false << 901 << true;
        QTest::newRow("no key, not found") << false << id << QVariantList{5000} << QString() << false << 0 << false;
    }

    void locateReadsOnlyWhatItNeeds()
    {
        QFETCH(bool, unique);
        QFETCH(QString, fields);
        QFETCH(QVariantList, values);
        QFETCH(QString, filter);
        QFETCH(bool, caseInsensitive);
        QFETCH(int, recNo);
        QFETCH(bool, readsAll);
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
                               "INSERT INTO LISTE (ID, WERT) VALUES (:I, 'Wert ' || :I); I = I + 1; END END"));
        execSql(QStringLiteral("INSERT INTO LISTE (ID, WERT) VALUES (1000, NULL)"));
        if (unique)
            execSql(QStringLiteral("CREATE UNIQUE INDEX LISTE_ID ON LISTE (ID)"));
        auto t = table(QStringLiteral("LISTE"));
        t->setIndexFieldNames(QStringLiteral("ID"));
        t->setPacketRecords(100);
        t->open();
        if (!filter.isEmpty()) {
            t->setFilter(filter);
            t->setFiltered(true);
        }
        t->next();
        int scrolls = 0;
        t->afterScroll = [&](DataSet&) { ++scrolls; };
        int steps = 0; // statements and packets
        m_db->cancelCheck = [&] { return ++steps < 0; };
        const bool found = t->locate(fields, values, LocateOptions{caseInsensitive, false});
        m_db->cancelCheck = nullptr;
        QCOMPARE(found, recNo > 0);
        QCOMPARE(scrolls, found ? 1 : 0);
        if (!readsAll)
            QVERIFY2(steps < 6, qPrintable(QString::number(steps)));
        if (!found) {
            if (!readsAll)
                QVERIFY(t->fetchedRecordCount() < 100);
            QCOMPARE(t->recNo(), 2);
            QCOMPARE(f(*t, "ID").asInteger(), 1);
            return;
        }
        QCOMPARE(t->recNo(), recNo);
        QCOMPARE(f(*t, "ID").asInteger(), recNo - 1);
        QVERIFY(!t->bof() && !t->eof());
        const int count = filter.isEmpty() ? 1001 : 500;
        QCOMPARE(t->recordCount(), count);
        const Bookmark mark = t->bookmark();
        t->prior();
        QCOMPARE(t->recNo(), recNo - 1);
        QCOMPARE(f(*t, "ID").asInteger(), recNo - 2);
        t->next();
        QCOMPARE(f(*t, "ID").asInteger(), recNo - 1);
        t->first();
        QCOMPARE(t->recNo(), 1);
        QCOMPARE(f(*t, "ID").asInteger(), 0);
        QVERIFY(t->bof());
        t->gotoBookmark(mark);
        QCOMPARE(t->recNo(), recNo);
        t->refresh();
        QCOMPARE(t->recNo(), recNo);
        QCOMPARE(f(*t, "ID").asInteger(), recNo - 1);
        t->setRecNo(2);
        QCOMPARE(f(*t, "ID").asInteger(), 1);
        QVERIFY(t->locate(fields, values, LocateOptions{caseInsensitive, false}));
        // A grid places the rows held after the rows before them, which the server counts.
        QCOMPARE(t->rowsBeforeFetched() + t->currentIndex() + 1, recNo);
        QCOMPARE(t->recNo(), recNo);
        t->last();
        QCOMPARE(t->recNo(), count);
        QCOMPARE(t->recordCount(), count);
        QVERIFY(t->eof());
    }

    // A table ordered by a key of a text, a number and a date, any of them null, with
    // rows whose key of nulls repeats: every way of reaching rows by key gives them
    // in the server's order, each once, however the packets fall.
    void keyedReadsFollowTheOrder()
    {
        execSql(QStringLiteral("CREATE TABLE K3 (A VARCHAR(10), B INTEGER, C DATE, WERT VARCHAR(20) NOT NULL)"));
        execSql(QStringLiteral("CREATE UNIQUE INDEX K3_KEY ON K3 (A, B, C)"));
        const QStringList texts{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("ä"), QStringLiteral("€"),
                                QStringLiteral("z"), QStringLiteral("a b"), QStringLiteral("a  ")};
        {
            fb::Attachment att = fb::Attachment::attach(embeddedParams(m_path));
            fb::Transaction tr(att);
            fb::Statement ins(att, tr, QStringLiteral("INSERT INTO K3 (A, B, C, WERT) VALUES (?, ?, ?, ?)"));
            for (int i = 0; i < 240; ++i) {
                const int text = (i * 5) % 8; // 7: null
                ins.setParam(0, text == 7 ? QVariant() : QVariant(texts[text]));
                ins.setParam(1, (i * 7) % 23 - 3);
                ins.setParam(2, at(2000, 1, 1).addDays((i * 3) % 4));
                ins.setParam(3, QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0')));
                try {
                    ins.execute();
                } catch (const fb::Error&) {
                    // a key that is there already
                }
            }
            // A key of nulls only is the one a unique index lets repeat.
            for (int i = 0; i < 4; ++i) {
                for (int c = 0; c < 3; ++c)
                    ins.setParam(c, QVariant());
                ins.setParam(3, QStringLiteral("X%1").arg(i));
                ins.execute();
            }
            tr.commit();
        }
        const QVariantList expected = column(m_path, QStringLiteral("SELECT WERT FROM K3 ORDER BY A, B, C, WERT"));
        QVERIFY(expected.size() > 150);
        QCOMPARE(column(m_path, QStringLiteral("SELECT COUNT(*) FROM K3 GROUP BY A, B, C HAVING COUNT(*) > 1")), QVariantList{4});
        auto t = table(QStringLiteral("K3"));
        t->setPacketRecords(7);
        t->open();
        QVERIFY(t->isKeyPositioned());
        // Rows with the same key come in any order: compare them by value within their key.
        auto keyOf = [&] {
            return (f(*t, "A").isNull() ? QStringLiteral("~") : f(*t, "A").asString()) + u'|' + f(*t, "B").asString() + u'|'
                + f(*t, "C").asString();
        };
        auto walk = [&](bool forward, int count) {
            QList<QPair<QString, QString>> rows;
            for (int i = 0; i < count && !(forward ? t->eof() : t->bof()); ++i) {
                rows.append({keyOf(), f(*t, "WERT").asString()});
                forward ? t->next() : t->prior();
            }
            if (!forward)
                std::reverse(rows.begin(), rows.end());
            for (qsizetype from = 0; from < rows.size();) {
                qsizetype to = from + 1;
                while (to < rows.size() && rows[to].first == rows[from].first)
                    ++to;
                std::sort(rows.begin() + from, rows.begin() + to);
                from = to;
            }
            QVariantList values;
            for (const auto& row : rows)
                values.append(row.second);
            return values;
        };
        QCOMPARE(walk(true, 1000), expected);
        t->last();
        QCOMPARE(walk(false, 1000), expected);
        for (int p : {0, 2, 5, 57, 120, int(expected.size()) - 2}) {
            QVERIFY(t->locate(QStringLiteral("WERT"), expected[p]));
            QCOMPARE(t->recNo(), p + 1);
            const int back = std::min(p, 10);
            t->moveBy(-back);
            QCOMPARE(walk(true, back + 12), expected.mid(p - back, back + 12));
        }
        // A locate by the leading fields, then by more of them: the first record in the order each time.
        for (const QString& text : {QStringLiteral("a"), QStringLiteral("ä"), QStringLiteral("€")}) {
            for (int number : {-3, 4, 19}) {
                QVERIFY(t->locate(QStringLiteral("A"), text));
                const QVariantList first = column(m_path, QStringLiteral("SELECT FIRST 1 WERT FROM K3 WHERE A = '%1' AND B = %2 "
                                                                         "ORDER BY A, B, C, WERT")
                                                              .arg(text)
                                                              .arg(number));
                const bool found = t->locate(QStringLiteral("A;B"), QVariantList{text, number});
                QCOMPARE(found, !first.isEmpty());
                if (found)
                    QCOMPARE(f(*t, "WERT").asString(), first.front().toString());
            }
        }
        t->setRecNo(100);
        QCOMPARE(f(*t, "WERT").asString(), expected[99].toString());
        t->prior();
        QCOMPARE(f(*t, "WERT").asString(), expected[98].toString());
        t->refresh();
        QCOMPARE(f(*t, "WERT").asString(), expected[98].toString());
        t->moveBy(-3);
        QCOMPARE(f(*t, "WERT").asString(), expected[95].toString());
        QCOMPARE(t->recordCount(), int(expected.size()));
    }

    // Far down a table ordered by a unique key a locate, the moves around it, a
    // refresh and last() each read a screenful, not the rows before.
    void keyedMovesReadAScreenful_data()
    {
        QTest::addColumn<QString>("move");
        QTest::newRow("locate") << QStringLiteral("locate");
        QTest::newRow("locate, next and prior") << QStringLiteral("around");
        QTest::newRow("refresh") << QStringLiteral("refresh");
        QTest::newRow("last") << QStringLiteral("last");
        QTest::newRow("locate ignoring case") << QStringLiteral("case");
        QTest::newRow("locate by a leading part") << QStringLiteral("partial");
        QTest::newRow("lookup") << QStringLiteral("lookup");
    }

    void keyedMovesReadAScreenful()
    {
        QFETCH(QString, move);
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
                               "INSERT INTO LISTE (ID, WERT) VALUES (:I, 'Wert ' || :I); I = I + 1; END END"));
        execSql(QStringLiteral("CREATE UNIQUE INDEX LISTE_ID ON LISTE (ID)"));
        auto t = table(QStringLiteral("LISTE"));
        t->setIndexFieldNames(QStringLiteral("ID"));
        t->open();
        int rowsRead = 0;
        QStringList statements;
        m_db->traceHook = [&](const QString& sql) { statements.append(sql); };
        if (move == QLatin1String("locate") || move == QLatin1String("around") || move == QLatin1String("refresh")) {
            QVERIFY(t->locate(QStringLiteral("ID"), 2800));
            if (move == QLatin1String("around")) {
                for (int i = 0; i < 10; ++i)
                    t->next();
                for (int i = 0; i < 20; ++i)
                    t->prior();
                QCOMPARE(f(*t, "ID").asInteger(), 2790);
            }
            if (move == QLatin1String("refresh")) {
                statements.clear();
                t->refresh();
            }
            QCOMPARE(f(*t, "ID").asInteger(), move == QLatin1String("around") ? 2790 : 2800);
        } else if (move == QLatin1String("last")) {
            t->last();
            QCOMPARE(f(*t, "ID").asInteger(), 2999);
            t->prior();
            QCOMPARE(f(*t, "ID").asInteger(), 2998);
        } else if (move == QLatin1String("case") || move == QLatin1String("partial")) {
            const bool caseless = move == QLatin1String("case");
            QVERIFY(t->locate(QStringLiteral("WERT"), caseless ? QStringLiteral("wERT 2750") : QStringLiteral("Wert 275"),
                              LocateOptions{caseless, !caseless}));
            QCOMPARE(f(*t, "ID").asInteger(), caseless ? 2750 : 275);
            QVERIFY(t->locate(QStringLiteral("WERT"), QStringLiteral("wert 29"), LocateOptions{true, true}));
            QCOMPARE(f(*t, "ID").asInteger(), 29);
            QVERIFY(!t->locate(QStringLiteral("WERT"), QStringLiteral("wert x"), LocateOptions{true, true}));
        } else {
            QCOMPARE(t->lookup(QStringLiteral("ID"), {2900}, QStringLiteral("WERT")).toString(), QStringLiteral("Wert 2900"));
            QCOMPARE(f(*t, "ID").asInteger(), 0);
        }
        rowsRead = t->fetchedRecordCount();
        QVERIFY2(rowsRead <= 200, qPrintable(QString::number(rowsRead)));
        QVERIFY2(statements.size() <= 6, qPrintable(statements.join(u'\n')));
        for (const QString& sql : statements)
            QVERIFY2(!sql.contains(QLatin1String("COUNT")), qPrintable(sql));
        QCOMPARE(t->recordCount(), 3000);
    }

    // Rows the dataset wrote are not delivered a second time by its open cursor,
    // whether the rows are read by key or from the start in a looser order.
    void ownInsertsShowOnce_data()
    {
        QTest::addColumn<bool>("unique");
        QTest::newRow("read by key") << true;
        QTest::newRow("read from the start") << false;
    }

    void ownInsertsShowOnce()
    {
        QFETCH(bool, unique);
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 500) DO BEGIN "
                               "INSERT INTO LISTE (ID, WERT) VALUES (:I * 2, 'Wert ' || :I); I = I + 1; END END"));
        execSql(unique ? QStringLiteral("CREATE UNIQUE INDEX LISTE_ID ON LISTE (ID)")
                       : QStringLiteral("CREATE INDEX LISTE_ID ON LISTE (ID)"));
        auto t = table(QStringLiteral("LISTE"));
        t->setIndexFieldNames(QStringLiteral("ID"));
        t->setPacketRecords(10);
        t->open();
        QCOMPARE(t->isKeyPositioned(), unique);
        t->next();
        for (int id : {901, 3, 1500}) {
            t->insert();
            f(*t, "ID").setAsInteger(id);
            f(*t, "WERT").setAsString(QStringLiteral("neu"));
            t->post();
            QCOMPARE(f(*t, "ID").asInteger(), id);
        }
        t->edit();
        f(*t, "ID").setAsInteger(1999); // moves behind the rows read
        t->post();
        t->last();
        QMap<int, int> seen;
        int shown = 0;
        for (t->first(); !t->eof(); t->next()) {
            ++seen[f(*t, "ID").asInteger()];
            ++shown;
        }
        QCOMPARE(shown, 503);
        QCOMPARE(column(m_path, QStringLiteral("SELECT COUNT(*) FROM LISTE")), QVariantList{503});
        for (auto it = seen.begin(); it != seen.end(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QString::number(it.key())));
        QCOMPARE(seen.value(1999), 1);
        QCOMPARE(t->recordCount(), 503);
    }

    // Moving back from a record that a locate began reading at reads the rows before
    // it once, and a filter switched on afterwards sees every row.
    void rowsBeforeALocatedRecord()
    {
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
                               "INSERT INTO LISTE (ID, WERT) VALUES (:I, 'Wert ' || :I); I = I + 1; END END"));
        execSql(QStringLiteral("CREATE UNIQUE INDEX LISTE_ID ON LISTE (ID)"));
        auto t = table(QStringLiteral("LISTE"));
        t->setIndexFieldNames(QStringLiteral("ID"));
        t->setPacketRecords(100);
        t->open();
        QVERIFY(t->locate(QStringLiteral("ID"), 800));
        t->moveBy(-5);
        QCOMPARE(f(*t, "ID").asInteger(), 795);
        QCOMPARE(t->recNo(), 796);
        QVERIFY(t->locate(QStringLiteral("ID"), 900));
        t->edit();
        f(*t, "WERT").setAsString(QStringLiteral("geändert"));
        t->post();
        QCOMPARE(t->recNo(), 901);
        QCOMPARE(t->lookup(QStringLiteral("ID"), {5}, QStringLiteral("WERT")).toString(), QStringLiteral("Wert 5"));
        QCOMPARE(t->recNo(), 901);
        QCOMPARE(f(*t, "WERT").asString(), QStringLiteral("geändert"));
        t->setFilter(QStringLiteral("ID < 10 or ID = 900"));
        t->setFiltered(true);
        QCOMPARE(t->recordCount(), 11);
        QVERIFY(t->locate(QStringLiteral("ID"), 900));
        QCOMPARE(t->recNo(), 11);
        t->setFiltered(false);
        QVERIFY(t->locate(QStringLiteral("ID"), 950));
        t->append();
        f(*t, "ID").setAsInteger(2000);
        t->post();
        QCOMPARE(f(*t, "ID").asInteger(), 2000);
        t->last();
        QCOMPARE(t->recNo(), 1001);
    }

    // A key with a date in it: the server finds and counts the record as the rows compare.
    void locateByAKeyWithADate()
    {
        execSql(QStringLiteral("CREATE TABLE TAGE (TAG DATE NOT NULL, NR INTEGER NOT NULL, NAME VARCHAR(10))"));
        execSql(QStringLiteral("CREATE UNIQUE INDEX TAGE_KEY ON TAGE (TAG, NR)"));
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
                               "INSERT INTO TAGE (TAG, NR, NAME) VALUES (CAST('01.01.2000' AS DATE) + (:I - MOD(:I, 10)) / 10, "
                               "MOD(:I, 10), 'Tag ' || :I); I = I + 1; END END"));
        auto t = table(QStringLiteral("TAGE"));
        t->setPacketRecords(100);
        t->open();
        int steps = 0;
        m_db->cancelCheck = [&] { return ++steps < 0; };
        QVERIFY(t->locate(QStringLiteral("TAG;NR"), QVariantList{at(2000, 1, 1).addDays(83), 4}));
        m_db->cancelCheck = nullptr;
        QVERIFY2(steps < 6, qPrintable(QString::number(steps)));
        QCOMPARE(f(*t, "NAME").asString(), QStringLiteral("Tag 834"));
        QCOMPARE(t->recNo(), 835);
        QVERIFY(!t->locate(QStringLiteral("TAG;NR"), QVariantList{at(2000, 1, 1, 12), 4}));
        QCOMPARE(t->recNo(), 835);
        t->prior();
        QCOMPARE(f(*t, "NAME").asString(), QStringLiteral("Tag 833"));
        QCOMPARE(t->recNo(), 834);
    }

    void aTableWithoutKeyTouchesOneRow()
    {
        execSql(QStringLiteral("INSERT INTO LISTE (ID, WERT) VALUES (1, 'gleich')"));
        execSql(QStringLiteral("INSERT INTO LISTE (ID, WERT) VALUES (1, 'gleich')"));
        execSql(QStringLiteral("INSERT INTO LISTE (ID, WERT) VALUES (2, NULL)"));
        auto t = table(QStringLiteral("LISTE"));
        t->open();
        QVERIFY(t->recordKeyFields().isEmpty());
        t->edit();
        f(*t, "WERT").setAsString(QStringLiteral("anders"));
        t->post();
        QCOMPARE(column(m_path, QStringLiteral("SELECT WERT FROM LISTE WHERE ID = 1 ORDER BY WERT")),
                 QVariantList({QStringLiteral("anders"), QStringLiteral("gleich")}));
        QVERIFY(t->locate(QStringLiteral("ID"), 2));
        t->deleteRecord(); // matched with WERT IS NULL
        QCOMPARE(column(m_path, QStringLiteral("SELECT COUNT(*) FROM LISTE")), QVariantList{2});
    }

    void missingColumnIsAnOpenError()
    {
        auto t = table(QStringLiteral("SERIEN"));
        t->addFieldDef(QStringLiteral("TITEL"), FieldType::String, 60);
        t->addFieldDef(QStringLiteral("GIBTSNICHT"), FieldType::Integer);
        try {
            t->open();
            QFAIL("opened with a missing column");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Das Feld 'GIBTSNICHT' wurde nicht gefunden"));
        }
        QVERIFY(!t->isActive());

        auto typed = table(QStringLiteral("SERIEN"));
        typed->addFieldDef(QStringLiteral("TITEL"), FieldType::Integer);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, typed->open());

        auto some = table(QStringLiteral("SERIEN"));
        some->addFieldDef(QStringLiteral("TITEL"), FieldType::String, 60);
        some->open();
        QCOMPARE(some->fieldCount(), 1);
        QCOMPARE(some->recordCount(), 4);
    }

    void cancelCheckStopsReading()
    {
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 500) DO BEGIN "
                               "INSERT INTO LISTE (ID) VALUES (:I); I = I + 1; END END"));
        auto t = table(QStringLiteral("LISTE"));
        t->open();
        bool stop = true;
        m_db->cancelCheck = [&] { return stop; };
        try {
            t->last();
            QFAIL("the read was not stopped");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Vorgang abgebrochen"));
        }
        stop = false;
        t->last();
        QCOMPARE(t->recNo(), 500);
    }

    void aLostConnectionIsAnError()
    {
        execSql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 500) DO BEGIN "
                               "INSERT INTO LISTE (ID) VALUES (:I); I = I + 1; END END"));
        auto t = table(QStringLiteral("LISTE"));
        t->open();
        int id = 0;
        m_db->read([&](fb::Transaction& tr) {
            fb::Statement st(m_db->attachment(), tr, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
            fb::ResultSet rs = st.openCursor();
            rs.next();
            id = rs.value(0).toInt();
        });
        // Another attachment ends ours, as a server shutdown would.
        execSql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(id));
        try {
            t->last();
            QFAIL("read on after the connection was gone");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.isConnectionLost(), qPrintable(e.message()));
        }
        t->edit();
        f(*t, "WERT").setAsString(QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t->post());
        QCOMPARE(t->state(), DataSetState::Edit);
        t->cancel();
        try {
            m_db->close();
        } catch (const DatabaseError&) {
        }
        QVERIFY(!t->isActive());
        t->open();
        t->last();
        QCOMPARE(t->recNo(), 500);
    }

    void unknownDatabaseAndTable()
    {
        Table t;
        t.setDatabaseName(QStringLiteral("NIRGENDS"));
        t.setTableName(QStringLiteral("SERIEN"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t.open());
        auto u = table(QStringLiteral("GIBTESNICHT"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, u->open());
        QVERIFY(!u->isActive());
    }
};

QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
