#include "platform/fb/Fb.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace testsupport;

// The same connection, backup and restore against a Firebird server on loopback.
class TestServer : public QObject {
    Q_OBJECT

private:
    ServerSettings m_server;
    QString m_stamp = QString::number(QCoreApplication::applicationPid());

    fb::ConnectParams params(const QString &file) const
    {
        fb::ConnectParams p;
        p.database = m_server.host + QLatin1Char(':') + m_server.folder + QLatin1Char('/') + file;
        p.password = m_server.password;
        return p;
    }

private slots:
    void initTestCase()
    {
        const auto server = testServer();
        if (!server)
            QSKIP("no test server (scripts/test starts one and sets HEFT_TEST_SERVER)");
        m_server = *server;
    }

    void attachThroughTheServer()
    {
        const fb::ConnectParams p = params(QStringLiteral("srv-%1.fdb").arg(m_stamp));
        {
            fb::Attachment db = fb::Attachment::create(p);
            exec(db, QStringLiteral("CREATE TABLE T (TITEL VARCHAR(40))"));
            fb::executeAutocommit(db, QStringLiteral("INSERT INTO T VALUES (?)"), {QStringLiteral("Größe €")});
            QCOMPARE(db.info().dialect, 1);
        }
        fb::Attachment db = fb::Attachment::attach(p);
        fb::Transaction tr(db, fb::Transaction::ReadOnly);
        fb::Statement st(db, tr, QStringLiteral("SELECT TITEL FROM T"));
        fb::ResultSet rs = st.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toString(), QStringLiteral("Größe €"));
    }

    void wrongPasswordIsRefused()
    {
        fb::ConnectParams p = params(QStringLiteral("srv-%1.fdb").arg(m_stamp));
        p.password = QStringLiteral("wrong-password");
        try {
            fb::Attachment::attach(p);
            QFAIL("a wrong password was accepted");
        } catch (const fb::Error &e) {
            QVERIFY(e.hasGdsCode(fb::gds::LoginFailed));
        }
    }

    void backupAndRestoreThroughTheServer()
    {
        const QString folder = m_server.folder + QLatin1Char('/');
        fb::ServiceManager services(m_server.host, QStringLiteral("SYSDBA"), m_server.password);
        QStringList lines;
        services.backup(folder + QStringLiteral("srv-%1.fdb").arg(m_stamp), {folder + QStringLiteral("srv-%1.gbk").arg(m_stamp)},
                        {}, [&](const QString &l) { lines << l; });
        QVERIFY(!lines.isEmpty());
        services.restore({folder + QStringLiteral("srv-%1.gbk").arg(m_stamp)},
                         {fb::RestoreFile{folder + QStringLiteral("srv-%1-r.fdb").arg(m_stamp)}}, {});
        fb::Attachment db = fb::Attachment::attach(params(QStringLiteral("srv-%1-r.fdb").arg(m_stamp)));
        fb::Transaction tr(db, fb::Transaction::ReadOnly);
        fb::Statement st(db, tr, QStringLiteral("SELECT COUNT(*) FROM T"));
        fb::ResultSet rs = st.openCursor();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toInt(), 1);
        QVERIFY_THROWS_EXCEPTION(fb::Error, services.restore({folder + QStringLiteral("srv-%1.gbk").arg(m_stamp)},
                                                             {fb::RestoreFile{folder + QStringLiteral("srv-%1-r.fdb").arg(m_stamp)}}, {}));
    }

    void cleanupTestCase()
    {
        if (m_server.host.isEmpty())
            return;
        for (const QString &f : {QStringLiteral("srv-%1.fdb"), QStringLiteral("srv-%1-r.fdb")}) {
            try {
                fb::Attachment db = fb::Attachment::attach(params(f.arg(m_stamp)));
                db.dropDatabase();
            } catch (const fb::Error &) {
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
