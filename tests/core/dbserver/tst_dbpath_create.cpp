#include "core/dbserver/CreateDatabase.h"
#include "core/dbserver/DatabasePath.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>

class TestCreateDatabase : public QObject {
    Q_OBJECT

private slots:
    void creates_data();
    void creates();
    void existingFileIsAnError();
    void unsupportedPathIsRefused();

private:
    testsupport::TempFolder m_folder;
};

void TestCreateDatabase::creates_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("charSet");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("storedCharSet");
    QTest::addColumn<int>("storedPageSize");
    QTest::newRow("export database") << "skarbexport.fdb" << "WIN1252" << "4096" << "WIN1252" << 4096;
    QTest::newRow("server's default character set") << "nocharset.fdb" << "" << "4096" << "NONE" << 4096;
    QTest::newRow("server's default page size") << "nopagesize.fdb" << "WIN1252" << "" << "WIN1252" << 8192;
    QTest::newRow("quotes in the path") << "it's \"mine\".fdb" << "WIN1252" << "4096" << "WIN1252" << 4096;
}

void TestCreateDatabase::creates()
{
    QFETCH(QString, fileName);
    QFETCH(QString, charSet);
    QFETCH(QString, pageSize);
    QFETCH(QString, storedCharSet);
    QFETCH(int, storedPageSize);
    const QString path = m_folder.path(fileName);
    CreateIBDatabase(path, charSet, QStringLiteral("SYSDBA"), QStringLiteral("pass'word"), pageSize, 1);
    QVERIFY(QFile::exists(path));

    fb::Attachment db = fb::Attachment::attach(testsupport::embeddedParams(path));
    const fb::DatabaseInfo info = db.info();
    QCOMPARE(info.pageSize, storedPageSize);
    QCOMPARE(info.dialect, 1);
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    fb::Statement st(db, tr, QStringLiteral("SELECT COALESCE(RDB$CHARACTER_SET_NAME, 'NONE') FROM RDB$DATABASE"));
    fb::ResultSet rs = st.openCursor();
    QVERIFY(rs.next());
    QCOMPARE(rs.value(0).toString().trimmed(), storedCharSet);
}

void TestCreateDatabase::existingFileIsAnError()
{
    const QString path = m_folder.path(QStringLiteral("twice.fdb"));
    CreateIBDatabase(path, QStringLiteral("WIN1252"), QStringLiteral("SYSDBA"), QStringLiteral("x"),
                     QStringLiteral("4096"), 1);
    QVERIFY_THROWS_EXCEPTION(fb::Error, CreateIBDatabase(path, QStringLiteral("WIN1252"), QStringLiteral("SYSDBA"),
                                                         QStringLiteral("x"), QStringLiteral("4096"), 1));
}

void TestCreateDatabase::unsupportedPathIsRefused()
{
    QVERIFY_THROWS_EXCEPTION(UnsupportedDatabasePath,
                             CreateIBDatabase(QStringLiteral("\\\\srv\\d\\x.fdb"), QStringLiteral("WIN1252"),
                                              QStringLiteral("SYSDBA"), QStringLiteral("x"), QStringLiteral("4096"), 1));
    QVERIFY_THROWS_EXCEPTION(UnsupportedDatabasePath,
                             CreateIBDatabase(m_folder.path(QStringLiteral("srv@x.fdb")), QStringLiteral("WIN1252"),
                                              QStringLiteral("SYSDBA"), QStringLiteral("x"), QStringLiteral("4096"), 1));
}

QTEST_GUILESS_MAIN(TestCreateDatabase)
#include "tst_dbpath_create.moc"
