// The pick-list editor against the Firebird server on loopback: it logs in
// with the administrator password of the settings file and carries a rename
// into the data table there too.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/lookup/FrmSkarbLookupN.h"

#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"
#include "platform/data/CachedDataSet.h"
#include "platform/fb/Transaction.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "tests/support/TestDatabase.h"

#include "DialogTestSupport.h"

#include <QLineEdit>

class TestLookupServer : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    std::optional<testsupport::ServerSettings> m_server;
    QString m_path;

    fb::ConnectParams params() const
    {
        fb::ConnectParams p = testsupport::embeddedParams(m_path);
        p.password = m_server->password;
        return p;
    }

    void writeSettings(const QString &password)
    {
        QDir().mkpath(QFileInfo(IniFileName()).path());
        QFile::remove(IniFileName());
        sys::IniFile(IniFileName()).writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("SYSDBAPASSWORD"), password);
    }

private slots:
    void initTestCase()
    {
        m_server = testsupport::testServer();
        if (!m_server)
            QSKIP("no test server (scripts/test starts one and sets HEFT_TEST_SERVER)");
        m_path = m_server->host + u':' + m_server->folder
                 + QStringLiteral("/lookup-%1.fdb").arg(QCoreApplication::applicationPid());
        fb::Attachment attachment = CreateCollectionDatabase(params());
        fb::executeAutocommit(attachment, QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Grusel')"));
        fb::executeAutocommit(attachment,
                              QStringLiteral("INSERT INTO SERIEN (OWNER, TITEL, GENRE, VERLAG, VON, SERIENUNTERTITEL) "
                                             "VALUES ('0001', 'Serie', 'Grusel', 'Verlag', '1990-01-01', '')"));
        attachment.detach();
    }

    void cleanupTestCase()
    {
        if (m_server)
            fb::Attachment::attach(params()).dropDatabase();
    }

    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void renamesOnTheServer()
    {
        writeSettings(m_server->password);
        dlgtest::whenModal([](QDialog &dialog) {
            auto &form = static_cast<dlg::TFrmSkarbLookupN &>(dialog);
            form.ListButtons.value(1)->click();
            form.EditBtn->click();
            QLineEdit *edit = form.DBEditValue;
            edit->setText(QStringLiteral("Horror"));
            emit edit->textEdited(edit->text());
            form.PostBtn->click();
            form.BtnCancel->click();
        });
        const skarbdlg::ShortString path = skarbdlg::makeShortString(m_path);
        ShowSkarbLookUpDialog(0, path.data());
        QCOMPARE(m_data.reportCount(), 0);
        fb::Attachment attachment = fb::Attachment::attach(params());
        fb::Transaction transaction(attachment, fb::Transaction::ReadOnly);
        fb::Statement genre(attachment, transaction, QStringLiteral("SELECT GENRE FROM SERIEN"));
        fb::ResultSet rows = genre.openCursor();
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toString(), QStringLiteral("Horror"));
    }

    void anotherPasswordShowsNothing()
    {
        writeSettings(QStringLiteral("kein-passwort"));
        bool shown = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            shown = true;
            dialog.reject();
        });
        ui::MessageScript messages;
        const skarbdlg::ShortString path = skarbdlg::makeShortString(m_path);
        ShowSkarbLookUpDialog(0, path.data());
        dlgtest::spin(50);
        QVERIFY(!shown);
        QCOMPARE(m_data.reportCount(), 1);
    }
};

QTEST_MAIN(TestLookupServer)
#include "tst_LookupServer.moc"
