#include "platform/fb/Fb.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

using namespace testsupport;

// Backup and restore through the embedded service manager.
class TestServices : public QObject {
    Q_OBJECT

private:
    TempFolder m_folder;

    static QStringList rows(fb::Attachment &db)
    {
        fb::Transaction tr(db, fb::Transaction::ReadOnly);
        fb::Statement st(db, tr, QStringLiteral("SELECT TITEL FROM T ORDER BY TITEL"));
        fb::ResultSet rs = st.openCursor();
        QStringList out;
        while (rs.next())
            out << rs.value(0).toString();
        return out;
    }

private slots:
    void backupThenRestore()
    {
        const QString source = m_folder.path(QStringLiteral("source.fdb"));
        const QString backup = m_folder.path(QStringLiteral("source.gbk"));
        const QString restored = m_folder.path(QStringLiteral("restored.fdb"));
        {
            fb::Attachment db = createEmbedded(source);
            exec(db, QStringLiteral("CREATE TABLE T (TITEL VARCHAR(40))"));
            for (const QString &t : {QStringLiteral("Ärger im All"), QStringLiteral("Zorro")})
                fb::executeAutocommit(db, QStringLiteral("INSERT INTO T VALUES (?)"), {t});
        }
        fb::ServiceManager services(QString(), QStringLiteral("SYSDBA"), kEmbeddedPassword);
        QStringList lines;
        services.backup(source, {backup}, fb::BackupOptions{}, [&](const QString &l) { lines << l; });
        QVERIFY(QFileInfo(backup).size() > 0);
        QVERIFY2(lines.size() > 5, qPrintable(lines.join(QLatin1Char('\n'))));

        lines.clear();
        services.restore({backup}, {fb::RestoreFile{restored}}, fb::RestoreOptions{}, [&](const QString &l) { lines << l; });
        QVERIFY(!lines.isEmpty());
        fb::Attachment db = fb::Attachment::attach(embeddedParams(restored));
        QCOMPARE(rows(db), QStringList({QStringLiteral("Zorro"), QStringLiteral("Ärger im All")}));
        QCOMPARE(db.info().pageSize, 4096);
        db.detach();

        // Over an existing file only with the replace flag.
        try {
            services.restore({backup}, {fb::RestoreFile{restored}}, fb::RestoreOptions{});
            QFAIL("a restore over an existing file without the replace flag succeeded");
        } catch (const fb::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("restored.fdb")) || e.message().contains(QStringLiteral("exist")),
                     qPrintable(e.message()));
        }
        fb::RestoreOptions replace;
        replace.replace = true;
        replace.verbose = false;
        services.restore({backup}, {fb::RestoreFile{restored}}, replace);
        fb::Attachment again = fb::Attachment::attach(embeddedParams(restored));
        QCOMPARE(rows(again).size(), 2);
    }

    void backupOfMissingDatabaseFails()
    {
        fb::ServiceManager services(QString(), QStringLiteral("SYSDBA"), kEmbeddedPassword);
        QVERIFY_THROWS_EXCEPTION(fb::Error, services.backup(m_folder.path(QStringLiteral("missing.fdb")),
                                                            {m_folder.path(QStringLiteral("m.gbk"))}, {}));
    }
};

QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
