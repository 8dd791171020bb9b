// The options dialog: what it reads and writes, its checks, the database
// test, its file choices, the error log, and the fading message box.

#include "dialogs/api/SkarbDlg.h"
#include "dialogs/common/SmartMessage.h"
#include "dialogs/erredit/FrmErrEdit.h"
#include "dialogs/erredit/MailSend.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/options/Progopt.h"

#include "core/settings/ProgIni.h"
#include "core/util/DataFiles.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/TestDatabase.h"

#include "DialogTestSupport.h"
#include "RecordingMail.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

using dlg::TFRMProgOptionen;

namespace {

const QString kOptions = QStringLiteral("PROGOPTIONEN");
const QString kDatabase = QStringLiteral("DATABASEPATH");

TFRMProgOptionen &options(QDialog &dialog)
{
    auto *shown = qobject_cast<TFRMProgOptionen *>(&dialog);
    if (!shown)
        qFatal("the options dialog is not shown");
    return *shown;
}

// The messages of the fading box, as HTML, the oldest first.
QStringList notices()
{
    QStringList list;
    if (dlg::SmartMessageBox *box = dlg::SmartMessageBox::existing()) {
        for (const auto &shown : box->shown())
            list.append(shown.html);
    }
    return list;
}

QString notice(const QString &title, const QString &text)
{
    return title + QStringLiteral("<br /><hr /><br />") + text;
}

} // namespace

class TestProgOptionen : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    testsupport::TempFolder m_folder;
    QString m_database;

    QString iniName() const { return IniFileName(); }
    sys::IniFile ini() const { return sys::IniFile(iniName()); }

    QByteArray iniBytes() const
    {
        QFile file(iniName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeIni(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(iniName()).path());
        QFile file(iniName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A settings file that names the test database.
    void writeIniWithDatabase(const QByteArray &more = {})
    {
        writeIni("[DATABASEPATH]\nIBVUZURE=" + m_database.toUtf8() + "\n" + more);
    }

    // Opens the dialog through the export and runs the action on it.
    void showOptions(std::function<void(TFRMProgOptionen &)> action, const char *owner = "0042")
    {
        dlgtest::whenModal([action](QDialog &dialog) { action(options(dialog)); });
        ShowProgOptionenFromDll(owner);
    }

private slots:
    void initTestCase()
    {
        m_database = m_folder.path(QStringLiteral("Sammlung.fdb"));
        testsupport::createEmbedded(m_database).detach();
    }

    void init()
    {
        m_data.clearErrorLog();
        if (dlg::SmartMessageBox *box = dlg::SmartMessageBox::existing())
            box->clear();
    }

    void cleanup()
    {
        dlgtest::cancelPendingModal();
        CloseIni();
        dlg::LibraryRuntime::release();
    }

    void readsTheSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<bool>>("switches");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("nothing there: the dialog's defaults")
            << QByteArray() << QList<bool>{false, false, false, false, false, false, false, false, false, true, false}
            << QStringList{"4", "1000", "1000", ""};
        QTest::newRow("everything set")
            << QByteArray("[PROGOPTIONEN]\nSERIENIMAGE=1\nHEFTEIMAGE=1\nKUENSTLERIMAGE=1\nHELDENIMAGE=1\n"
                          "ZUBEHOERIMAGE=1\nSOUNDON=1\nSAVEHISTORYDATASET=1\nNOBACKGROUND=1\nBLACKBACKGROUND=1\n"
                          "COPYIMAGE=0\nCOPYDATEINTERVALL=1\nCOPYDATEINTERVALLWEEK=12\nSLIDESHOWINTERVALL=2500\n"
                          "SEARCHINCDELAY=300\nBACKGROUNDIMAGEFILENAME=/bilder/Wand.jpg\n")
            << QList<bool>{true, true, true, true, true, true, true, true, true, false, true}
            << QStringList{"12", "2500", "300", "/bilder/Wand.jpg"};
    }

    void readsTheSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<bool>, switches);
        QFETCH(QStringList, fields);
        writeIniWithDatabase(file);
        QVERIFY(OpenIni(iniName()));
        TFRMProgOptionen dialog(QStringLiteral("0042"));
        const QList<TfcImageBtn *> buttons{dialog.SwitchSerien,          dialog.SwitchHefte,
                                           dialog.SwitchKuenstler,       dialog.SwitchHelden,
                                           dialog.SwitchZubehoer,        dialog.SwitchSound,
                                           dialog.SwitchHistory,         dialog.SwitchNoBackGround,
                                           dialog.SwitchBlackBackGround, dialog.SwitchCopyImage,
                                           dialog.SwitchDateIntervallImage};
        QList<bool> shown;
        for (TfcImageBtn *button : buttons) {
            QVERIFY(button->isCheckable());
            shown.append(button->isChecked());
        }
        QCOMPARE(shown, switches);
        QCOMPARE(QStringList({dialog.MaskEditWeekCopyIntervall->text(), dialog.MaskEditSlideShowIntervall->text(),
                              dialog.MaskEditSearchIncIntervall->text(), dialog.FilenameEditBackGround->text()}),
                 fields);
        QCOMPARE(dialog.FilenameEditDBPath->text(), m_database);
        QCOMPARE(dialog.StartingPath(), m_database);
        QCOMPARE(dialog.LabelOwner->text(), QStringLiteral("0042"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Programmoptionen"));
        QCOMPARE(dialog.size(), QSize(630, 680));
    }

    void savingWritesEveryShownKeyInOrder_data()
    {
        QTest::addColumn<bool>("dateInterval");
        QTest::addColumn<bool>("background");
        QTest::newRow("as it opens") << false << false;
        QTest::newRow("date interval on, a background picture") << true << true;
    }

    void savingWritesEveryShownKeyInOrder()
    {
        QFETCH(bool, dateInterval);
        QFETCH(bool, background);
        writeIniWithDatabase();
        const QString picture = m_folder.path(QStringLiteral("Wand.jpg"));
        QFile(picture).open(QIODevice::WriteOnly);
        showOptions([&](TFRMProgOptionen &dialog) {
            dialog.SwitchDateIntervallImage->setChecked(dateInterval);
            dialog.MaskEditWeekCopyIntervall->setText(QStringLiteral("6"));
            if (background)
                dialog.FilenameEditBackGround->setText(picture);
            dialog.fcImageBtnSave->click();
        });
        QStringList expected{"SERIENIMAGE",   "HEFTEIMAGE",   "KUENSTLERIMAGE", "HELDENIMAGE",    "ZUBEHOERIMAGE",
                             "SAVEHISTORYDATASET", "SOUNDON", "NOBACKGROUND",   "BLACKBACKGROUND"};
        if (background)
            expected << "BACKGROUNDIMAGEFILENAME";
        expected << "COPYIMAGE"
                 << "COPYDATEINTERVALL";
        if (dateInterval)
            expected << "COPYDATEINTERVALLWEEK";
        expected << "SLIDESHOWINTERVALL"
                 << "SEARCHINCDELAY";
        const sys::IniFile file = ini();
        QCOMPARE(file.readSection(kOptions), expected);
        // A file without SOUNDON gets "0" unless the switch was pressed.
        QCOMPARE(file.readString(kOptions, "SOUNDON"), QStringLiteral("0"));
        QCOMPARE(file.readString(kOptions, "COPYIMAGE"), QStringLiteral("1"));
        QCOMPARE(file.readString(kOptions, "SLIDESHOWINTERVALL"), QStringLiteral("1000"));
        QCOMPARE(file.readString(kOptions, "COPYDATEINTERVALL"), dateInterval ? QStringLiteral("1") : QStringLiteral("0"));
        if (dateInterval)
            QCOMPARE(file.readString(kOptions, "COPYDATEINTERVALLWEEK"), QStringLiteral("6"));
        QCOMPARE(file.readString(kDatabase, "IBVUZURE"), m_database);
        QVERIFY(notices().isEmpty());
        QCOMPARE(m_data.reportCount(), 0);
        // The settings file is closed again after the call.
        QVERIFY(!ProgIniFile());
    }

    void weekInterval_data()
    {
        QTest::addColumn<bool>("dateInterval");
        QTest::addColumn<QString>("week");
        QTest::addColumn<bool>("saved");
        QTest::newRow("on, 0") << true << "0" << false;
        QTest::newRow("on, 100") << true << "100" << false;
        QTest::newRow("on, empty") << true << "" << false;
        QTest::newRow("on, 1") << true << "1" << true;
        QTest::newRow("on, 99") << true << "99" << true;
        QTest::newRow("off, 0") << false << "0" << true;
        QTest::newRow("off, 100") << false << "100" << true;
    }

    void weekInterval()
    {
        QFETCH(bool, dateInterval);
        QFETCH(QString, week);
        QFETCH(bool, saved);
        writeIniWithDatabase("[PROGOPTIONEN]\nCOPYDATEINTERVALLWEEK=7\n");
        const QByteArray before = iniBytes();
        bool open = false;
        showOptions([&](TFRMProgOptionen &dialog) {
            dialog.SwitchDateIntervallImage->setChecked(dateInterval);
            // The field takes two digits; "100" stands for a value it is given anyhow.
            dialog.MaskEditWeekCopyIntervall->setValidator(nullptr);
            dialog.MaskEditWeekCopyIntervall->setMaxLength(3);
            dialog.MaskEditWeekCopyIntervall->setText(week);
            dialog.fcImageBtnSave->click();
            open = dialog.isVisible();
            dialog.reject();
        });
        QCOMPARE(open, !saved);
        if (saved) {
            // Switched off, the week stays as it was, whatever the field holds.
            QCOMPARE(ini().readString(kOptions, "COPYDATEINTERVALLWEEK"), dateInterval ? week : QStringLiteral("7"));
            QVERIFY(notices().isEmpty());
        } else {
            QCOMPARE(iniBytes(), before);
            QCOMPARE(notices(), QStringList{notice("Wochenintervall", "Der Wert muss zwischen 1 und 99 liegen")});
        }
    }

    void everyFieldIsCheckedBeforeAnyKeyIsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("slide show") << "MaskEditSlideShowIntervall";
        QTest::newRow("search delay") << "MaskEditSearchIncIntervall";
    }

    void everyFieldIsCheckedBeforeAnyKeyIsWritten()
    {
        QFETCH(QString, field);
        writeIniWithDatabase();
        const QByteArray before = iniBytes();
        bool open = false;
        showOptions([&](TFRMProgOptionen &dialog) {
            dialog.SwitchSound->setChecked(true);
            dialog.findChild<QLineEdit *>(field)->clear();
            dialog.fcImageBtnSave->click();
            open = dialog.isVisible();
            dialog.reject();
        });
        QVERIFY(open);
        QCOMPARE(iniBytes(), before);
        QCOMPARE(notices().size(), 1);
        QCOMPARE(m_data.reportCount(), 0);
    }

    void aFailedDatabaseTestRestoresTheStartingPath()
    {
        writeIniWithDatabase();
        const QByteArray before = iniBytes();
        const QString unreachable = m_folder.path(QStringLiteral("Fehlt/Keine.FDB"));
        QString afterSave;
        QString afterLeaving;
        bool focusKept = false;
        bool open = false;
        showOptions([&](TFRMProgOptionen &dialog) {
            dialog.FilenameEditDBPath->setText(unreachable);
            dialog.fcImageBtnSave->click();
            afterSave = dialog.FilenameEditDBPath->text();
            open = dialog.isVisible();
            // Leaving the field tests the path too, and keeps the focus there.
            dialog.FilenameEditDBPath->setFocus();
            dialog.FilenameEditDBPath->setText(unreachable);
            QTest::keyClick(dialog.FilenameEditDBPath, Qt::Key_Tab);
            dlgtest::spin(50);
            afterLeaving = dialog.FilenameEditDBPath->text();
            focusKept = dialog.FilenameEditDBPath->hasFocus();
            dialog.reject();
        });
        QVERIFY(open);
        // The path keeps its case: file names have case here.
        QCOMPARE(afterSave, m_database);
        QCOMPARE(afterLeaving, m_database);
        QVERIFY(focusKept);
        const QString message = notice("Datenbank", "Verbindung zur DB " + unreachable + " konnte nicht hergestellt werden.");
        QCOMPARE(notices(), QStringList({message, message}));
        QCOMPARE(iniBytes(), before);
    }

    void choosingADatabaseFile()
    {
        writeIniWithDatabase();
        QString startFilter;
        QStringList filters;
        QString chosen;
        showOptions([&](TFRMProgOptionen &dialog) {
            // A server path has no folder to show here.
            dialog.FilenameEditDBPath->setText(QStringLiteral("dbserver:/daten/skarb.fdb"));
            dialog.fcImageBtnChoiceDBFile->click();
            // A local ".fdb" file: the dialog starts on the Firebird filter.
            dialog.FilenameEditDBPath->setText(m_database);
            dlgtest::whenModal([&](QDialog &shown) {
                auto *files = qobject_cast<QFileDialog *>(&shown);
                startFilter = files->selectedNameFilter();
                filters = files->nameFilters();
                files->selectFile(m_database);
                shown.accept();
            });
            dialog.fcImageBtnChoiceDBFile->click();
            chosen = dialog.FilenameEditDBPath->text();
            dialog.reject();
        });
        QCOMPARE(notices(), QStringList{notice("Verzeichnis mit Servernamen", "Verzeichnisanzeige nur lokal möglich.")});
        QCOMPARE(filters, TFRMProgOptionen::DatabaseFilters());
        QCOMPARE(startFilter, TFRMProgOptionen::DatabaseFilters().at(1));
        QCOMPARE(chosen, m_database);
    }

    void theErrorLog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("show") << "fcImageBtnShowErrorDatei";
        QTest::newRow("mail") << "fcImageBtnSendErrorMail";
    }

    void theErrorLog()
    {
        QFETCH(QString, button);
        writeIniWithDatabase();
        dlgtest::RecordingMail mail;
        const QString log = GetDataFileName(QStringLiteral(".ERR"));
        QString editedFile;
        showOptions([&](TFRMProgOptionen &dialog) {
            // No log yet.
            dialog.findChild<TfcImageBtn *>(button)->click();
            QFile file(log);
            file.open(QIODevice::WriteOnly);
            file.write("User: X\nAbsturz\n\n");
            file.close();
            if (button.contains("Show")) {
                dlgtest::whenModal([&](QDialog &shown) {
                    if (auto *editor = qobject_cast<dlg::TFrmErrEdit *>(&shown))
                        editedFile = editor->FileName();
                    shown.reject();
                });
            }
            dialog.findChild<TfcImageBtn *>(button)->click();
            dialog.reject();
        });
        QStringList expected{notice("Datei nicht vorhanden", "Ungültiger Dateiname - " + log)};
        if (button.contains("Show")) {
            QCOMPARE(editedFile, log);
            QVERIFY(mail.sent.isEmpty());
        } else {
            QCOMPARE(mail.sent.size(), 1);
            QVERIFY(!mail.sent[0].withDialog);
            QVERIFY(mail.sent[0].message.receiptRequested);
            QCOMPARE(mail.sent[0].message.subject, QStringLiteral("Skarb-Errordatei"));
            QCOMPARE(mail.sent[0].message.recipient, dlg::ErrorMailAddress());
            QVERIFY(mail.sent[0].message.body.startsWith(QStringLiteral("User: X\nAbsturz")));
            expected << notice("Mail senden", "Die Nachricht wurde korrekt an " + dlg::ErrorMailAddress() + " übermittelt.");
        }
        QCOMPARE(notices(), expected);
        QFile::remove(log);
    }

    void cancelWritesNothing()
    {
        writeIniWithDatabase();
        const QByteArray before = iniBytes();
        showOptions([](TFRMProgOptionen &dialog) {
            dialog.SwitchSerien->click();
            dialog.fcImageBtnCancel->click();
        });
        QCOMPARE(iniBytes(), before);
        QCOMPARE(dlg::FRMProgOptionen, nullptr);
    }

    void ownerCodeOfTheCall()
    {
        writeIniWithDatabase();
        const QByteArray longCode(300, '7');
        QString shown;
        showOptions([&](TFRMProgOptionen &dialog) {
            shown = dialog.LabelOwner->text();
            dialog.reject();
        }, longCode.constData());
        QCOMPARE(shown, QString(255, u'7'));
        QCOMPARE(dlg::ProgOptionenOwnerCode(), QString(255, u'7'));
    }

    void noSettingsFileNoDialog()
    {
        QFile::remove(iniName());
        ui::MessageScript messages;
        bool shown = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            shown = true;
            dialog.reject();
        });
        ShowProgOptionenFromDll("0001");
        dlgtest::spin(50);
        QVERIFY(!shown);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().at(0).endsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(iniName())));
        QCOMPARE(m_data.reportCount(), 1);
    }

    void smartMessages()
    {
        dlg::ShowSmartMessage(QStringLiteral("Titel"), QStringLiteral("Text"));
        dlg::ShowSmartMessage(QStringLiteral("Link"), QStringLiteral("<A href=\"https://example.org\">hier</A>"));
        const QList<dlg::SmartMessageBox::Shown> shown = dlg::SmartMessageBox::instance().shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].html, QStringLiteral("Titel<br /><hr /><br />Text"));
        QCOMPARE(shown[0].duration, 4000);
        QCOMPARE(shown[1].duration, 6000);
        // Stacked at the top left of the screen, inside the margins, never active.
        const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        QVERIFY(shown[1].window->pos().x() < corner.x() + 10);
        QTRY_COMPARE(shown[0].window->pos(), corner + QPoint(10, 5));
        QTRY_COMPARE(shown[1].window->pos().x(), corner.x() + 10);
        QCOMPARE(shown[1].window->pos().y(), corner.y() + 5 + shown[0].window->height() + 5);
        QVERIFY(shown[0].window->isVisible());
        QVERIFY(!shown[0].window->isActiveWindow());
        // A long text stays longer, at most the box's maximum.
        QCOMPARE(dlg::SmartMessageBox::instance().durationFor(QString(5000, u'x'), 4000), 10000);
    }

    void aMessageFadesAndTheStackMovesUp()
    {
        dlg::SmartMessageBox &box = dlg::SmartMessageBox::instance();
        box.clear();
        box.add(QStringLiteral("kurz"), 100);
        dlg::ShowSmartMessage(QStringLiteral("Titel"), QStringLiteral("bleibt"));
        QCOMPARE(box.shown().size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(box.shown().size(), 1, 3000);
        QCOMPARE(box.shown()[0].html, QStringLiteral("Titel<br /><hr /><br />bleibt"));
        const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        QTRY_COMPARE(box.shown()[0].window->pos(), corner + QPoint(10, 5));
        // This one stays on the screen until the program ends, which frees it.
    }
};

QTEST_MAIN(TestProgOptionen)
#include "tst_ProgOptionen.moc"
