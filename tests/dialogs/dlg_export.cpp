// The change-export file dialog: the flagged counts of the collection's
// tables, the reset of all flags, the proposed file and the refusal of the
// collection itself under any of its spellings.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/exchange/ExchangeWidgets.h"
#include "dialogs/exchange/FormCheckExportDlg.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"

#include "DialogTestSupport.h"
#include "dlg_import_files.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using dlg::TFormCheckExportDlg;

namespace {

TFormCheckExportDlg &exportDialog(QDialog &dialog)
{
    auto *shown = qobject_cast<TFormCheckExportDlg *>(&dialog);
    if (!shown)
        qFatal("the change-export dialog is not shown");
    return *shown;
}

struct ExportCall
{
    int result = -1;
    QString file;
};

// The export as the program calls it; the action answers the dialog once its table list is read.
ExportCall callExport(const QString &databasePath, std::function<void(TFormCheckExportDlg &)> action,
                      int maxLen = 255)
{
    dlgtest::whenModal([action](QDialog &dialog) {
        TFormCheckExportDlg &form = exportDialog(dialog);
        form.TimerGetTableListTimer();
        action(form);
    });
    skarbdlg::ShortString file;
    const skarbdlg::ShortString password = skarbdlg::makeShortString(testsupport::kEmbeddedPassword);
    const skarbdlg::ShortString user = skarbdlg::makeShortString(QStringLiteral("SYSDBA"));
    const skarbdlg::ShortString database = skarbdlg::makeShortString(databasePath);
    ExportCall call;
    call.result = ShowAndGetExportGDBFileName(maxLen, file.data(), password.data(), user.data(), database.data());
    call.file = file.text();
    return call;
}

// Table name -> count text, as the grid shows them.
QMap<QString, QString> gridRows(const TFormCheckExportDlg &form)
{
    QMap<QString, QString> rows;
    for (int row = 0; row < form.StringGridTableNames->rowCount(); ++row)
        rows.insert(form.StringGridTableNames->tableName(row), form.StringGridTableNames->countText(row));
    return rows;
}

} // namespace

class TestExportDialog : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    testsupport::TempFolder m_folder;
    QString m_collection;

private slots:
    void initTestCase()
    {
        m_collection = dlgtest::newCollection(m_folder, QStringLiteral("skarb.fdb"));
        fb::Attachment db = dlgtest::attach(m_collection);
        dlgtest::addSerie(db, QStringLiteral("Fix und Foxi"), 1);
        dlgtest::addSerie(db, QStringLiteral("Lupo"), 0);
        dlgtest::addHeft(db, QStringLiteral("Fix und Foxi"), 1, 1);
        dlgtest::addHeft(db, QStringLiteral("Fix und Foxi"), 2, 1);
        dlgtest::addHeft(db, QStringLiteral("Fix und Foxi"), 3, 0);
        dlgtest::addGeschichte(db, QStringLiteral("Fix und Foxi"), 1, 1, 1);
        dlgtest::addGeschichte(db, QStringLiteral("Fix und Foxi"), 1, 2, 0);
    }
    void init() { m_data.clearErrorLog(); }
    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void listsTheFlaggedRowsOfEveryFlagTable()
    {
        QMap<QString, QString> rows;
        bool usable = false;
        const ExportCall call = callExport(m_collection, [&](TFormCheckExportDlg &form) {
            rows = gridRows(form);
            usable = form.fcImageBtnOK->isEnabled() && form.StringGridTableNames->isVisible();
            form.fcImageBtnOK->click();
        });
        QVERIFY(usable);
        fb::Attachment db = dlgtest::attach(m_collection);
        // The pick-list table has no flag column and is not listed.
        QVERIFY(!rows.contains(QStringLiteral("SKARBLOOKUP")));
        for (const QString &table : QStringList{"GESCHICHTEN", "HEFTE", "HELDEN", "KUENSTLER", "SERIEN", "ZUBEHOER"})
            QCOMPARE(rows.value(table), QString::number(dlgtest::count(db, table, QStringLiteral("WHERE EXPORT = 1"))));
        QCOMPARE(rows.value(QStringLiteral("SERIEN")), QStringLiteral("1"));
        QCOMPARE(rows.value(QStringLiteral("HEFTE")), QStringLiteral("2"));
        QCOMPARE(rows.value(QStringLiteral("HELDEN")), QStringLiteral("0"));
        // The proposal: the collection's folder and the export database's name, in the case it has.
        QCOMPARE(call.result, 1);
        QCOMPARE(call.file, m_folder.path(QStringLiteral("skarbexport.fdb")));
        QCOMPARE(dlg::FormCheckExportDlg, nullptr);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("maxLen");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("file");
        QTest::newRow("OK") << "ok" << 255 << 1 << "/tmp/elsewhere/changes.fdb";
        QTest::newRow("OK, cut to the maximum length") << "ok" << 12 << 1 << "/tmp/elsewhe";
        QTest::newRow("cancel button") << "cancel" << 255 << 0 << "";
        QTest::newRow("Esc") << "escape" << 255 << 0 << "";
        // The export component refuses an empty name with its own message.
        QTest::newRow("empty name") << "empty" << 255 << 1 << "";
    }

    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(int, maxLen);
        QFETCH(int, result);
        QFETCH(QString, file);
        ui::MessageScript messages;
        const ExportCall call = callExport(
            m_collection,
            [answer](TFormCheckExportDlg &form) {
                form.DirectoryEdit->setText(answer == "empty" ? QString() : QStringLiteral("/tmp/elsewhere/changes.fdb"));
                if (answer == "cancel")
                    form.fcImageBtnCancel->click();
                else if (answer == "escape")
                    QTest::keyClick(&form, Qt::Key_Escape);
                else
                    form.fcImageBtnOK->click();
            },
            maxLen);
        QCOMPARE(call.result, result);
        QCOMPARE(call.file, file);
        QVERIFY(messages.texts().isEmpty());
    }

    void refusesTheCollectionUnderEverySpelling_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the same path") << "same" << true;
        QTest::newRow("behind localhost:") << "localhost" << true;
        QTest::newRow("behind 127.0.0.1:") << "loopback" << true;
        QTest::newRow("through a link") << "link" << true;
        QTest::newRow("with a ./ in it") << "dot" << true;
        // File names have case here: another case is another file.
        QTest::newRow("in other letter case") << "upper" << false;
    }

    void refusesTheCollectionUnderEverySpelling()
    {
        QFETCH(QString, spelling);
        QFETCH(bool, refused);
        const QString link = m_folder.path(QStringLiteral("link-to-skarb.fdb"));
        QFile::remove(link);
        QVERIFY(QFile::link(m_collection, link));
        QString typed = m_collection;
        if (spelling == "localhost")
            typed = QStringLiteral("localhost:") + m_collection;
        else if (spelling == "loopback")
            typed = QStringLiteral("127.0.0.1:") + m_collection;
        else if (spelling == "link")
            typed = link;
        else if (spelling == "dot")
            typed = m_folder.path(QStringLiteral("./skarb.fdb"));
        else if (spelling == "upper")
            typed = m_folder.path(QStringLiteral("SKARB.FDB"));

        ui::MessageScript messages;
        bool stayedOpen = false;
        const ExportCall call = callExport(m_collection, [&](TFormCheckExportDlg &form) {
            form.DirectoryEdit->setText(typed);
            form.fcImageBtnOK->click();
            stayedOpen = form.isVisible();
            if (stayedOpen)
                form.reject();
        });
        QCOMPARE(stayedOpen, refused);
        QCOMPARE(call.result, refused ? 0 : 1);
        const QStringList expected =
            refused ? QStringList{QStringLiteral("%1 kann nicht zu %2 zugewiesen werden").arg(m_collection, typed)}
                    : QStringList();
        QCOMPARE(messages.texts(), expected);
    }

    void resetClearsEveryFlag_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Yes: every flag 0, the counts read again") << true;
        QTest::newRow("Abort: nothing changes") << false;
    }

    void resetClearsEveryFlag()
    {
        QFETCH(bool, confirmed);
        const QString collection = m_folder.path(QStringLiteral("reset-%1.fdb").arg(confirmed));
        QFile::remove(collection);
        QVERIFY(QFile::copy(m_collection, collection));
        auto flagged = [&] {
            fb::Attachment db = dlgtest::attach(collection);
            int total = 0;
            for (const QString &table : QStringList{"GESCHICHTEN", "HEFTE", "SERIEN", "ZUBEHOER", "HELDEN", "KUENSTLER"})
                total += dlgtest::count(db, table, QStringLiteral("WHERE EXPORT = 1"));
            return total;
        };
        const int before = flagged();
        QVERIFY(before > 0);

        ui::MessageScript messages;
        messages.answer(confirmed ? ui::MessageButton::Yes : ui::MessageButton::Abort);
        QMap<QString, QString> before_rows;
        QMap<QString, QString> after_rows;
        bool usable = false;
        callExport(collection, [&](TFormCheckExportDlg &form) {
            before_rows = gridRows(form);
            form.fcImageBtnReset->click();
            after_rows = gridRows(form);
            usable = form.fcImageBtnOK->isEnabled() && form.fcImageBtnReset->isEnabled();
            form.reject();
        });
        QVERIFY(usable);
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("Alle Exportkennzeichen zurücksetzen?\r\nDer Vorgang kann einige Sekunden dauern.")});
        QCOMPARE(messages.messages().constFirst().buttons, ui::MessageButton::Yes | ui::MessageButton::Abort);
        QCOMPARE(flagged(), confirmed ? 0 : before);
        if (confirmed) {
            QCOMPARE(after_rows.keys(), before_rows.keys());
            for (const QString &count : after_rows)
                QCOMPARE(count, QStringLiteral("0"));
        } else {
            QCOMPARE(after_rows, before_rows);
        }
        QCOMPARE(m_data.reportCount(), 0);
    }

    void resetTouchesOnlyTablesOfTheCatalogue()
    {
        const QString collection = m_folder.path(QStringLiteral("reset-checked.fdb"));
        QFile::remove(collection);
        QVERIFY(QFile::copy(m_collection, collection));
        ui::MessageScript messages;
        messages.answer(ui::MessageButton::Yes);
        QString shownAfter;
        callExport(collection, [&](TFormCheckExportDlg &form) {
            // A name that no table of the database bears, after tables that were reset already.
            const int last = form.StringGridTableNames->rowCount() - 1;
            form.StringGridTableNames->item(last, 0)->setText(QStringLiteral("HEFTE SET EXPORT = 7 --"));
            form.StringGridTableNames->item(last, 1)->setText(QStringLiteral("1"));
            form.fcImageBtnReset->click();
            shownAfter = form.StringGridTableNames->tableName(last);
            form.reject();
        });
        QCOMPARE(m_data.reportCount(), 1);
        QVERIFY(messages.texts().last().contains(QStringLiteral("HEFTE SET EXPORT = 7 --")));
        // Everything of the run is rolled back; the grid keeps what it showed.
        QCOMPARE(shownAfter, QStringLiteral("HEFTE SET EXPORT = 7 --"));
        fb::Attachment db = dlgtest::attach(collection);
        QCOMPARE(dlgtest::count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE EXPORT = 1")), 2);
        QCOMPARE(dlgtest::count(db, QStringLiteral("HEFTE"), QStringLiteral("WHERE EXPORT = 7")), 0);
    }

    void theResetStatementOfATable()
    {
        QCOMPARE(TFormCheckExportDlg::ResetFlagsSql(QStringLiteral("HEFTE")),
                 QStringLiteral("update HEFTE\r\nset EXPORT = '0'\r\nwhere EXPORT = '1'"));
    }

    void anUnreachableCollectionIsReportedAndShowsNoDialog()
    {
        ui::MessageScript messages;
        bool shown = false;
        const ExportCall call = callExport(m_folder.path(QStringLiteral("missing/skarb.fdb")),
                                           [&](TFormCheckExportDlg &form) {
                                               shown = true;
                                               form.reject();
                                           });
        QCOMPARE(call.result, 0);
        QVERIFY(call.file.isEmpty());
        QVERIFY(!shown);
        // Once by the dialog, once more where the call ends, as the program expects it.
        QCOMPARE(m_data.reportCount(), 2);
        QCOMPARE(messages.messages().size(), 2);
        QCOMPARE(messages.messages().constFirst().type, ui::MessageType::Error);
    }

    void aDatabaseWithoutTablesGivesTheDriverError()
    {
        const QString empty = m_folder.path(QStringLiteral("empty.fdb"));
        testsupport::createEmbedded(empty).detach();
        ui::MessageScript messages;
        bool usable = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            TFormCheckExportDlg &form = exportDialog(dialog);
            // The timer's own tick, through the library's handling of its error.
            for (int waited = 0; form.TimerGetTableList->isActive() && waited < 5000; waited += 50)
                dlgtest::spin(50);
            usable = form.fcImageBtnOK->isEnabled() && form.fcImageBtnReset->isEnabled();
            form.reject();
        });
        QString file;
        QVERIFY(!dlg::ShowAndGetExportFile(testsupport::kEmbeddedPassword, QStringLiteral("SYSDBA"), empty, file));
        QVERIFY(usable);
        QCOMPARE(messages.texts().size(), 1);
        // The error box of the library's handling, with the program's name above the message.
        QVERIFY2(messages.texts().constFirst().contains(QRegularExpression(QStringLiteral("DBX-Error : \\d+$"))),
                 qPrintable(messages.texts().constFirst()));
    }
};

QTEST_MAIN(TestExportDialog)
#include "dlg_export.moc"
