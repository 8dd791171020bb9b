// The pick-list editor: its lists, the record commands with their questions,
// the renames carried into the data tables, search, sounds and printing.

#include "dialogs/api/ShortString.h"
#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/LibraryRuntime.h"
#include "dialogs/lookup/FrmSkarbLookupN.h"
#include "dialogs/lookup/LookupLists.h"

#include "core/settings/ProgIni.h"
#include "platform/data/CachedDataSet.h"
#include "platform/system/IniFile.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBCtrlGrid.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"

#include "DialogTestSupport.h"
#include "LookupFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

using dlg::TFrmSkarbLookupN;
using ui::MessageButton;

class TestLookup : public QObject
{
    Q_OBJECT

private:
    dlgtest::DataFolder m_data;
    dlgtest::LookupFixture m_db;

    std::unique_ptr<TFrmSkarbLookupN> openForm(int code, int sound = 0)
    {
        auto form = std::make_unique<TFrmSkarbLookupN>(sound);
        form->ConnectDatabase(m_db.databasePath(), testsupport::kEmbeddedPassword);
        form->LoadLookupList(code);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the editor is not shown");
        return form;
    }

    static void typeValue(TFrmSkarbLookupN &form, const QString &text)
    {
        QLineEdit *edit = form.DBEditValue;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
    }

    // Types the text as the keyboard would, umlauts and all.
    static void typeText(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
            QCoreApplication::sendEvent(widget, &release);
        }
    }

    static bool standOn(TFrmSkarbLookupN &form, const QString &value)
    {
        return form.SQLCDSSkarbLookup->locate(QStringLiteral("LOOKUPVALUE"), value);
    }

    static QString currentValue(TFrmSkarbLookupN &form)
    {
        return form.SQLCDSSkarbLookup->fieldByName(QStringLiteral("LOOKUPVALUE")).text();
    }

    static data::DataSetState state(TFrmSkarbLookupN &form) { return form.SQLCDSSkarbLookup->state(); }

    // The values the grid's panels show.
    static QStringList shownValues(TFrmSkarbLookupN &form)
    {
        QStringList values;
        for (int panel = 0; panel < form.DBCtrlGrid1->rowCount(); ++panel) {
            if (form.DBCtrlGrid1->panelRow(panel) >= 0)
                values.append(form.DBCtrlGrid1->panelText(panel, QStringLiteral("LOOKUPVALUE")));
        }
        return values;
    }

private slots:
    void init()
    {
        m_data.clearErrorLog();
        m_db.createDatabase();
        // The editor logs in with the administrator password of the settings file.
        QDir().mkpath(QFileInfo(IniFileName()).path());
        QFile::remove(IniFileName());
        sys::IniFile(IniFileName())
            .writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("SYSDBAPASSWORD"), testsupport::kEmbeddedPassword);
    }

    void cleanup()
    {
        dlgtest::cancelPendingModal();
        dlg::LibraryRuntime::release();
    }

    void opensOnListFourWithItsButtonDown()
    {
        QStringList shown;
        bool down = false;
        QString status;
        QSize size;
        dlgtest::whenModal([&](QDialog &dialog) {
            auto &form = static_cast<TFrmSkarbLookupN &>(dialog);
            shown = shownValues(form);
            down = form.ListButtons.value(4)->isChecked();
            status = form.fcLabelStatus->text();
            size = form.size();
            form.BtnCancel->click();
        });
        const skarbdlg::ShortString path = skarbdlg::makeShortString(m_db.databasePath());
        ShowSkarbLookUpDialog(0, path.data());
        QVERIFY(down);
        QCOMPARE(shown, QStringList{"Keine Kategorie"});
        QCOMPARE(status, QStringLiteral("Status : ansehen"));
        QCOMPARE(size, QSize(689, 531));
        QCOMPARE(dlg::FrmSkarbLookupN, nullptr);
        QCOMPARE(m_data.reportCount(), 0);
    }

    void aDatabaseThatCannotBeOpenedShowsNothing()
    {
        ui::MessageScript messages;
        bool shown = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            shown = true;
            dialog.reject();
        });
        const skarbdlg::ShortString path = skarbdlg::makeShortString(m_db.databasePath() + QStringLiteral(".fehlt"));
        ShowSkarbLookUpDialog(1, path.data());
        dlgtest::spin(50);
        QVERIFY(!shown);
        QCOMPARE(m_data.reportCount(), 1);
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().at(0).type, ui::MessageType::Error);
    }

    void listButtonsInTheirOrder()
    {
        auto form = openForm(4);
        const QList<int> order{4, 1, 3, 8, 7, 6, 5, 9};
        const QStringList labels{"Zubehör-Kategorie", "Genre",    "Formate",  "Ausgaben",
                                 "Nationalität",      "Berufe",   "Sprachen", "Verlage"};
        int lastTop = -1;
        for (int i = 0; i < order.size(); ++i) {
            TfcImageBtn *button = form->ListButtons.value(order[i]);
            QVERIFY(button);
            QVERIFY(button->y() > lastTop);
            lastTop = button->y();
            QCOMPARE(button->text(), labels[i]);
        }
        QVERIFY(!form->ListButtons.contains(2));
        form->ListButtons.value(1)->click();
        QVERIFY(form->ListButtons.value(1)->isChecked());
        QVERIFY(!form->ListButtons.value(4)->isChecked());
        QCOMPARE(form->listCode(), 1);
        QCOMPARE(form->GetListCaption(), QStringLiteral("Genre"));
    }

    void theGridShowsTheListAtOnce()
    {
        QStringList values;
        for (int i = 1; i <= 15; ++i) {
            values.append(QStringLiteral("Verlag %1").arg(i, 2, 10, QLatin1Char('0')));
            m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (9, ?)"), {values.last()});
        }
        auto form = openForm(9);
        // Twelve panels, the first twelve values, no waiting for the grid to ask.
        QCOMPARE(shownValues(*form), values.mid(0, 12));
        form->SQLCDSSkarbLookup->last();
        QCOMPARE(shownValues(*form), values.mid(3, 12));
        QCOMPARE(form->DBCtrlGrid1->currentPanel(), 11);
    }

    // A changed value is carried into the column that holds it, and only there.
    void renameIsCarriedIntoItsColumn_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("column");
        QTest::newRow("1 genre") << 1 << "SERIEN.GENRE";
        QTest::newRow("3 format") << 3 << "HEFTE.FORMAT";
        QTest::newRow("4 accessory category") << 4 << "ZUBEHOER.KATEGORIE";
        QTest::newRow("5 language") << 5 << "GESCHICHTEN.SPRACHE";
        QTest::newRow("6 profession: nowhere") << 6 << "";
        QTest::newRow("7 nationality") << 7 << "KUENSTLER.NATIONALITAET";
        QTest::newRow("8 edition") << 8 << "HEFTE.AUSGABE";
        QTest::newRow("9 publisher") << 9 << "SERIEN.VERLAG";
    }

    void renameIsCarriedIntoItsColumn()
    {
        QFETCH(int, code);
        QFETCH(QString, column);
        // Quotes in both values reach the database as they are.
        const QString old = dlgtest::LookupFixture::oldValue();
        const QString renamed = QStringLiteral("L'Été d'or");
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (?, ?)"), {code, old});
        QMap<QString, QStringList> expected = m_db.dataColumns();
        if (!column.isEmpty()) {
            QStringList &values = expected[column];
            values.replaceInStrings(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(old) + "$"),
                                    renamed);
            values.sort();
        }
        ui::MessageScript messages;
        auto form = openForm(code);
        QVERIFY(standOn(*form, old));
        form->EditBtn->click();
        QCOMPARE(form->oldValue(), old);
        QVERIFY(!form->DBEditValue->isReadOnly());
        typeValue(*form, renamed);
        form->PostBtn->click();
        QCOMPARE(state(*form), data::DataSetState::Browse);
        QVERIFY(form->DBEditValue->isReadOnly());
        QCOMPARE(currentValue(*form), renamed);
        QVERIFY(messages.messages().isEmpty());
        QCOMPARE(m_data.reportCount(), 0);
        QVERIFY(!form->fcLblAktion->isVisible());
        QVERIFY(m_db.listValues(code).contains(renamed));
        QVERIFY(!m_db.listValues(code).contains(old));
        QCOMPARE(m_db.dataColumns(), expected);
    }

    void aFailedRenameChangesNothingAndKeepsTheRow()
    {
        // The edition column takes 20 characters; the list takes 60.
        const QString old = dlgtest::LookupFixture::oldValue();
        const QString tooLong = QStringLiteral("Sonderausgabe zum Jubiläum");
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (8, ?)"), {old});
        const QMap<QString, QStringList> before = m_db.dataColumns();
        const QStringList listBefore = m_db.listValues(8);
        ui::MessageScript messages;
        auto form = openForm(8);
        QVERIFY(standOn(*form, old));
        form->EditBtn->click();
        typeValue(*form, tooLong);
        form->PostBtn->click();
        // Reported once; the list and the data tables as they were.
        QCOMPARE(m_data.reportCount(), 1);
        QCOMPARE(m_db.listValues(8), listBefore);
        QCOMPARE(m_db.dataColumns(), before);
        // The row waits in edit with the user's text.
        QCOMPARE(state(*form), data::DataSetState::Edit);
        QCOMPARE(currentValue(*form), tooLong);
        QCOMPARE(form->oldValue(), old);
        QVERIFY(!form->DBEditValue->isReadOnly());
        // A shorter value goes through.
        typeValue(*form, QStringLiteral("Jubiläum"));
        form->PostBtn->click();
        QCOMPARE(state(*form), data::DataSetState::Browse);
        QVERIFY(m_db.dataColumns().value("HEFTE.AUSGABE").contains(QStringLiteral("Jubiläum")));
        QVERIFY(m_db.listValues(8).contains(QStringLiteral("Jubiläum")));
    }

    void aDuplicateValueIsRefused_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::newRow("a new value") << true;
        QTest::newRow("an edited value") << false;
    }

    void aDuplicateValueIsRefused()
    {
        QFETCH(bool, insert);
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Horror')"));
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Western')"));
        ui::MessageScript messages;
        auto form = openForm(1);
        if (insert) {
            form->AddRecBtn->click();
        } else {
            QVERIFY(standOn(*form, QStringLiteral("Western")));
            form->EditBtn->click();
        }
        typeValue(*form, QStringLiteral("Horror"));
        form->PostBtn->click();
        QCOMPARE(messages.texts(), QStringList{"Speichern nicht möglich: Doppelter Index."});
        QCOMPARE(messages.messages().at(0).type, ui::MessageType::Warning);
        QCOMPARE(m_data.reportCount(), 0);
        QCOMPARE(state(*form), insert ? data::DataSetState::Insert : data::DataSetState::Edit);
        QCOMPARE(currentValue(*form), QStringLiteral("Horror"));
        QVERIFY(!form->DBEditValue->isReadOnly());
        QCOMPARE(m_db.listValues(1), QStringList({"Horror", "Western"}));
        // Cancel leaves the list as the database has it.
        form->EditCancelBtn->click();
        QCOMPARE(shownValues(*form), QStringList({"Horror", "Western"}));
    }

    void aNewRowTakesTheListsCode_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("insert") << false;
        QTest::newRow("copy") << true;
    }

    void aNewRowTakesTheListsCode()
    {
        QFETCH(bool, copy);
        // List 5 is empty: no row to take the code from.
        QVERIFY(m_db.listValues(5).isEmpty());
        auto form = openForm(5);
        QVERIFY(shownValues(*form).isEmpty());
        if (copy)
            form->BtnRecCopy->click();
        else
            form->AddRecBtn->click();
        QCOMPARE(state(*form), data::DataSetState::Insert);
        QCOMPARE(form->fcLabelStatus->text(), QStringLiteral("Status : einfügen"));
        typeValue(*form, QStringLiteral("Deutsch"));
        form->PostBtn->click();
        QCOMPARE(m_db.listValues(5), QStringList{"Deutsch"});
        QCOMPARE(m_db.column("SELECT LOOKUPID FROM SKARBLOOKUP WHERE LOOKUPVALUE = 'Deutsch'"), QVariantList{5});
        QCOMPARE(shownValues(*form), QStringList{"Deutsch"});
    }

    void copyTakesTheCurrentRow()
    {
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Horror')"));
        auto form = openForm(1);
        form->BtnRecCopy->click();
        QCOMPARE(state(*form), data::DataSetState::Insert);
        QCOMPARE(currentValue(*form), QStringLiteral("Horror"));
        QCOMPARE(form->DBEditValue->text(), QStringLiteral("Horror"));
        typeValue(*form, QStringLiteral("Horror-Comedy"));
        form->PostBtn->click();
        QCOMPARE(m_db.listValues(1), QStringList({"Horror", "Horror-Comedy"}));
        // A copy is a new value: nothing is renamed.
        QCOMPARE(m_db.dataColumns().value("SERIEN.GENRE"), QStringList({"Anders", "D'Artagnan"}));
    }

    void onlyPublishersAreLimitedToFortyCharacters()
    {
        auto form = openForm(9);
        QVERIFY(form->publisherList());
        QCOMPARE(form->DBEditValue->maxLength(), 40);
        form->ListButtons.value(1)->click();
        QVERIFY(!form->publisherList());
        QCOMPARE(form->DBEditValue->maxLength(), 60);
        form->ListButtons.value(9)->click();
        form->AddRecBtn->click();
        typeValue(*form, QString(50, u'V'));
        QCOMPARE(form->DBEditValue->text(), QString(40, u'V'));
    }

    void closingWithAPendingChange_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("Ja saves, with the rename") << int(MessageButton::Yes) << true << QStringList{"Neu"};
        QTest::newRow("Nein discards") << int(MessageButton::No) << true << QStringList{"D'Artagnan"};
        QTest::newRow("Abbrechen keeps it open") << int(MessageButton::Cancel) << false << QStringList{"D'Artagnan"};
    }

    void closingWithAPendingChange()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QStringList, list);
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, ?)"),
                  {dlgtest::LookupFixture::oldValue()});
        ui::MessageScript messages;
        messages.answer(MessageButton(answer));
        auto form = openForm(1);
        QVERIFY(standOn(*form, dlgtest::LookupFixture::oldValue()));
        form->EditBtn->click();
        typeValue(*form, QStringLiteral("Neu"));
        form->BtnCancel->click();
        QCOMPARE(messages.texts(), QStringList{"Daten wurden geändert. Speichern ?"});
        QCOMPARE(messages.messages().at(0).buttons, MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
        QCOMPARE(!form->isVisible(), closed);
        QCOMPARE(m_db.listValues(1), list);
        QCOMPARE(m_db.dataColumns().value("SERIEN.GENRE").contains("Neu"), answer == int(MessageButton::Yes));
        if (!closed) {
            QCOMPARE(state(*form), data::DataSetState::Edit);
            QCOMPARE(form->DBEditValue->text(), QStringLiteral("Neu"));
        }
    }

    void closingWithoutAChangeAsksNothing()
    {
        ui::MessageScript messages;
        auto form = openForm(4);
        form->EditBtn->click();
        form->BtnCancel->click();
        QVERIFY(!form->isVisible());
        QVERIFY(messages.messages().isEmpty());
    }

    void deletingAValue_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Ja") << int(MessageButton::Yes) << QStringList{"Zeichner"};
        QTest::newRow("Nein") << int(MessageButton::No) << QStringList{"Zeichner", "Zeichner"};
    }

    // In a database of old, whose list has no key, one of two equal rows goes and the other stays.
    void deletingAValue()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        m_db.exec(QStringLiteral("DROP INDEX SKARBLOOKUP_ID_VALUE"));
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (6, 'Zeichner')"));
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (6, 'Zeichner')"));
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, ?)"),
                  {dlgtest::LookupFixture::oldValue()});
        ui::MessageScript messages;
        messages.answer(MessageButton(answer));
        auto form = openForm(6);
        form->BtnDelete->click();
        QCOMPARE(messages.texts(), QStringList{"Datensatz löschen?"});
        QCOMPARE(m_db.listValues(6), left);
        QCOMPARE(shownValues(*form), left);
        QCOMPARE(form->DBCtrlGrid1->selectedColor(), QColor(Qt::white));
        QVERIFY(!form->DeleteTimer->isActive());

        // A value still in use goes from the list only.
        const QMap<QString, QStringList> before = m_db.dataColumns();
        messages.answer(MessageButton::Yes);
        form->ListButtons.value(1)->click();
        form->BtnDelete->click();
        QVERIFY(m_db.listValues(1).isEmpty());
        QCOMPARE(m_db.dataColumns(), before);
    }

    void editingOneOfTwoEqualRowsChangesOne()
    {
        m_db.exec(QStringLiteral("DROP INDEX SKARBLOOKUP_ID_VALUE"));
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (6, 'Zeichner')"));
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (6, 'Zeichner')"));
        auto form = openForm(6);
        form->EditBtn->click();
        typeValue(*form, QStringLiteral("Tuscher"));
        form->PostBtn->click();
        QCOMPARE(m_db.listValues(6), QStringList({"Tuscher", "Zeichner"}));
        QCOMPARE(shownValues(*form), QStringList({"Tuscher", "Zeichner"}));
    }

    void aTerminatingLibraryClosesWithoutAsking()
    {
        ui::MessageScript messages;
        auto form = openForm(4);
        form->EditBtn->click();
        typeValue(*form, QStringLiteral("Neu"));
        dlg::LibraryRuntime::instance().terminate();
        form->BtnCancel->click();
        QVERIFY(!form->isVisible());
        QVERIFY(messages.messages().isEmpty());
        QCOMPARE(m_db.listValues(4), QStringList{"Keine Kategorie"});
    }

    void theRowBlinksRedWhileAsked()
    {
        auto form = openForm(4);
        QColor asked;
        QColor later;
        bool timerOn = false;
        dlgtest::whenModal([&](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            asked = form->DBCtrlGrid1->selectedColor();
            timerOn = form->DeleteTimer->isActive();
            dlgtest::spin(600);
            later = form->DBCtrlGrid1->selectedColor();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == ui::MessageService::buttonText(MessageButton::No))
                    button->click();
            }
        });
        form->BtnDelete->click();
        QCOMPARE(asked, QColor(Qt::red));
        QVERIFY(timerOn);
        QCOMPARE(later, form->palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(form->DBCtrlGrid1->selectedColor(), QColor(Qt::white));
        QVERIFY(!form->DeleteTimer->isActive());
        QCOMPARE(m_db.listValues(4), QStringList{"Keine Kategorie"});
    }

    void actionsThatNeedBrowseState()
    {
        ui::MessageScript messages;
        auto form = openForm(4);
        form->EditBtn->click();
        form->BtnRecCopy->click();
        QCOMPARE(state(*form), data::DataSetState::Edit);
        form->wwIncrementalSearchField->setFocus();
        QCOMPARE(messages.texts(), QStringList(2, "Aktion im Bearbeitungsmodus nicht möglich."));
        QCOMPARE(m_data.reportCount(), 0);
        QCOMPARE(m_db.listValues(4), QStringList{"Keine Kategorie"});
    }

    void searchFindsAndShowsTheMatch()
    {
        for (const char *genre : {"Abenteuer", "Horror", "Humor", "Western"})
            m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, ?)"),
                      {QString::fromLatin1(genre)});
        auto form = openForm(1);
        ui::IncrementalSearchEdit *search = form->wwIncrementalSearchField;
        QCOMPARE(search->searchDelay(), 100);
        search->setFocus();
        typeText(search, QStringLiteral("h"));
        QTRY_COMPARE(currentValue(*form), QStringLiteral("Horror"));
        QCOMPARE(search->text(), QStringLiteral("horror"));
        QCOMPARE(search->selectedText(), QStringLiteral("orror"));
        QCOMPARE(form->DBCtrlGrid1->currentPanel(), 1);
        // Typing on replaces the shown rest.
        typeText(search, QStringLiteral("u"));
        search->performSearch();
        QCOMPARE(currentValue(*form), QStringLiteral("Humor"));
        QCOMPARE(search->text(), QStringLiteral("humor"));
        QCOMPARE(search->typedText(), QStringLiteral("hu"));
        QCOMPARE(form->DBCtrlGrid1->currentPanel(), 2);
    }

    void statusFollowsTheState()
    {
        auto form = openForm(4);
        QCOMPARE(form->fcLabelStatus->text(), QStringLiteral("Status : ansehen"));
        form->EditBtn->click();
        QCOMPARE(form->fcLabelStatus->text(), QStringLiteral("Status : bearbeiten"));
        QVERIFY(form->PostBtn->isEnabled());
        QVERIFY(!form->AddRecBtn->isEnabled());
        form->EditCancelBtn->click();
        QCOMPARE(form->fcLabelStatus->text(), QStringLiteral("Status : ansehen"));
        QVERIFY(!form->PostBtn->isEnabled());
        form->AddRecBtn->click();
        QCOMPARE(form->fcLabelStatus->text(), QStringLiteral("Status : einfügen"));
        QCOMPARE(TFrmSkarbLookupN::StateText(int(data::DataSetState::Inactive)), QStringLiteral("geschlossen"));
    }

    void sounds_data()
    {
        QTest::addColumn<int>("sound");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("off") << 0 << QStringList();
        QTest::newRow("on") << 1 << QStringList({"wave ZISCHEN", "wave MOTOR"});
        QTest::newRow("2: hover only") << 2 << QStringList({"wave ZISCHEN"});
    }

    void sounds()
    {
        QFETCH(int, sound);
        QFETCH(QStringList, played);
        dlgtest::RecordingSound recorder;
        dlg::ScopedDialogSound inPlace(recorder);
        auto form = openForm(4, sound);
        QEvent enter(QEvent::Enter);
        // The button that is down makes no sound; another one does.
        QCoreApplication::sendEvent(form->ListButtons.value(4), &enter);
        QCoreApplication::sendEvent(form->ListButtons.value(1), &enter);
        form->AddRecBtn->click();
        typeValue(*form, QStringLiteral("Karton"));
        form->PostBtn->click();
        QCOMPARE(recorder.calls, played);
    }

    void printShowsTheListReport()
    {
        m_db.exec(QStringLiteral("INSERT INTO SKARBLOOKUP (LOOKUPID, LOOKUPVALUE) VALUES (1, 'Horror')"));
        ui::MessageScript messages;
        messages.answer(MessageButton::No);
        auto form = openForm(1);
        form->AddRecBtn->click();
        typeValue(*form, QStringLiteral("Western"));
        QString title;
        int pages = 0;
        dlgtest::whenModal([&](QDialog &dialog) {
            if (auto *preview = qobject_cast<report::PreviewWindow *>(&dialog)) {
                title = preview->windowTitle();
                pages = preview->document().pageCount();
            }
            dialog.reject();
        });
        form->PrintBtn->click();
        // The pending value was asked about first, and discarded.
        QCOMPARE(messages.texts(), QStringList{"Daten wurden geändert. Speichern ?"});
        QVERIFY2(title.contains(QStringLiteral("Genre")), qPrintable(title));
        QCOMPARE(pages, 1);
        QCOMPARE(m_db.listValues(1), QStringList{"Horror"});
        QCOMPARE(m_data.reportCount(), 0);
    }
};

QTEST_MAIN(TestLookup)
#include "tst_Lookup.moc"
