// The options dialog's database test against the Firebird server on loopback:
// it logs in with the administrator password of the settings file.

#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/options/Progopt.h"

#include "core/settings/ProgIni.h"
#include "platform/fb/Attachment.h"
#include "platform/system/IniFile.h"
#include "tests/support/TestDatabase.h"

#include "DialogTestSupport.h"

#include <QLineEdit>

class TestProgOptionenServer : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    std::optional<testsupport::ServerSettings> m_server;
    QString m_path;

private slots:
    void initTestCase()
    {
        m_server = testsupport::testServer();
        if (!m_server)
            QSKIP("no test server (scripts/test starts one and sets HEFT_TEST_SERVER)");
        m_path = m_server->host + u':' + m_server->folder + QStringLiteral("/options-%1.fdb").arg(QCoreApplication::applicationPid());
        fb::ConnectParams params = testsupport::embeddedParams(m_path);
        params.password = m_server->password;
        fb::Attachment::create(params).detach();
    }

    void cleanupTestCase()
    {
        if (!m_server)
            return;
        fb::ConnectParams params = testsupport::embeddedParams(m_path);
        params.password = m_server->password;
        fb::Attachment::attach(params).dropDatabase();
    }

    void cleanup()
    {
        CloseIni();
        dlg::LibraryRuntime::release();
    }

    void theTestUsesTheConfiguredPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("reached");
        QTest::newRow("the configured one") << m_server->password << true;
        QTest::newRow("another one") << "kein-passwort" << false;
    }

    void theTestUsesTheConfiguredPassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, reached);
        QDir().mkpath(QFileInfo(IniFileName()).path());
        QFile::remove(IniFileName());
        sys::IniFile ini(IniFileName());
        ini.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), m_path);
        ini.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("SYSDBAPASSWORD"), password);
        QVERIFY(OpenIni(IniFileName()));
        dlg::TFRMProgOptionen dialog(QStringLiteral("0001"));
        QCOMPARE(dialog.DatabaseTest(), reached);
        QCOMPARE(dialog.FilenameEditDBPath->text(), m_path);
    }
};

QTEST_MAIN(TestProgOptionenServer)
#include "tst_ProgOptionenServer.moc"
