// The exchange dialogs with the collection and the import file on the
// Firebird server on loopback, which checks the administrator password.

#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/exchange/FormCheckExportDlg.h"
#include "dialogs/exchange/FormCheckimportDlg.h"
#include "dialogs/exchange/FrmImpSkarbDBTreeView.h"
#include "dialogs/exchange/ImportTreeModel.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "DialogTestSupport.h"
#include "dlg_import_files.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

class TestExchangeDialogsOnServer : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    testsupport::ServerSettings m_server;
    QString m_stamp = QString::number(QCoreApplication::applicationPid());
    QStringList m_created;

    QString localPath(const QString &file) const { return m_server.folder + u'/' + file; }
    QString serverPath(const QString &file) const { return m_server.host + u':' + localPath(file); }
    fb::ConnectParams serverParams(const QString &file) const
    {
        fb::ConnectParams params = testsupport::embeddedParams(serverPath(file));
        params.password = m_server.password;
        return params;
    }
    QString collectionFile() const { return QStringLiteral("dlg-skarb-%1.fdb").arg(m_stamp); }
    QString importFile() const { return QStringLiteral("dlg-changes-%1.fdb").arg(m_stamp); }

    void writeSettings(const QByteArray &lines)
    {
        QDir().mkpath(QFileInfo(IniFileName()).absolutePath());
        QFile file(IniFileName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[DATABASEPATH]\n" + lines);
    }

private slots:
    void initTestCase()
    {
        const auto server = testsupport::testServer();
        if (!server)
            QSKIP("no test server (scripts/test starts one and sets HEFT_TEST_SERVER)");
        m_server = *server;
        m_created << collectionFile() << importFile();
        {
            fb::Attachment db = CreateCollectionDatabase(serverParams(collectionFile()));
            dlgtest::addSerie(db, QStringLiteral("Fix und Foxi"), 1);
            dlgtest::addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
            dlgtest::addHeft(db, QStringLiteral("Fix und Foxi"), 2, 1);
            dlgtest::addGeschichte(db, QStringLiteral("Fix und Foxi"), 1, 1, 1);
            dlgtest::addGeschichte(db, QStringLiteral("Fix und Foxi"), 2, 1, 1);
        }
        // The change export logs in with the default password; the dialogs
        // below must do with the one the program is configured with.
        writeSettings("DEFAULTSYSDBAPASSWORD=" + m_server.password.toUtf8() + "\n");
        QVERIFY(dlgtest::writeImportFile(serverPath(collectionFile()), serverPath(importFile())));
        // The flags the export reset, set again for the export dialog.
        fb::Attachment db = fb::Attachment::attach(serverParams(collectionFile()));
        exchangetest::run(db, QStringLiteral("UPDATE HEFTE SET EXPORT = 1"));
        writeSettings("SYSDBAPASSWORD=" + m_server.password.toUtf8() + "\n");
    }
    void cleanupTestCase()
    {
        for (const QString &file : std::as_const(m_created)) {
            try {
                fb::Attachment::attach(serverParams(file)).dropDatabase();
            } catch (const std::exception &) {
            }
        }
    }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void exportDialogCountsOnTheServerAndRefusesItsLocalSpellings()
    {
        ui::MessageScript messages;
        QString heftCount;
        QString proposed;
        dlgtest::whenModal([&](QDialog &dialog) {
            auto &form = static_cast<dlg::TFormCheckExportDlg &>(dialog);
            form.TimerGetTableListTimer();
            for (int row = 0; row < form.StringGridTableNames->rowCount(); ++row) {
                if (form.StringGridTableNames->tableName(row) == QLatin1String("HEFTE"))
                    heftCount = form.StringGridTableNames->countText(row);
            }
            proposed = form.DirectoryEdit->text();
            for (const QString &own : {localPath(collectionFile()), QStringLiteral("127.0.0.1:") + localPath(collectionFile())}) {
                form.DirectoryEdit->setText(own);
                form.fcImageBtnOK->click();
            }
            form.DirectoryEdit->setText(serverPath(QStringLiteral("dlg-out-%1.fdb").arg(m_stamp)));
            form.fcImageBtnOK->click();
        });
        QString file;
        QVERIFY(dlg::ShowAndGetExportFile(m_server.password, QStringLiteral("SYSDBA"), serverPath(collectionFile()), file));
        QCOMPARE(heftCount, QStringLiteral("2"));
        QCOMPARE(proposed, serverPath(QStringLiteral("skarbexport.fdb")));
        QCOMPARE(messages.texts().size(), 2);
        QCOMPARE(file, serverPath(QStringLiteral("dlg-out-%1.fdb").arg(m_stamp)));
    }

    void importFileListedAndPrunedWithTheConfiguredPassword()
    {
        ui::MessageScript messages;
        QString storyCount;
        dlgtest::whenModal([&](QDialog &dialog) {
            auto &form = static_cast<dlg::TFormCheckimportDlg &>(dialog);
            form.DirectoryEdit->setText(serverPath(importFile()));
            form.TimerGetTableListTimer();
            for (int row = 0; row < form.StringGridTableNames->rowCount(); ++row) {
                if (form.StringGridTableNames->tableName(row) == QLatin1String("GESCHICHTEN"))
                    storyCount = form.StringGridTableNames->countText(row);
            }
            form.fcImageBtnOK->click();
        });
        QString file;
        int onlyNewer = 0;
        int takeOwner = 0;
        QVERIFY(dlg::ShowAndGetImportFile(serverPath(collectionFile()), file, onlyNewer, takeOwner));
        QCOMPARE(storyCount, QStringLiteral("2"));
        QCOMPARE(file, serverPath(importFile()));

        messages.answer(ui::MessageButton::Yes);
        {
            dlg::TFrmImpSkarbDBTreeView view;
            QCOMPARE(view.Load(serverPath(importFile())), 3);
            dlg::ImportTreeModel &model = *view.model();
            const QModelIndex series = model.index(0, 0);
            model.childCount(series);
            const QModelIndex issue = model.index(1, 0, series);
            model.childCount(issue);
            view.fcDBTreeViewSkarb->setCurrentIndex(model.index(0, 0, issue));
            view.MarkCurrent(true);
            view.fcImageBtnClearDataClick();
        }
        fb::Attachment db = fb::Attachment::attach(serverParams(importFile()));
        QCOMPARE(exchangetest::column(db, QStringLiteral("SELECT HEFTNR FROM HEFTE")), QStringList{"2"});
        QCOMPARE(exchangetest::column(db, QStringLiteral("SELECT HEFTNUMMER FROM GESCHICHTEN")), QStringList{"2"});
        QCOMPARE(dlgtest::count(db, QStringLiteral("SERIEN")), 1);
        QCOMPARE(m_data.reportCount(), 0);
    }
};

QTEST_MAIN(TestExchangeDialogsOnServer)
#include "dlg_import_server.moc"
