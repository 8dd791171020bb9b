// The backup dialog and the backup page of the service window: the options
// the service receives, where the backup goes, a whole run through the
// export with its record in the settings file, and a run that fails.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/backup/BackupPaths.h"
#include "dialogs/backup/FileChoice.h"
#include "dialogs/backup/ServiceOptions.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "core/dbserver/DatabasePath.h"
#include "platform/data/GermanFormat.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "BackupTestSupport.h"
#include "DialogTestSupport.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

using dlg::TFormIBXBackup;
using dlg::TFrmDBBackup;

class TestBackup : public QObject, private dlgtest::BackupTestFolders
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dlgtest::makeCollection(testsupport::embeddedParams(database()),
                                {QStringLiteral("Ärger im All"), QStringLiteral("Zorro")});
    }
    void init()
    {
        m_data.clearErrorLog();
        m_settings.write({QStringLiteral("[PROGOPTIONEN]"), QStringLiteral("SOUNDON=0")});
        QFile::remove(backupFile());
    }
    void cleanup() { dlgtest::cancelPendingModal(); }
    void cleanupTestCase() { dlg::LibraryRuntime::release(); }

    void optionRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("flags");
        const QStringList verbose{QStringLiteral("verbose")};
        QTest::newRow("defaults") << -1 << QString() << verbose;
        QTest::newRow("Non-Transportable") << 0 << "Non-Transportable" << QStringList{"nonTransportable", "verbose"};
        QTest::newRow("Metadata Only") << 1 << "True" << QStringList{"metadataOnly", "verbose"};
        QTest::newRow("no Garbage Collection") << 2 << "False" << QStringList{"noGarbageCollect", "verbose"};
        QTest::newRow("limbo ignored") << 3 << "Ignore" << QStringList{"ignoreLimbo", "verbose"};
        QTest::newRow("Checksums ignored") << 4 << "Ignore" << QStringList{"ignoreChecksums", "verbose"};
        QTest::newRow("Checksums processed") << 4 << "Process" << verbose;
        QTest::newRow("Convert to Tables") << 5 << "True" << QStringList{"convertExternalTables", "verbose"};
        QTest::newRow("no Verbose Output") << 6 << "None" << QStringList();
    }

    void optionRows()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(QStringList, flags);
        QCOMPARE(dlg::BackupOptionRows().size(), 7);
        const QStringList values = dlgtest::optionValues(dlg::BackupOptionRows(), row, value);
        QCOMPARE(dlgtest::flagsOf(dlg::BackupOptionsFromValues(values)), flags);
    }

    // The grid's choices reach the service through the drop-down, as on the
    // restore page.
    void gridChoicesBecomeOptionFlags()
    {
        TFormIBXBackup form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.sgBackupOptions->rows(), 7);
        QCOMPARE(form.sgBackupOptions->text(0, 0), QStringLiteral("Format"));
        QCOMPARE(form.sgBackupOptions->text(6, 1), QStringLiteral("To Screen"));
        QCOMPARE(form.pnlBackupOption->text().trimmed(), QStringLiteral("Format"));

        form.SelectOptionRow(form.sgBackupOptions, 4);
        QCOMPARE(form.pnlBackupOption->text().trimmed(), QStringLiteral("Checksums"));
        QStringList offered;
        for (int i = 0; i < form.cbBackupOptions->count(); ++i)
            offered.append(form.cbBackupOptions->itemText(i));
        QCOMPARE(offered, QStringList({"Process", "Ignore"}));
        QCOMPARE(form.cbBackupOptions->currentText(), QStringLiteral("Process"));
        QVERIFY(form.cbBackupOptions->geometry().intersects(
            form.sgBackupOptions->visualRect(form.sgBackupOptions->model()->index(4, 1))));

        // Leaving the drop-down hands its value to the row.
        form.cbBackupOptions->setCurrentIndex(form.cbBackupOptions->findText(QStringLiteral("Ignore")));
        QCOMPARE(form.sgBackupOptions->text(4, 1), QStringLiteral("Process"));
        form.btnBackup->setFocus();
        QTRY_COMPARE(form.sgBackupOptions->text(4, 1), QStringLiteral("Ignore"));
        // So does a choice from its list.
        dlgtest::chooseOption(form, form.sgBackupOptions, 0, QStringLiteral("Non-Transportable"));
        dlgtest::chooseOption(form, form.sgBackupOptions, 6, QStringLiteral("None"));
        QCOMPARE(dlgtest::flagsOf(dlg::BackupOptionsFromValues(TFormIBXBackup::OptionValues(*form.sgBackupOptions))),
                 QStringList({"nonTransportable", "ignoreChecksums"}));
    }

    void paths_data()
    {
        QTest::addColumn<QString>("databasePath");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("databasePassed");
        QTest::addColumn<QString>("backupPassed");
        QTest::addColumn<QString>("backupKept");
        QTest::newRow("local, folder as proposed")
            << "/daten/heft/skarb.fdb" << "/daten/heft/" << "Local" << "" << "/daten/heft/skarb.fdb"
            << "/daten/heft/skarb.gbk" << "/daten/heft/skarb.gbk";
        QTest::newRow("folder without a final slash")
            << "/daten/heft/skarb.fdb" << "/sicherung" << "Local" << "" << "/daten/heft/skarb.fdb"
            << "/sicherung/skarb.gbk" << "/sicherung/skarb.gbk";
        QTest::newRow("old extension") << "/daten/Skarb.GDB" << "/daten/" << "Local" << "" << "/daten/Skarb.GDB"
                                       << "/daten/Skarb.gbk" << "/daten/Skarb.gbk";
        QTest::newRow("server with a Windows path")
            << "srv:C:\\data\\x.fdb" << "srv:C:\\data\\" << "TCP" << "srv" << "C:\\data\\x.fdb" << "C:\\data\\x.gbk"
            << "srv:C:\\data\\x.gbk";
        QTest::newRow("Windows folder without a final backslash")
            << "srv:C:\\data\\x.fdb" << "srv:D:\\save" << "TCP" << "srv" << "C:\\data\\x.fdb" << "D:\\save\\x.gbk"
            << "srv:D:\\save\\x.gbk";
        QTest::newRow("this machine's server")
            << "localhost:/var/lib/heft/skarb.fdb" << "localhost:/var/lib/heft/" << "TCP" << "localhost"
            << "/var/lib/heft/skarb.fdb" << "/var/lib/heft/skarb.gbk" << "localhost:/var/lib/heft/skarb.gbk";
        QTest::newRow("typed folder without the server is not cut")
            << "srv:/data/skarb.fdb" << "/sicherung/" << "TCP" << "srv" << "/data/skarb.fdb"
            << "/sicherung/skarb.gbk" << "/sicherung/skarb.gbk";
        QTest::newRow("folder of the other kind")
            << "srv:C:\\data\\x.fdb" << "srv:/sicherung" << "TCP" << "srv" << "C:\\data\\x.fdb"
            << "/sicherung/x.gbk" << "srv:/sicherung/x.gbk";
        QTest::newRow("server alias") << "srv:skarb" << "srv:/backup" << "TCP" << "srv" << "skarb"
                                      << "/backup/skarb.gbk" << "srv:/backup/skarb.gbk";
    }

    void paths()
    {
        QFETCH(QString, databasePath);
        QFETCH(QString, folder);
        const dlg::BackupTarget target = dlg::PlanBackup(databasePath, folder);
        QTEST(target.protocol, "protocol");
        QTEST(target.server, "server");
        QTEST(target.database, "databasePassed");
        QTEST(target.serviceBackupFile, "backupPassed");
        QTEST(target.backupFile, "backupKept");
    }

    void unreachablePathFormsAreRefused()
    {
        QVERIFY_THROWS_EXCEPTION(UnsupportedDatabasePath,
                                 dlg::PlanBackup(QStringLiteral("\\\\srv\\data\\x.fdb"), QStringLiteral("\\\\srv\\data\\")));
        QVERIFY_THROWS_EXCEPTION(UnsupportedDatabasePath,
                                 dlg::PlanBackup(QStringLiteral("srv@C:\\x.fdb"), QStringLiteral("C:\\")));
    }

    void recordedSize_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("measured");
        QTest::newRow("local") << "" << true;
        QTest::newRow("localhost") << "LocalHost" << true;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("remote server") << "srv" << false;
    }

    void recordedSize()
    {
        QFETCH(QString, server);
        QFETCH(bool, measured);
        const QString file = m_folder.path(QStringLiteral("size.gbk"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(1234, 'x'));
        out.close();
        const QString prefix = server.isEmpty() ? QString() : server + u':';
        const dlg::BackupTarget target = dlg::PlanBackup(prefix + m_folder.path(QStringLiteral("size.fdb")),
                                                         prefix + m_folder.path(QString()));
        QCOMPARE(target.serviceBackupFile, file);
        QCOMPARE(dlg::RecordedBackupSize(target), measured ? qint64(1234) : qint64(0));
        QFile::remove(file);
        if (measured)
            QVERIFY_THROWS_EXCEPTION(std::exception, dlg::RecordedBackupSize(target));
    }

    void dialogShowsDatabaseSizeAndLastBackup_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none yet") << QString() << QStringLiteral("unbekannt");
        QTest::newRow("one recorded") << QStringLiteral("/alt/skarb.gbk 4096 01.02.2024")
                                      << QStringLiteral("/alt/skarb.gbk 4096 01.02.2024");
    }

    void dialogShowsDatabaseSizeAndLastBackup()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, shown);
        QStringList lines{QStringLiteral("[PROGOPTIONEN]")};
        if (!recorded.isEmpty())
            lines << QStringLiteral("LASTBACKUPFILEANDDATE=") + recorded;
        m_settings.write(lines);
        IniUse settings;
        TFrmDBBackup dialog;
        dialog.SetDatabasePath(database());
        dialog.FormShow();
        const fb::DatabaseInfo info = [&] {
            fb::Attachment db = fb::Attachment::attach(testsupport::embeddedParams(database()));
            return db.info();
        }();
        QCOMPARE(dialog.LabelDatenbankName->text(), database());
        QCOMPARE(dialog.LabelDataBaseSize->text(),
                 QStringLiteral("Datenbankgrösse : %1 Byte").arg(info.sizeInBytes()));
        QCOMPARE(dialog.LabelLastBackup->text(), QStringLiteral("Letztes Backup  : \n") + shown);
        QCOMPARE(dialog.DBDirectoryEdit->text(), m_folder.dir().path() + u'/');
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Datenbank-Backup"));
        QCOMPARE(dialog.fcImageBtnOK->toolTip(), QStringLiteral("Backup ausführen"));
        QCOMPARE(dialog.fcImageBtnCancel->toolTip(), QStringLiteral("Dialog abbrechen"));
        QCOMPARE(dialog.fcImageBtnDir->toolTip(), QStringLiteral("Verzeichnis wählen"));
        QCOMPARE(m_data.reportCount(), 0);
    }

    void longPathsGetTheSmallFont()
    {
        TFrmDBBackup shortPath;
        shortPath.SetDatabasePath(QString(32, u'x'));
        TFrmDBBackup longPath;
        longPath.SetDatabasePath(QString(33, u'x'));
        QCOMPARE(longPath.LabelDatenbankName->font().pointSize(), 8);
        QVERIFY(shortPath.LabelDatenbankName->font().pointSize() > 8);
    }

    void folderButton()
    {
        ui::MessageScript messages;
        dlg::FileChoiceScript choices;
        choices.answer({QStringLiteral("/gewaehlt/ordner")});
        TFrmDBBackup dialog;
        dialog.DBDirectoryEdit->setText(QStringLiteral("srv:/data/"));
        dialog.fcImageBtnDirClick();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Verzeichnisanzeige nur lokal möglich.")});
        QVERIFY(choices.requests().isEmpty());

        dialog.DBDirectoryEdit->setText(QStringLiteral("/daten/"));
        dialog.fcImageBtnDirClick();
        QCOMPARE(choices.requests().size(), 1);
        QCOMPARE(choices.requests().at(0).title, QStringLiteral("Verzeichnis wählen"));
        QCOMPARE(choices.requests().at(0).start, QStringLiteral("/daten/"));
        QCOMPARE(dialog.DBDirectoryEdit->text(), QStringLiteral("/gewaehlt/ordner"));
        // Cancelled: the folder stays.
        dialog.fcImageBtnDirClick();
        QCOMPARE(dialog.DBDirectoryEdit->text(), QStringLiteral("/gewaehlt/ordner"));
    }

    // The whole way: the export, the small dialog, the service window with
    // its output, the backup file and its record.
    void backupThroughTheExport()
    {
        // The service logs in with the password the program connects with.
        m_settings.write({QStringLiteral("[DATABASEPATH]"), QStringLiteral("SYSDBAPASSWORD=eigenes-Kennwort")});
        ui::MessageScript messages;
        QString sizeShown;
        QString folderShown;
        QString nameShown;
        QStringList output;
        QString lineCountShown;
        bool serviceWindowPrefilled = false;
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<TFrmDBBackup>(shown);
            QCOMPARE(dlg::FrmDBBackup, &dialog);
            sizeShown = dialog.LabelDataBaseSize->text();
            folderShown = dialog.DBDirectoryEdit->text();
            nameShown = dialog.LabelDatenbankName->text();
            dlgtest::whenModal([&](QDialog &next) {
                auto &form = dlgtest::shownAs<TFormIBXBackup>(next);
                serviceWindowPrefilled = form.windowTitle() == QStringLiteral("Interbase Backup-Restore")
                                         && form.PageControlBR->currentWidget() == form.TabSheetBackup
                                         && form.edtBackupName->text() == database()
                                         && form.sgBackupFiles->text(1, 0) == backupFile()
                                         && form.sgBackupFiles->text(0, 0) == QStringLiteral("Filename(s)")
                                         && form.sgBackupFiles->text(0, 1) == QStringLiteral("Size(Bytes)")
                                         && form.srvBackup.protocol == QStringLiteral("Local")
                                         && form.srvBackup.user == QStringLiteral("SYSDBA")
                                         && form.srvBackup.password == QStringLiteral("eigenes-Kennwort");
                form.btnBackup->click();
                QVERIFY(form.VerboseWindow());
                QCOMPARE(form.VerboseWindow()->windowTitle(), QStringLiteral("Database backup"));
                output = form.VerboseWindow()->Lines();
                lineCountShown = form.VerboseWindow()->StatusPanels[0]->text();
                form.reject();
            });
            dialog.fcImageBtnOK->click();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(database());
        skarbdlg::ShortString chosen = skarbdlg::makeShortString(QStringLiteral("alter Inhalt"));
        QCOMPARE(ShowSkarbBackUpFromDLL(255, chosen.data(), path.data()), 1);
        QVERIFY(!dlg::FrmDBBackup);
        QCOMPARE(m_data.reportCount(), 0);

        QCOMPARE(nameShown, database());
        QVERIFY2(sizeShown.startsWith(QStringLiteral("Datenbankgrösse : ")) && sizeShown.endsWith(QStringLiteral(" Byte"))
                     && !sizeShown.contains(QStringLiteral(": 0 ")),
                 qPrintable(sizeShown));
        QCOMPARE(folderShown, m_folder.dir().path() + u'/');
        QVERIFY(serviceWindowPrefilled);
        QVERIFY2(output.size() > 5, qPrintable(output.join(u'\n')));
        QVERIFY(output.first().startsWith(QStringLiteral("Service started at ")));
        QCOMPARE(output.at(1), QStringLiteral(" "));
        QVERIFY(output.last().startsWith(QStringLiteral("Service ended at ")));
        QVERIFY2(output.join(u'\n').contains(QStringLiteral("SERIEN")), qPrintable(output.join(u'\n')));
        QCOMPARE(lineCountShown, QStringLiteral("Zeile :%1").arg(output.size() - 1));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Database backup completed.")});

        QCOMPARE(chosen.text(), backupFile());
        const QFileInfo written(backupFile());
        QVERIFY(written.size() > 0);
        QCOMPARE(m_settings.lastBackup(), QStringLiteral("%1 %2 %3").arg(backupFile()).arg(written.size())
                                              .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    }

    // The file the program writes is an ordinary backup: Firebird's own
    // gbak restores it.
    void gbakRestoresTheBackup()
    {
        const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
        if (gbak.isEmpty())
            QSKIP("gbak is not installed (firebird3.0-utils)");
        TFormIBXBackup form;
        form.edtBackupName->setText(database());
        form.sgBackupFiles->setText(1, 0, backupFile());
        ui::MessageScript messages;
        form.backupExecute();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Database backup completed.")});

        const QString restored = m_folder.path(QStringLiteral("by-gbak.fdb"));
        QProcess process;
        process.start(gbak, {QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                             QStringLiteral("-password"), testsupport::kEmbeddedPassword, backupFile(), restored});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QCOMPARE(dlgtest::titles(testsupport::embeddedParams(restored)), QStringList({"Zorro", "Ärger im All"}));
    }

    // Verbose is decided for each run, not kept from an earlier one.
    void verboseIsSetPerRun()
    {
        TFormIBXBackup form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.edtBackupName->setText(database());
        form.sgBackupFiles->setText(1, 0, backupFile());
        ui::MessageScript messages;
        form.backupExecute();
        QPointer<dlg::TfrmVerbose> first = form.VerboseWindow();
        QVERIFY(first);
        first->close();
        QTRY_VERIFY(!first);

        dlgtest::chooseOption(form, form.sgBackupOptions, 6, QStringLiteral("None"));
        form.backupExecute();
        QVERIFY(!form.VerboseWindow());
        QCOMPARE(messages.texts(), QStringList({"Database backup completed.", "Database backup completed."}));
        QVERIFY(form.BackupCompleted());
    }

    // Closing the service window while the service runs waits for its end;
    // the backup then counts.
    void closeDuringARunWaitsForItsEnd()
    {
        ui::MessageScript messages;
        bool runningWhenClosed = false;
        bool openAfterTheClose = false;
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<TFrmDBBackup>(shown);
            dlgtest::whenModal([&](QDialog &next) {
                auto &form = dlgtest::shownAs<TFormIBXBackup>(next);
                QTimer::singleShot(0, &form, [&] {
                    runningWhenClosed = form.Running();
                    form.reject();
                    openAfterTheClose = form.isVisible();
                });
                form.btnBackup->click();
            });
            dialog.fcImageBtnOK->click();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(database());
        skarbdlg::ShortString chosen;
        QCOMPARE(ShowSkarbBackUpFromDLL(255, chosen.data(), path.data()), 1);
        QVERIFY(runningWhenClosed);
        QVERIFY(openAfterTheClose);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Database backup completed.")});
        QVERIFY(m_settings.lastBackup().startsWith(backupFile() + u' '));
    }

    void oneBackupFileWithoutSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("secondFile");
        QTest::newRow("a size") << QStringLiteral("100000") << false;
        QTest::newRow("two files") << QString() << true;
    }

    void oneBackupFileWithoutSize()
    {
        QFETCH(QString, size);
        QFETCH(bool, secondFile);
        ui::MessageScript messages;
        TFormIBXBackup form;
        form.edtBackupName->setText(database());
        form.sgBackupFiles->setText(1, 0, m_folder.path(QStringLiteral("teil1.gbk")));
        form.sgBackupFiles->setText(1, 1, size);
        if (secondFile)
            form.sgBackupFiles->setText(2, 0, m_folder.path(QStringLiteral("teil2.gbk")));
        form.btnBackup->click();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().at(0).endsWith(QStringLiteral("Das Backup wird in genau eine Datei geschrieben.\r"
                                                               "Bitte nur eine Datei und keine Größe angeben.")));
        QVERIFY(!form.BackupCompleted());
        QVERIFY(!QFileInfo::exists(m_folder.path(QStringLiteral("teil1.gbk"))));
    }

    void databaseLookup()
    {
        dlg::FileChoiceScript choices;
        choices.answer({QStringLiteral("/daten/andere.fdb")});
        TFormIBXBackup form;
        form.btnDatabaseLookup->click();
        QCOMPARE(choices.requests().size(), 1);
        QCOMPARE(choices.requests().at(0).kind, dlg::FileRequest::Kind::File);
        QCOMPARE(choices.requests().at(0).filters,
                 QStringList({"(*.fdb) FireBird DataBase (*.fdb)", "(*.gdb) InterBase Database (*.gdb)",
                              "(*.*) All Files (*)"}));
        QCOMPARE(form.edtBackupName->text(), QStringLiteral("/daten/andere.fdb"));
        // Cancelled: the name stays.
        form.btnDatabaseLookup->click();
        QCOMPARE(form.edtBackupName->text(), QStringLiteral("/daten/andere.fdb"));
    }

    void missingFolderRecordsNothing()
    {
        ui::MessageScript messages;
        bool completed = true;
        bool stayedOpen = false;
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<TFrmDBBackup>(shown);
            dialog.DBDirectoryEdit->setText(m_folder.path(QStringLiteral("gibt-es-nicht")));
            dlgtest::whenModal([&](QDialog &next) {
                auto &form = dlgtest::shownAs<TFormIBXBackup>(next);
                QCOMPARE(form.sgBackupFiles->text(1, 0), m_folder.path(QStringLiteral("gibt-es-nicht/skarb.gbk")));
                form.btnBackup->click();
                completed = form.BackupCompleted();
                form.reject();
            });
            dialog.fcImageBtnOK->click();
            stayedOpen = dialog.isVisible();
            dialog.fcImageBtnCancel->click();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(database());
        skarbdlg::ShortString chosen;
        QCOMPARE(ShowSkarbBackUpFromDLL(255, chosen.data(), path.data()), 0);
        QVERIFY(!completed);
        QVERIFY(stayedOpen);
        QCOMPARE(chosen.length(), 0);
        QCOMPARE(m_data.reportCount(), 1);
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().at(0).type, ui::MessageType::Error);
        QVERIFY2(messages.texts().at(0).contains(QStringLiteral("Das Backup fehlgeschlagen.")), qPrintable(messages.texts().at(0)));
        QVERIFY(!messages.texts().contains(QStringLiteral("Database backup completed.")));
        QVERIFY(m_settings.lastBackup().isEmpty());
        QVERIFY(!QFileInfo::exists(m_folder.path(QStringLiteral("gibt-es-nicht/skarb.gbk"))));
    }

    void closingTheServiceWindowWithoutARunRecordsNothing()
    {
        ui::MessageScript messages;
        dlgtest::whenModal([&](QDialog &shown) {
            auto &dialog = dlgtest::shownAs<TFrmDBBackup>(shown);
            dlgtest::whenModal([&](QDialog &next) { next.reject(); });
            dialog.fcImageBtnOK->click();
            dialog.reject();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(database());
        skarbdlg::ShortString chosen;
        QCOMPARE(ShowSkarbBackUpFromDLL(255, chosen.data(), path.data()), 0);
        QVERIFY(m_settings.lastBackup().isEmpty());
        QVERIFY(messages.texts().isEmpty());
    }

    void emptyFolderIsAskedFor()
    {
        ui::MessageScript messages;
        TFrmDBBackup dialog;
        dialog.SetDatabasePath(database());
        dialog.DBDirectoryEdit->setText(QStringLiteral("  "));
        dialog.fcImageBtnOKClick();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Bitte ein Verzeichnis für die Backup-Datei angeben.")});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.BackupFile().isEmpty());
    }

    void withoutSettingsFileThereIsNoDialog()
    {
        m_settings.remove();
        ui::MessageScript messages;
        bool shown = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            shown = true;
            dialog.reject();
        });
        skarbdlg::ShortString path = skarbdlg::makeShortString(database());
        skarbdlg::ShortString chosen = skarbdlg::makeShortString(QStringLiteral("alt"));
        QCOMPARE(ShowSkarbBackUpFromDLL(255, chosen.data(), path.data()), 0);
        dlgtest::spin(50);
        QVERIFY(!shown);
        QCOMPARE(chosen.length(), 0);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().at(0).contains(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(IniFileName())));
    }

    void fileGridsMoveOn()
    {
        TFormIBXBackup form;
        dlg::StringGrid &grid = *form.sgBackupFiles;
        grid.setCurrentCell(0, 0);
        QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(grid.currentColumn(), 1);
        QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(grid.currentRow(), 1);
        QCOMPARE(grid.currentColumn(), 0);
        QCOMPARE(grid.rows(), 3);
        // Enter moves on only from a cell that holds text.
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(grid.currentRow(), 1);
        QCOMPARE(grid.currentColumn(), 0);
        grid.setText(2, 0, QStringLiteral("/sicherung/teil2.gbk"));
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(grid.currentColumn(), 1);

        // Typed into a cell, Enter takes the text and moves on as well.
        grid.setText(3, 0, QString());
        grid.setCurrentCell(2, 0);
        grid.editItem(grid.item(2, 0));
        auto *editor = grid.viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("/sicherung/teil3.gbk"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(grid.text(3, 0), QStringLiteral("/sicherung/teil3.gbk"));
        QCOMPARE(grid.currentRow(), 2);
        QCOMPARE(grid.currentColumn(), 1);
    }
};

QTEST_MAIN(TestBackup)
#include "tst_Backup.moc"
