// The change-import dialog: the import file and its tables, the two
// switches and what they return, and the refusal of the collection itself.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/backup/FileChoice.h"
#include "dialogs/exchange/ExchangeArt.h"
#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/exchange/FormCheckimportDlg.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/help/FrmHelp.h"

#include "core/settings/ProgIni.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "DialogTestSupport.h"
#include "dlg_import_files.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using dlg::TFormCheckimportDlg;

namespace {

TFormCheckimportDlg &importDialog(QDialog &dialog)
{
    auto *shown = qobject_cast<TFormCheckimportDlg *>(&dialog);
    if (!shown)
        qFatal("the change-import dialog is not shown");
    return *shown;
}

struct ImportCall
{
    int result = -1;
    QString file;
    int onlyNewer = -1;
    int takeOwner = -1;
};

// The export as the program calls it. The dialog's file field gets the
// file (unless it is null), its table list is read, then the action answers.
ImportCall callImport(const QString &databasePath, const QString &file,
                      std::function<void(TFormCheckimportDlg &)> action)
{
    dlgtest::whenModal([file, action](QDialog &dialog) {
        TFormCheckimportDlg &form = importDialog(dialog);
        if (!file.isNull())
            form.DirectoryEdit->setText(file);
        form.TimerGetTableListTimer();
        action(form);
    });
    skarbdlg::ShortString importFile;
    const skarbdlg::ShortString database = skarbdlg::makeShortString(databasePath);
    ImportCall call;
    // Values the call must overwrite at once.
    call.onlyNewer = 7;
    call.takeOwner = 7;
    call.result = ShowAndGetImportGDBFileName(&call.onlyNewer, &call.takeOwner, 255, importFile.data(), database.data());
    call.file = importFile.text();
    return call;
}

bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return a.toImage() == b.toImage();
}

} // namespace

class TestImportDialog : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    testsupport::TempFolder m_folder;
    QString m_collection;
    QString m_importFile;
    QString m_lookupOnly;

    QStringList enabledButtons(const TFormCheckimportDlg &form) const
    {
        QStringList names;
        for (TfcImageBtn *button : {form.LCoolButtonCheckImpData, form.fcImageBtnOK, form.fcImageBtnCancel,
                                    form.fcImageBtnHelp}) {
            if (button->isEnabled())
                names.append(button->objectName());
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        m_collection = dlgtest::newCollection(m_folder, QStringLiteral("skarb.fdb"));
        const QString partner = dlgtest::newCollection(m_folder, QStringLiteral("partner.fdb"));
        {
            fb::Attachment db = dlgtest::attach(partner);
            dlgtest::addSerie(db, QStringLiteral("Fix und Foxi"), 1);
            dlgtest::addSerie(db, QStringLiteral("Lupo"), 1);
            dlgtest::addSerie(db, QStringLiteral("Tom"), 0);
            dlgtest::addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
            dlgtest::addHeft(db, QStringLiteral("Fix und Foxi"), 2, 1);
            dlgtest::addGeschichte(db, QStringLiteral("Fix und Foxi"), 1, 1, 1);
        }
        m_importFile = m_folder.path(QStringLiteral("changes.fdb"));
        QVERIFY(dlgtest::writeImportFile(partner, m_importFile));
        m_lookupOnly = m_folder.path(QStringLiteral("lookup-only.fdb"));
        QStringList flagTables = dlgtest::kExchangeTables;
        flagTables.removeAll(QStringLiteral("SKARBLOOKUP"));
        QVERIFY(dlgtest::copyWithoutTables(m_importFile, m_lookupOnly, flagTables));
    }
    void init() { m_data.clearErrorLog(); }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
        QFile::remove(IniFileName());
    }

    void switches_data()
    {
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("onlyNewer");
        QTest::addColumn<int>("takeOwner");
        QTest::newRow("both up (ticked)") << QStringList() << true << 1 << 1 << 1;
        QTest::newRow("only newer data pressed") << QStringList{"fcImageBtnOnlyNewData"} << true << 1 << 0 << 1;
        QTest::newRow("taking over pressed") << QStringList{"CheckboxbtnAllDataToMe"} << true << 1 << 1 << 0;
        QTest::newRow("the second releases the first")
            << QStringList{"fcImageBtnOnlyNewData", "CheckboxbtnAllDataToMe"} << true << 1 << 1 << 0;
        QTest::newRow("pressed twice is up again")
            << QStringList{"fcImageBtnOnlyNewData", "fcImageBtnOnlyNewData"} << true << 1 << 1 << 1;
        QTest::newRow("cancelled") << QStringList{"fcImageBtnOnlyNewData"} << false << 0 << 1 << 0;
    }

    void switches()
    {
        QFETCH(QStringList, pressed);
        QFETCH(bool, confirmed);
        QFETCH(int, result);
        QFETCH(int, onlyNewer);
        QFETCH(int, takeOwner);
        bool ticksShowUp = true;
        bool bothStartUp = false;
        const ImportCall call = callImport(m_collection, m_importFile, [&](TFormCheckimportDlg &form) {
            bothStartUp = !form.fcImageBtnOnlyNewData->isChecked() && !form.CheckboxbtnAllDataToMe->isChecked();
            for (const QString &name : pressed)
                QTest::mouseClick(form.findChild<TfcImageBtn *>(name), Qt::LeftButton);
            // A ticked box is a toggle that is up.
            const QSize size = form.fcImageBtnOnlyNewData->size();
            for (auto [button, label] : {std::pair{form.fcImageBtnOnlyNewData, "Nur neuere Daten berücksichtigen"},
                                         std::pair{form.CheckboxbtnAllDataToMe, "In den eigenen Bestand aufnehmen"}}) {
                const QPixmap ticked = dlg::art::checkToggleGlyph(size, QString::fromUtf8(label), true);
                ticksShowUp = ticksShowUp && samePicture(button->picture(), ticked) == !button->isChecked();
            }
            if (confirmed)
                form.fcImageBtnOK->click();
            else
                form.fcImageBtnCancel->click();
        });
        QVERIFY(bothStartUp);
        QVERIFY(ticksShowUp);
        QCOMPARE(call.result, result);
        QCOMPARE(call.file, confirmed ? m_importFile : QString());
        QCOMPARE(call.onlyNewer, onlyNewer);
        QCOMPARE(call.takeOwner, takeOwner);
    }

    void listsEveryRowOfTheFlagTables()
    {
        QMap<QString, QString> rows;
        QStringList enabled;
        const ImportCall call = callImport(m_collection, m_importFile, [&](TFormCheckimportDlg &form) {
            for (int row = 0; row < form.StringGridTableNames->rowCount(); ++row)
                rows.insert(form.StringGridTableNames->tableName(row), form.StringGridTableNames->countText(row));
            enabled = enabledButtons(form);
            form.fcImageBtnOK->click();
        });
        fb::Attachment db = dlgtest::attach(m_importFile);
        QVERIFY(!rows.contains(QStringLiteral("SKARBLOOKUP")));
        QCOMPARE(rows.value(QStringLiteral("SERIEN")), QStringLiteral("2"));
        // All rows, not only those with a flag: the change export copied these flagged, and the
        // import is about all of them.
        for (const QString &table : QStringList{"GESCHICHTEN", "HEFTE", "HELDEN", "KUENSTLER", "SERIEN", "ZUBEHOER"})
            QCOMPARE(rows.value(table), QString::number(dlgtest::count(db, table)));
        QCOMPARE(enabled, (QStringList{"LCoolButtonCheckImpData", "fcImageBtnOK", "fcImageBtnCancel", "fcImageBtnHelp"}));
        QCOMPARE(call.result, 1);
    }

    void proposesTheExportFileOfTheCollectionsFolder()
    {
        // The proposed file does not exist here: its table list fails.
        ui::MessageScript messages;
        QString proposed;
        callImport(m_collection, QString(), [&](TFormCheckimportDlg &form) {
            proposed = form.DirectoryEdit->text();
            form.reject();
        });
        QCOMPARE(proposed, m_folder.path(QStringLiteral("skarbexport.fdb")));
    }

    void aQuotedNameIsTakenWithoutItsQuotes()
    {
        QString shown;
        const ImportCall call = callImport(m_collection, u'"' + m_importFile + u'"', [&](TFormCheckimportDlg &form) {
            shown = form.DirectoryEdit->text();
            form.fcImageBtnOK->click();
        });
        QCOMPARE(shown, m_importFile);
        QCOMPARE(call.result, 1);
        QCOMPARE(call.file, m_importFile);
    }

    void anEmptyNameIsRefused()
    {
        ui::MessageScript messages;
        QStringList enabled;
        bool stayedOpen = false;
        const ImportCall call = callImport(m_collection, QStringLiteral("  "), [&](TFormCheckimportDlg &form) {
            enabled = enabledButtons(form);
            form.fcImageBtnOKClick();
            stayedOpen = form.isVisible();
            form.reject();
        });
        QCOMPARE(messages.texts(), (QStringList{"Datenbankname fehlt.", "Datenbankname fehlt."}));
        QCOMPARE(enabled, QStringList{"fcImageBtnCancel"});
        QVERIFY(stayedOpen);
        QCOMPARE(call.result, 0);
    }

    void refusesTheCollectionUnderEverySpelling_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("the same path") << "same";
        QTest::newRow("behind localhost:") << "localhost";
        QTest::newRow("through a link") << "link";
    }

    void refusesTheCollectionUnderEverySpelling()
    {
        QFETCH(QString, spelling);
        const QString link = m_folder.path(QStringLiteral("link-to-skarb.fdb"));
        QFile::remove(link);
        QVERIFY(QFile::link(m_collection, link));
        const QString typed = spelling == "localhost" ? QStringLiteral("localhost:") + m_collection
                              : spelling == "link"    ? link
                                                      : m_collection;
        const QString refusal = QStringLiteral("%1 kann nicht zu %2 zugewiesen werden").arg(m_collection, typed);

        ui::MessageScript messages;
        QStringList enabled;
        bool stayedOpen = false;
        const ImportCall call = callImport(m_collection, typed, [&](TFormCheckimportDlg &form) {
            enabled = enabledButtons(form);
            // Neither OK nor the tree view, which would prune the collection itself.
            form.fcImageBtnOKClick();
            form.LCoolButtonCheckImpDataClick();
            stayedOpen = form.isVisible();
            // Closed past the button's check: the call checks again.
            form.accept();
        });
        QCOMPARE(enabled, QStringList{"fcImageBtnCancel"});
        QVERIFY(stayedOpen);
        QCOMPARE(messages.texts(), QStringList(4, refusal));
        QCOMPARE(call.result, 0);
        QVERIFY(call.file.isEmpty());
        QCOMPARE(call.onlyNewer, 1);
        QCOMPARE(call.takeOwner, 0);
    }

    void aFileWithoutFlagTablesLeavesOnlyCancel()
    {
        QStringList enabled;
        bool gridShown = true;
        callImport(m_collection, m_lookupOnly, [&](TFormCheckimportDlg &form) {
            enabled = enabledButtons(form);
            gridShown = form.StringGridTableNames->isVisible();
            form.reject();
        });
        QCOMPARE(enabled, QStringList{"fcImageBtnCancel"});
        QVERIFY(!gridShown);
        QCOMPARE(m_data.reportCount(), 0);
    }

    void aFileThatCannotBeReadIsReported()
    {
        ui::MessageScript messages;
        QStringList enabled;
        callImport(m_collection, m_folder.path(QStringLiteral("nowhere/changes.fdb")), [&](TFormCheckimportDlg &form) {
            enabled = enabledButtons(form);
            form.reject();
        });
        QCOMPARE(enabled, QStringList{"fcImageBtnCancel"});
        QCOMPARE(m_data.reportCount(), 1);
    }

    void aNameEditedAfterTheListIsCheckedAgainOnOK_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::newRow("the collection itself") << "collection";
        QTest::newRow("a file without flag tables") << "lookup";
    }

    void aNameEditedAfterTheListIsCheckedAgainOnOK()
    {
        QFETCH(QString, edited);
        ui::MessageScript messages;
        bool stayedOpen = false;
        QStringList enabled;
        const ImportCall call = callImport(m_collection, m_importFile, [&](TFormCheckimportDlg &form) {
            form.DirectoryEdit->setText(edited == "collection" ? m_collection : m_lookupOnly);
            form.fcImageBtnOK->click();
            stayedOpen = form.isVisible();
            enabled = enabledButtons(form);
            form.reject();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(call.result, 0);
        if (edited == "collection") {
            QCOMPARE(messages.texts(),
                     QStringList{QStringLiteral("%1 kann nicht zu %2 zugewiesen werden").arg(m_collection, m_collection)});
        } else {
            // The list was read again for the new name: only cancel is left.
            QVERIFY(messages.texts().isEmpty());
            QCOMPARE(enabled, QStringList{"fcImageBtnCancel"});
        }
    }

    void browsing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a file chosen on this machine") << "local" << true;
        QTest::newRow("the file dialog cancelled") << "local" << false;
        QTest::newRow("a server path: no file dialog") << "server" << false;
    }

    void browsing()
    {
        QFETCH(QString, start);
        QFETCH(bool, chosen);
        ui::MessageScript messages;
        dlg::FileChoiceScript files;
        if (chosen)
            files.answer({m_importFile});
        QString edited;
        bool listAgain = false;
        const QString typed = start == "server" ? QStringLiteral("srv:/data/changes.fdb") : m_lookupOnly;
        callImport(m_collection, typed, [&](TFormCheckimportDlg &form) {
            form.fcImageBtnDir->click();
            edited = form.DirectoryEdit->text();
            listAgain = form.TimerGetTableList->isActive();
            form.reject();
        });
        if (start == "server") {
            QVERIFY(files.requests().isEmpty());
            QVERIFY(messages.texts().contains(QStringLiteral("Verzeichnisanzeige nur lokal möglich.")));
        } else {
            QCOMPARE(files.requests().size(), 1);
            const dlg::FileRequest &request = files.requests().constFirst();
            // A name of a file still to come may be typed; the InterBase extension comes first here.
            QCOMPARE(request.kind, dlg::FileRequest::Kind::AnyFile);
            QCOMPARE(request.filters.value(0), QStringLiteral("(*.gdb) InterBase Database (*.gdb)"));
            QCOMPARE(request.defaultSuffix, QStringLiteral("gdb"));
            QCOMPARE(request.start, m_folder.dir().path());
        }
        QCOMPARE(edited, chosen ? m_importFile : typed);
        // The table list is read again in either case.
        QVERIFY(listAgain);
    }

    void theFileIsCheckedWithTheConfiguredPassword_data()
    {
        QTest::addColumn<bool>("settingsFile");
        QTest::newRow("from the settings file") << true;
        QTest::newRow("the default without one") << false;
    }

    void theFileIsCheckedWithTheConfiguredPassword()
    {
        QFETCH(bool, settingsFile);
        QDir().mkpath(QFileInfo(IniFileName()).absolutePath());
        if (settingsFile)
            dlgtest::writeSettingsPassword(IniFileName(), QStringLiteral("geheim-7"));
        ui::MessageScript messages;
        QString password;
        callImport(m_collection, m_importFile, [&](TFormCheckimportDlg &form) {
            if (form.CheckFile())
                password = form.checkConnection()->param(QStringLiteral("Password"));
            form.reject();
        });
        QCOMPARE(password, settingsFile ? QStringLiteral("geheim-7") : DefaultSysdbaPassword());
        QVERIFY(messages.texts().isEmpty());
    }

    void helpShowsItsText()
    {
        QString text;
        callImport(m_collection, m_importFile, [&](TFormCheckimportDlg &form) {
            dlgtest::whenModal([&](QDialog &help) {
                if (auto *window = qobject_cast<dlg::TFrmHelp *>(&help))
                    text = window->LabelHelptext->text();
                help.reject();
            });
            form.fcImageBtnHelp->click();
            form.reject();
        });
        QCOMPARE(text, dlg::HelpTextLines(TFormCheckimportDlg::HelpText()));
        QVERIFY(text.startsWith(QStringLiteral("An dieser Stelle haben Sie die\nmehrere Möglichkeiten")));
    }
};

QTEST_MAIN(TestImportDialog)
#include "dlg_import.moc"
