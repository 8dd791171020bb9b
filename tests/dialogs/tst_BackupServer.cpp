// Backup and restore of a collection on the loopback server: the service
// runs in the server, the files are paths on it, and the backup is
// recorded with the size of the file it wrote.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "BackupTestSupport.h"
#include "DialogTestSupport.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dlg::TFormIBXBackup;

class TestBackupServer : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    dlgtest::SettingsFile m_settings;
    testsupport::ServerSettings m_server;
    QString m_name = QStringLiteral("dlg-backup-%1").arg(QCoreApplication::applicationPid());

    QString folder() const { return m_server.folder + u'/'; }
    QString databasePath() const { return m_server.host + u':' + folder() + m_name + QStringLiteral(".fdb"); }
    fb::ConnectParams params() const
    {
        fb::ConnectParams p;
        p.database = databasePath();
        p.password = m_server.password;
        return p;
    }

private slots:
    void initTestCase()
    {
        const auto server = testsupport::testServer();
        if (!server)
            QSKIP("no test server (scripts/test starts one and sets HEFT_TEST_SERVER)");
        m_server = *server;
        dlgtest::makeCollection(params(), {QStringLiteral("Ärger im All"), QStringLiteral("Zorro")});
    }
    void init()
    {
        m_data.clearErrorLog();
        m_settings.write({QStringLiteral("[DATABASEPATH]"), QStringLiteral("SYSDBAPASSWORD=") + m_server.password,
                          QStringLiteral("DEFAULTSYSDBAPASSWORD=") + m_server.password});
    }
    void cleanup() { dlgtest::cancelPendingModal(); }
    void cleanupTestCase() { dlg::LibraryRuntime::release(); }

    void backupOnTheServer()
    {
        ui::MessageScript messages;
        QString folderShown;
        QString sizeShown;
        bool prefilled = false;
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<dlg::TFrmDBBackup>(shown);
            folderShown = dialog.DBDirectoryEdit->text();
            sizeShown = dialog.LabelDataBaseSize->text();
            dlgtest::whenModal([&](QDialog &next) {
                auto &form = dlgtest::shownAs<TFormIBXBackup>(next);
                prefilled = form.srvBackup.protocol == QStringLiteral("TCP")
                            && form.srvBackup.serverName == m_server.host
                            && form.edtBackupName->text() == folder() + m_name + QStringLiteral(".fdb")
                            && form.sgBackupFiles->text(1, 0) == folder() + m_name + QStringLiteral(".gbk");
                form.btnBackup->click();
                form.reject();
            });
            dialog.fcImageBtnOK->click();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(databasePath());
        skarbdlg::ShortString chosen;
        QCOMPARE(ShowSkarbBackUpFromDLL(255, chosen.data(), path.data()), 1);
        QCOMPARE(m_data.reportCount(), 0);
        QCOMPARE(folderShown, m_server.host + u':' + folder());
        QVERIFY2(!sizeShown.contains(QStringLiteral(": 0 ")), qPrintable(sizeShown));
        QVERIFY(prefilled);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Database backup completed.")});

        const QString kept = m_server.host + u':' + folder() + m_name + QStringLiteral(".gbk");
        QCOMPARE(chosen.text(), kept);
        const QFileInfo written(folder() + m_name + QStringLiteral(".gbk"));
        QVERIFY(written.size() > 0);
        QCOMPARE(m_settings.lastBackup(), QStringLiteral("%1 %2 %3").arg(kept).arg(written.size())
                                              .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    }

    void restoreOnTheServer()
    {
        {
            fb::Attachment db = fb::Attachment::attach(params());
            fb::executeAutocommit(db, QStringLiteral("INSERT INTO SERIEN VALUES (?)"), {QStringLiteral("nach dem Backup")});
        }
        ui::MessageScript messages;
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<dlg::TFrmDBRestore>(shown);
            dlgtest::whenModal([&](QDialog &next) {
                auto &form = dlgtest::shownAs<TFormIBXBackup>(next);
                QCOMPARE(form.sgRestoreFiles->text(1, 0), folder() + m_name + QStringLiteral(".gbk"));
                QCOMPARE(form.sgRestore->text(1, 0), folder() + m_name + QStringLiteral(".fdb"));
                dlgtest::chooseOption(form, form.sgRestoreOptions, 1, QStringLiteral("True"));
                form.BtnRestore->click();
                form.reject();
            });
            dialog.fcImageBtn1->click();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(databasePath());
        skarbdlg::ShortString chosen;
        QCOMPARE(ShowSkarbRestoreFromDLL(255, chosen.data(), path.data()), 1);
        QCOMPARE(m_data.reportCount(), 0);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Database restore completed.")});
        QCOMPARE(dlgtest::titles(params()), QStringList({"Zorro", "Ärger im All"}));
    }
};

QTEST_MAIN(TestBackupServer)
#include "tst_BackupServer.moc"
