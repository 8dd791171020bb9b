// The restore dialog and the restore page of the service window: the
// options the service receives, the files it restores from and into, a
// restore over the existing database with and without "Overwrite".

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/backup/FileChoice.h"
#include "dialogs/backup/ServiceOptions.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/util/AppError.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "BackupTestSupport.h"
#include "DialogTestSupport.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using dlg::TFormIBXBackup;
using dlg::TFrmDBRestore;

class TestRestore : public QObject, private dlgtest::BackupTestFolders
{
    Q_OBJECT

private:
    // The service window set for a restore from the backup into the file.
    static void prefill(TFormIBXBackup &form, const QString &from, const QString &into)
    {
        form.sgRestoreFiles->setText(1, 0, from);
        form.sgRestore->setText(1, 0, into);
        form.PageControlBR->setCurrentWidget(form.TabSheetRestore);
    }

private slots:
    void initTestCase()
    {
        dlgtest::makeCollection(testsupport::embeddedParams(database()), {QStringLiteral("Zorro")});
        fb::ServiceManager services(QString(), QStringLiteral("SYSDBA"), testsupport::kEmbeddedPassword);
        services.backup(database(), {backupFile()}, fb::BackupOptions{});
    }
    void init()
    {
        m_data.clearErrorLog();
        m_settings.write({QStringLiteral("[PROGOPTIONEN]")});
    }
    void cleanup() { dlgtest::cancelPendingModal(); }
    void cleanupTestCase() { dlg::LibraryRuntime::release(); }

    void optionRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("flags");
        QTest::newRow("defaults") << -1 << QString() << QStringList{"pageSize=4096", "verbose"};
        QTest::newRow("page size") << 0 << "8192" << QStringList{"pageSize=8192", "verbose"};
        QTest::newRow("Overwrite") << 1 << "True" << QStringList{"pageSize=4096", "replace", "verbose"};
        QTest::newRow("Commit After Each Table") << 2 << "True" << QStringList{"pageSize=4096", "oneAtATime", "verbose"};
        QTest::newRow("no Shadow Files") << 3 << "False" << QStringList{"pageSize=4096", "noShadow", "verbose"};
        QTest::newRow("Deactivate Indices") << 4 << "True" << QStringList{"pageSize=4096", "deactivateIndexes", "verbose"};
        QTest::newRow("Validity Conditions ignored") << 5 << "Ignore" << QStringList{"pageSize=4096", "noValidity", "verbose"};
        QTest::newRow("Validity Conditions restored") << 5 << "Restore" << QStringList{"pageSize=4096", "verbose"};
        QTest::newRow("no Verbose Output") << 6 << "None" << QStringList{"pageSize=4096"};
        QTest::newRow("Use All Space") << 7 << "True" << QStringList{"pageSize=4096", "useAllSpace", "verbose"};
    }

    void optionRows()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(QStringList, flags);
        QCOMPARE(dlg::RestoreOptionRows().size(), 8);
        const QStringList values = dlgtest::optionValues(dlg::RestoreOptionRows(), row, value);
        QCOMPARE(dlgtest::flagsOf(dlg::RestoreOptionsFromValues(values)), flags);
    }

    void pageSizeThatIsNoNumberRestoresNothing()
    {
        ui::MessageScript messages;
        const QString target = m_folder.path(QStringLiteral("nie.fdb"));
        TFormIBXBackup form;
        prefill(form, backupFile(), target);
        form.sgRestoreOptions->setText(0, 1, QStringLiteral("viertausend"));
        QVERIFY_THROWS_EXCEPTION(AppError, form.RestoreExecute());
        form.BtnRestore->click();
        QCOMPARE(m_data.reportCount(), 1);
        QVERIFY(messages.texts().at(0).endsWith(QStringLiteral("\"viertausend\" ist keine gültige Seitengröße.")));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!form.VerboseWindow());
    }

    // A quiet restore into a new file: no output window, the notice at the end.
    void quietRestoreIntoANewFile()
    {
        ui::MessageScript messages;
        const QString target = m_folder.path(QStringLiteral("neu.fdb"));
        TFormIBXBackup form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        prefill(form, backupFile(), target);
        dlgtest::chooseOption(form, form.sgRestoreOptions, 6, QStringLiteral("None"));
        dlgtest::chooseOption(form, form.sgRestoreOptions, 0, QStringLiteral("8192"));
        form.BtnRestore->click();
        QCOMPARE(m_data.reportCount(), 0);
        QVERIFY(!form.VerboseWindow());
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Database restore completed.")});
        QCOMPARE(dlgtest::titles(testsupport::embeddedParams(target)), QStringList{QStringLiteral("Zorro")});
        fb::Attachment db = fb::Attachment::attach(testsupport::embeddedParams(target));
        QCOMPARE(db.info().pageSize, 8192);
    }

    // Over the existing database only with "Overwrite"; then the database
    // is what the backup holds.
    void restoreOverTheDatabaseThroughTheExport()
    {
        {
            fb::Attachment db = fb::Attachment::attach(testsupport::embeddedParams(database()));
            fb::executeAutocommit(db, QStringLiteral("INSERT INTO SERIEN VALUES (?)"), {QStringLiteral("nach dem Backup")});
        }
        ui::MessageScript messages;
        bool prefilled = false;
        int reportsWithoutOverwrite = -1;
        QStringList messagesWithoutOverwrite;
        QStringList output;
        bool caretAtStart = false;
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<TFrmDBRestore>(shown);
            QCOMPARE(dlg::FrmDBRestore, &dialog);
            dlgtest::whenModal([&](QDialog &next) {
                auto &form = dlgtest::shownAs<TFormIBXBackup>(next);
                prefilled = form.PageControlBR->currentWidget() == form.TabSheetRestore
                            && form.sgRestoreFiles->text(1, 0) == backupFile()
                            && form.sgRestore->text(1, 0) == database()
                            && form.sgRestore->text(0, 1) == QStringLiteral("Pages")
                            && form.srvRestore.protocol == QStringLiteral("Local");
                form.BtnRestore->click();
                reportsWithoutOverwrite = m_data.reportCount();
                messagesWithoutOverwrite = messages.texts();
                dlgtest::chooseOption(form, form.sgRestoreOptions, 1, QStringLiteral("True"));
                form.BtnRestore->click();
                QVERIFY(form.VerboseWindow());
                QCOMPARE(form.VerboseWindow()->windowTitle(), QStringLiteral("Database restore"));
                output = form.VerboseWindow()->Lines();
                caretAtStart = form.VerboseWindow()->edOutput->textCursor().position() == 0;
                form.reject();
            });
            dialog.fcImageBtn1->click();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(database());
        skarbdlg::ShortString chosen;
        QCOMPARE(ShowSkarbRestoreFromDLL(255, chosen.data(), path.data()), 1);
        QVERIFY(!dlg::FrmDBRestore);
        QCOMPARE(chosen.text(), backupFile());
        QVERIFY(prefilled);

        QCOMPARE(reportsWithoutOverwrite, 1);
        QCOMPARE(messagesWithoutOverwrite.size(), 1);
        QVERIFY2(messagesWithoutOverwrite.at(0).contains(QStringLiteral("Der Restore fehlgeschlagen.")),
                 qPrintable(messagesWithoutOverwrite.at(0)));
        QCOMPARE(messages.texts().mid(1), QStringList{QStringLiteral("Database restore completed.")});
        QCOMPARE(m_data.reportCount(), 1);

        QVERIFY(output.size() > 3);
        QVERIFY(output.first().startsWith(QStringLiteral("Service started at ")));
        QCOMPARE(output.last(), QStringLiteral(" "));
        QVERIFY(output.at(output.size() - 2).startsWith(QStringLiteral("Service ended at ")));
        QVERIFY(caretAtStart);
        QCOMPARE(dlgtest::titles(testsupport::embeddedParams(database())), QStringList{QStringLiteral("Zorro")});
        // A restore records nothing.
        QVERIFY(m_settings.lastBackup().isEmpty());
    }

    void missingBackupFileKeepsTheDialogOpen()
    {
        ui::MessageScript messages;
        bool stayedOpen = false;
        const QString missing = m_folder.path(QStringLiteral("leer/skarb.gbk"));
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<TFrmDBRestore>(shown);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Datenbank-Restore"));
            QCOMPARE(dialog.fcImageBtn1->toolTip(), QStringLiteral("Restore durchführen"));
            QCOMPARE(dialog.fcImageBtnCancel->toolTip(), QStringLiteral("Dialog beenden"));
            dialog.DBDirectoryEdit->setText(m_folder.path(QStringLiteral("leer")));
            dialog.fcImageBtn1->click();
            stayedOpen = dialog.isVisible() && !QApplication::activeModalWidget()->inherits("dlg::TFormIBXBackup");
            dialog.fcImageBtnCancel->click();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(database());
        skarbdlg::ShortString chosen;
        QCOMPARE(ShowSkarbRestoreFromDLL(255, chosen.data(), path.data()), 0);
        QVERIFY(stayedOpen);
        QCOMPARE(chosen.length(), 0);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Ungültiger Dateiname - ") + missing});
    }

    void browsingRestoreFiles()
    {
        ui::MessageScript messages;
        dlg::FileChoiceScript choices;
        TFormIBXBackup form;
        form.SetConnection(QStringLiteral("srv"), QStringLiteral("TCP"), QStringLiteral("SYSDBA"), QStringLiteral("pw"));
        form.sgRestoreFilesDblClick();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Can Only browse local machine")});
        QVERIFY(choices.requests().isEmpty());

        form.SetConnection(QStringLiteral("localhost"), QStringLiteral("Local"), QStringLiteral("SYSDBA"), QString());
        choices.answer({QStringLiteral("/a/teil1.gbk"), QStringLiteral("/a/teil2.gbk"), QStringLiteral("/a/teil3.gbk")});
        form.sgRestoreFilesDblClick();
        QCOMPARE(choices.requests().size(), 1);
        QCOMPARE(choices.requests().at(0).kind, dlg::FileRequest::Kind::Files);
        QCOMPARE(choices.requests().at(0).filters.first(), QStringLiteral("Backup files (*.gbk)"));
        QCOMPARE(form.sgRestoreFiles->rows(), 4);
        QCOMPARE(form.sgRestoreFiles->text(3, 0), QStringLiteral("/a/teil3.gbk"));
        QCOMPARE(form.sgRestoreFiles->toolTip(), QStringLiteral("Double Click to browse"));
    }
};

QTEST_MAIN(TestRestore)
#include "tst_Restore.moc"
