#include "platform/fb/Fb.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QtTest>

#include <unistd.h>

using namespace testsupport;

// Connections that cannot be made end in a clear error, never a crash.
class TestConnections : public QObject {
    Q_OBJECT

private:
    TempFolder m_folder;

private slots:
    void failuresAreClearErrors_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing file") << m_folder.path(QStringLiteral("nope.fdb")) << QStringLiteral("nope.fdb");
        QTest::newRow("missing folder") << m_folder.path(QStringLiteral("no/such/folder/x.fdb")) << QStringLiteral("x.fdb");
        QTest::newRow("not a database") << m_folder.path(QStringLiteral("text.fdb")) << QStringLiteral("text.fdb");
        QTest::newRow("folder is a file") << m_folder.path(QStringLiteral("text.fdb/x.fdb")) << QStringLiteral("x.fdb");
        // Port 1 on loopback: nothing listens there, the connection is refused at once.
        QTest::newRow("unreachable server") << QStringLiteral("127.0.0.1/1:/data/x.fdb") << QStringLiteral("127.0.0.1/1");
    }

    void failuresAreClearErrors()
    {
        QFETCH(QString, database);
        QFETCH(QString, expected);
        QFile text(m_folder.path(QStringLiteral("text.fdb")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is no database\n");
        text.close();
        try {
            fb::Attachment::attach(embeddedParams(database));
            QFAIL("the attach succeeded");
        } catch (const fb::Error &e) {
            QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
            QVERIFY(!e.gdsCodes().isEmpty());
        }
    }

    // Every value is converted as Windows-1252, so no other connection character set is taken.
    void onlyWin1252IsSpoken()
    {
        const QString path = m_folder.path(QStringLiteral("charset.fdb"));
        createEmbedded(path).detach();
        fb::ConnectParams params = embeddedParams(path);
        params.charset = QStringLiteral("UTF8");
        try {
            fb::Attachment::attach(params);
            QFAIL("a UTF8 connection was made");
        } catch (const fb::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("WIN1252")) && e.message().contains(QStringLiteral("UTF8")),
                     qPrintable(e.message()));
        }
        params.charset = QStringLiteral("win1252");
        QVERIFY(fb::Attachment::attach(params).isAttached());
        // A new database may get another default character set; the connection still speaks WIN1252.
        fb::ConnectParams other = embeddedParams(m_folder.path(QStringLiteral("none.fdb")));
        other.charset = QStringLiteral("NONE");
        fb::Attachment created = fb::Attachment::create(other);
        fb::Transaction tr(created, fb::Transaction::ReadOnly);
        fb::Statement st(created, tr, QStringLiteral("SELECT _WIN1252 'Müller' FROM RDB$DATABASE"));
        fb::ResultSet rs = st.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toString(), QStringLiteral("Müller"));
    }

    void folderWithoutRights()
    {
        if (::geteuid() == 0)
            QSKIP("file rights do not bind the superuser");
        const QString locked = m_folder.path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        try {
            fb::Attachment::create(embeddedParams(locked + QStringLiteral("/x.fdb")));
            QFAIL("created a database in a read-only folder");
        } catch (const fb::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("x.fdb")), qPrintable(e.message()));
        }
    }

    void createThenAttach()
    {
        const QString path = m_folder.path(QStringLiteral("a.fdb"));
        {
            fb::Attachment db = createEmbedded(path);
            exec(db, QStringLiteral("CREATE GENERATOR G1"));
            exec(db, QStringLiteral("SET GENERATOR G1 TO 15"));
        }
        fb::Attachment db = fb::Attachment::attach(embeddedParams(path));
        QVERIFY(db.ping());
        QCOMPARE(fb::catalogue::generators(db), QStringList{QStringLiteral("G1")});
        fb::Transaction tr(db, fb::Transaction::ReadOnly);
        fb::Statement st(db, tr, QStringLiteral("SELECT GEN_ID(G1, 0) FROM RDB$DATABASE"));
        fb::ResultSet rs = st.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toInt(), 15); // dialect 1: a generator reads as a 32-bit number
        rs.close();
        tr.commit();
        QVERIFY(db.databaseFileName().endsWith(QStringLiteral("a.fdb")));
        db.dropDatabase();
        QVERIFY(!QFile::exists(path));
    }

    void createOverExistingFileFails()
    {
        const QString path = m_folder.path(QStringLiteral("twice.fdb"));
        createEmbedded(path);
        QVERIFY_THROWS_EXCEPTION(fb::Error, createEmbedded(path));
    }
};

QTEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"
