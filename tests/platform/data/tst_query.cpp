#include "platform/data/CachedDataSet.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace data;
using namespace testsupport;

// Queries, cached datasets with their change log, and the SQL connection.
class TestQuery : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempFolder> m_folder;
    QString m_path;
    std::unique_ptr<SqlConnection> m_sql;

    std::unique_ptr<CachedDataSet> lookup(const QString& text = QStringLiteral("select * from skarblookup order by lookupvalue"))
    {
        auto ds = std::make_unique<CachedDataSet>();
        ds->setConnection(m_sql.get());
        ds->setCommandText(text);
        return ds;
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TempFolder>();
        m_path = m_folder->path(QStringLiteral("test.fdb"));
        {
            fb::Attachment att = createEmbedded(m_path);
            exec(att, QStringLiteral("CREATE TABLE SKARBLOOKUP (LOOKUPID SMALLINT, LOOKUPVALUE VARCHAR(60))"));
            exec(att, QStringLiteral("CREATE TABLE SERIEN (OWNER CHAR(4) NOT NULL, TITEL VARCHAR(60) NOT NULL)"));
            exec(att, QStringLiteral("CREATE UNIQUE INDEX SERIEN_KEY ON SERIEN (OWNER, TITEL)"));
            exec(att, QStringLiteral("CREATE TABLE HEFTE (OWNER CHAR(4) NOT NULL, SERIENTITEL VARCHAR(60) NOT NULL, "
                                     "HEFTNR SMALLINT NOT NULL, BILD BLOB SUB_TYPE 0)"));
            exec(att, QStringLiteral("INSERT INTO SERIEN VALUES ('0001', 'Micky')"));
            exec(att, QStringLiteral("INSERT INTO SERIEN VALUES ('0001', 'Zorro')"));
            exec(att, QStringLiteral("INSERT INTO HEFTE VALUES ('0001', 'Micky', 2, 'cover-2')"));
            exec(att, QStringLiteral("INSERT INTO HEFTE VALUES ('0001', 'Micky', 1, NULL)"));
            exec(att, QStringLiteral("INSERT INTO HEFTE VALUES ('0001', 'Zorro', 5, 'cover-5')"));
            const char* values[] = {"Horror", "Western", "Western", "Comic"};
            for (const char* v : values)
                exec(att, QStringLiteral("INSERT INTO SKARBLOOKUP VALUES (1, '%1')").arg(QLatin1String(v)));
            exec(att, QStringLiteral("INSERT INTO SKARBLOOKUP VALUES (3, 'Heft')"));
        }
        m_sql = std::make_unique<SqlConnection>();
        m_sql->setComponentName(QStringLiteral("SkarbSQLConnection"));
        m_sql->setParam(QStringLiteral("Database"), m_path);
        m_sql->setParam(QStringLiteral("User_Name"), QStringLiteral("sysdba"));
        m_sql->setParam(QStringLiteral("Password"), kEmbeddedPassword);
        m_sql->setParam(QStringLiteral("RoleName"), QStringLiteral("RoleName"));
        m_sql->setParam(QStringLiteral("BlobSize"), QStringLiteral("-1"));
    }

    void cleanup()
    {
        m_sql.reset();
        m_folder.reset();
    }

    void queryParamsFollowTheMaster()
    {
        Table serien;
        serien.setConnection(m_sql.get());
        serien.setTableName(QStringLiteral("SERIEN"));
        DataSource master(&serien);
        Query query;
        query.setConnection(m_sql.get());
        query.setSql(QStringLiteral("select HEFTNR, BILD from HEFTE where OWNER = :OWNER and SERIENTITEL = :TITEL order by HEFTNR"));
        QCOMPARE(query.paramNames(), QStringList({"OWNER", "TITEL"}));
        query.setDataSource(&master);
        QVERIFY(!m_sql->isConnected());
        serien.open(); // the connection opens on first use
        QVERIFY(m_sql->isConnected());
        query.prepare();
        QVERIFY(query.isPrepared());
        query.open();
        QCOMPARE(query.recordCount(), 2);
        QCOMPARE(query.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 1);
        QVERIFY(query.fieldByName(QStringLiteral("BILD")).isNull());
        query.next();
        QCOMPARE(query.fieldByName(QStringLiteral("BILD")).asBytes(), QByteArray("cover-2"));
        serien.next();
        QCOMPARE(query.recordCount(), 1);
        QCOMPARE(query.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 5);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, query.edit());
        query.close();
        query.unprepare();
        QVERIFY(!query.isPrepared());
        query.open();
        QCOMPARE(query.fieldByName(QStringLiteral("HEFTNR")).asInteger(), 5);
    }

    void queryWithOwnParamsAndExecSql()
    {
        Query query;
        query.setConnection(m_sql.get());
        query.setSql(QStringLiteral("select count(*) as ANZAHL from HEFTE where SERIENTITEL = :T"));
        query.setParam(QStringLiteral("T"), QStringLiteral("Micky"));
        query.open();
        QCOMPARE(query.fieldByName(QStringLiteral("anzahl")).asInteger(), 2);

        Query update;
        update.setConnection(m_sql.get());
        update.setSql(QStringLiteral("update HEFTE set HEFTNR = HEFTNR + 10 where SERIENTITEL = :T"));
        update.setParam(QStringLiteral("T"), QStringLiteral("Micky"));
        m_sql->startTransaction();
        QCOMPARE(update.execSQL(), 2);
        m_sql->rollback();
        QCOMPARE(column(m_path, QStringLiteral("select max(HEFTNR) from HEFTE where SERIENTITEL = 'Micky'")), QVariantList{2});
        QCOMPARE(update.execSQL(), 2);
        QCOMPARE(column(m_path, QStringLiteral("select max(HEFTNR) from HEFTE where SERIENTITEL = 'Micky'")), QVariantList{12});
        QCOMPARE(m_sql->executeDirect(QStringLiteral("delete from HEFTE")), 3);
    }

    void cachedChangesWaitForApply()
    {
        auto ds = lookup();
        ds->open();
        QCOMPARE(ds->recordCount(), 5);
        QCOMPARE(ds->fieldByName(QStringLiteral("LOOKUPVALUE")).size(), 60);
        // Edit one of two equal rows of a table without a key.
        QVERIFY(ds->locate(QStringLiteral("LOOKUPVALUE"), QStringLiteral("Western")));
        ds->edit();
        ds->fieldByName(QStringLiteral("LOOKUPVALUE")).setAsString(QStringLiteral("Wildwest"));
        ds->post();
        ds->insert();
        ds->fieldByName(QStringLiteral("LOOKUPID")).setAsInteger(3);
        ds->fieldByName(QStringLiteral("LOOKUPVALUE")).setAsString(QStringLiteral("Album"));
        ds->post();
        QVERIFY(ds->locate(QStringLiteral("LOOKUPVALUE"), QStringLiteral("Horror")));
        ds->deleteRecord();
        QCOMPARE(ds->changeCount(), 3);
        QCOMPARE(column(m_path, QStringLiteral("select count(*) from SKARBLOOKUP")), QVariantList{5});
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds->refresh()); // changes first

        QCOMPARE(ds->applyUpdates(0), 0);
        QVERIFY(!ds->hasPendingChanges());
        QCOMPARE(column(m_path, QStringLiteral("select LOOKUPVALUE from SKARBLOOKUP order by 1")),
                 QVariantList({"Album", "Comic", "Heft", "Western", "Wildwest"}));
        ds->refresh();
        QCOMPARE(ds->recordCount(), 5);
    }

    void anInsertEditedBeforeApplyIsOneInsert()
    {
        auto ds = lookup();
        ds->open();
        ds->insert();
        ds->fieldByName(QStringLiteral("LOOKUPID")).setAsInteger(9);
        ds->fieldByName(QStringLiteral("LOOKUPVALUE")).setAsString(QStringLiteral("Carlsen"));
        ds->post();
        ds->edit();
        ds->fieldByName(QStringLiteral("LOOKUPVALUE")).setAsString(QStringLiteral("Ehapa"));
        ds->post();
        ds->insert();
        ds->fieldByName(QStringLiteral("LOOKUPVALUE")).setAsString(QStringLiteral("weg"));
        ds->post();
        ds->deleteRecord();
        QCOMPARE(ds->changeCount(), 1);
        ds->applyUpdates();
        QCOMPARE(column(m_path, QStringLiteral("select LOOKUPVALUE from SKARBLOOKUP where LOOKUPID = 9")), QVariantList{"Ehapa"});
        QCOMPARE(column(m_path, QStringLiteral("select count(*) from SKARBLOOKUP")), QVariantList{6});
    }

    void updateErrors_data()
    {
        QTest::addColumn<int>("action"); // -1: no handler
        QTest::newRow("no handler raises") << -1;
        QTest::newRow("skip keeps the change") << int(UpdateAction::Skip);
        QTest::newRow("abort writes nothing") << int(UpdateAction::Abort);
        QTest::newRow("cancel drops the change") << int(UpdateAction::Cancel);
    }

    void updateErrors()
    {
        QFETCH(int, action);
        {
            fb::Attachment att = fb::Attachment::attach(embeddedParams(m_path));
            exec(att, QStringLiteral("DELETE FROM SKARBLOOKUP WHERE LOOKUPVALUE = 'Horror'"));
            exec(att, QStringLiteral("DELETE FROM SKARBLOOKUP WHERE LOOKUPVALUE = 'Western' ROWS 1"));
            exec(att, QStringLiteral("CREATE UNIQUE INDEX LOOKUP_UNIQUE ON SKARBLOOKUP (LOOKUPVALUE)"));
        }
        auto ds = lookup();
        int calls = 0;
        if (action >= 0)
            ds->onUpdateError = [&](CachedDataSet&, const DatabaseError& e, UpdateKind kind, UpdateAction& a) {
                ++calls;
                QCOMPARE(e.errorCode(), 9729);
                QCOMPARE(kind, UpdateKind::Modify);
                a = UpdateAction(action);
            };
        ds->open();
        QVERIFY(ds->locate(QStringLiteral("LOOKUPVALUE"), QStringLiteral("Comic")));
        ds->edit();
        ds->fieldByName(QStringLiteral("LOOKUPVALUE")).setAsString(QStringLiteral("Western")); // taken
        ds->post();
        ds->insert();
        ds->fieldByName(QStringLiteral("LOOKUPID")).setAsInteger(3);
        ds->fieldByName(QStringLiteral("LOOKUPVALUE")).setAsString(QStringLiteral("Album"));
        ds->post();
        int errors = -1;
        try {
            errors = ds->applyUpdates(-1);
            QVERIFY(action >= 0);
        } catch (const DatabaseError& e) {
            QCOMPARE(action, -1);
            QCOMPARE(e.errorCode(), 9729);
        }
        const QVariantList values = column(m_path, QStringLiteral("select LOOKUPVALUE from SKARBLOOKUP order by 1"));
        switch (action) {
        case -1:
        case int(UpdateAction::Abort):
            QCOMPARE(values, QVariantList({"Comic", "Heft", "Western"}));
            QCOMPARE(ds->changeCount(), 2);
            break;
        case int(UpdateAction::Skip):
            QCOMPARE(errors, 1);
            QCOMPARE(values, QVariantList({"Album", "Comic", "Heft", "Western"}));
            QCOMPARE(ds->changeCount(), 1);
            break;
        case int(UpdateAction::Cancel):
            QCOMPARE(errors, 1);
            QCOMPARE(values, QVariantList({"Album", "Comic", "Heft", "Western"}));
            QCOMPARE(ds->changeCount(), 0);
            QVERIFY(ds->locate(QStringLiteral("LOOKUPVALUE"), QStringLiteral("Comic"))); // shown as the server has it
            break;
        }
        QCOMPARE(calls, action >= 0 ? 1 : 0);
    }

    void closingTheSqlConnectionKeepsCachedRows()
    {
        auto ds = lookup();
        ds->setPacketRecords(2);
        ds->open();
        Query query;
        query.setConnection(m_sql.get());
        query.setSql(QStringLiteral("select * from SERIEN"));
        query.prepare();
        query.open();
        m_sql->close();
        QVERIFY(!m_sql->isConnected());
        QVERIFY(!query.isActive());
        QVERIFY(!query.isPrepared()); // its statement went with the attachment
        QVERIFY(ds->isActive());
        QCOMPARE(ds->recordCount(), 5);
        ds->last();
        QCOMPARE(ds->fieldByName(QStringLiteral("LOOKUPVALUE")).asString(), QStringLiteral("Western"));
        // The pick-list filter of the main window.
        ds->setFilter(QStringLiteral("LOOKUPID='1'"));
        ds->setFiltered(true);
        QCOMPARE(ds->recordCount(), 4);
        ds->refresh(); // opens the connection again
        QVERIFY(m_sql->isConnected());
        QCOMPARE(ds->recordCount(), 4);
        query.open();
        QCOMPARE(query.recordCount(), 2);
    }

    void catalogueNames()
    {
        QCOMPARE(m_sql->tableNames(), QStringList({"HEFTE", "SERIEN", "SKARBLOOKUP"}));
        QCOMPARE(m_sql->fieldNames(QStringLiteral("serien")), QStringList({"OWNER", "TITEL"}));
        QCOMPARE(m_sql->param(QStringLiteral("user_name")), QStringLiteral("sysdba"));
        QCOMPARE(m_sql->connectParams().dialect, 1);
        QCOMPARE(m_sql->connectParams().charset, QStringLiteral("WIN1252"));
        QVERIFY(m_sql->connectParams().role.isEmpty());
        QStringList traced;
        m_sql->traceHook = [&](const QString& sql) { traced.append(sql); };
        m_sql->executeDirect(QStringLiteral("update SERIEN set TITEL = TITEL"));
        QCOMPARE(traced, QStringList({"update SERIEN set TITEL = TITEL"}));
    }

    void wrongDatabaseIsAnError()
    {
        m_sql->setParam(QStringLiteral("Database"), m_folder->path(QStringLiteral("fehlt.fdb")));
        auto ds = lookup();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds->open());
        QVERIFY(!ds->isActive());
    }
};

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
