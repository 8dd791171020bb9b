#include "KitFixtures.h"

#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/SilentAbort.h"
#include "platform/widgets/dbcontrols/CachedFrameStyle.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBCtrlGrid.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "platform/widgets/dbcontrols/DBLabel.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"
#include "platform/widgets/dbcontrols/DBRadioGroup.h"
#include "platform/widgets/dbcontrols/DBRichEdit.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "platform/widgets/dbcontrols/SpellChecker.h"
#include "tests/support/RecordingExceptionHandler.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

using namespace data;
using namespace ui;
using kittest::day;

// The data-aware controls on a form, bound to the issues of a memory dataset.
class TestDataControls : public QObject {
    Q_OBJECT

    std::unique_ptr<MemDataSet> m_ds;
    std::unique_ptr<DataSource> m_source;
    std::unique_ptr<QWidget> m_form;
    ui::ApplicationObject m_app{QStringLiteral("Test")};
    testsupport::RecordingExceptionHandler m_errors;

    Field& field(const char* name) { return m_ds->fieldByName(QString::fromLatin1(name)); }
    // A control on the form, bound to a field; the form holds a plain edit to move the focus to.
    template <typename Control> Control* place(Control* control, const char* fieldName)
    {
        m_form->layout()->addWidget(control);
        control->setDataSource(m_source.get());
        control->setDataField(QString::fromLatin1(fieldName));
        control->show();
        return control;
    }
    QLineEdit* other() { return m_form->findChild<QLineEdit*>(QStringLiteral("other")); }
    void leave(QWidget* control)
    {
        other()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(!control->hasFocus());
    }

private slots:
    void initTestCase() { m_app.installExceptionHandler(&m_errors); }

    void init()
    {
        m_ds = kittest::issues();
        m_source = std::make_unique<DataSource>(m_ds.get());
        m_ds->open();
        m_form = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_form.get());
        auto* other = new QLineEdit(m_form.get());
        other->setObjectName(QStringLiteral("other"));
        layout->addWidget(other);
        QVERIFY(kittest::showActive(*m_form));
        m_errors.messages.clear();
    }
    void cleanup()
    {
        m_form.reset();
        m_source.reset();
        m_ds.reset();
    }

    // Every kind of control shows the field's value, and the next record's after a move.
    void showsValueAfterMove_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("edit") << "edit" << "Abenteuer" << "Bert und Ernie";
        QTest::newRow("edit of a price") << "price" << "2,5" << "10";
        QTest::newRow("label") << "label" << "Abenteuer" << "Bert und Ernie";
        QTest::newRow("check box") << "check" << "true" << "false";
        QTest::newRow("radio group") << "radio" << "0" << "1";
        QTest::newRow("fixed list") << "combo" << "130% - 0" << "  90% - 1-";
        QTest::newRow("date edit") << "date" << "01.02.2003" << "31.01.2003";
        QTest::newRow("rich-text memo") << "memo" << "Ein fettes Heft" << "Nur Text";
        QTest::newRow("pick-list combo") << "lookup" << "Marvel" << "Panini";
    }
    void showsValueAfterMove()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        auto lists = kittest::pickLists();
        DataSource listSource(lists.get());
        lists->open();
        std::function<QString()> shown;
        if (kind == "edit") {
            auto* c = place(new DBEdit, "TITEL");
            shown = [c] { return c->text(); };
        } else if (kind == "price") {
            auto* c = place(new DBEdit, "PREIS");
            shown = [c] { return c->text(); };
        } else if (kind == "label") {
            auto* c = place(new DBLabel, "TITEL");
            shown = [c] { return c->text(); };
        } else if (kind == "check") {
            auto* c = place(new DBCheckBox, "VORHANDEN");
            shown = [c] { return c->isChecked() ? QStringLiteral("true") : QStringLiteral("false"); };
        } else if (kind == "radio") {
            auto* c = new DBRadioGroup;
            c->setItems({"Farbe", "Farbe + s/w", "s/w"}, {"1", "2", "3"});
            place(c, "COLOR");
            shown = [c] { return QString::number(c->itemIndex()); };
        } else if (kind == "combo") {
            auto* c = new DBComboBox;
            c->setItems({"130% - 0", "  90% - 1-", "  10% - 4"}, {"130", "90", "10"});
            place(c, "ZUSTAND");
            shown = [c] { return c->currentText(); };
        } else if (kind == "date") {
            auto* c = place(new DBDateEdit, "DATUM");
            shown = [c] { return c->text(); };
        } else if (kind == "memo") {
            auto* c = place(new DBRichEdit, "BEMERKUNG");
            shown = [c] { return c->toPlainText(); };
        } else if (kind == "lookup") {
            auto* c = new DBLookupComboBox;
            c->setLookupSource(&listSource);
            c->setKeyField(QStringLiteral("LOOKUPVALUE"));
            c->setListFields(QStringLiteral("LOOKUPVALUE"));
            place(c, "VERLAG");
            shown = [c] { return c->shownText(); };
        }
        QCOMPARE(shown(), first);
        m_ds->next();
        QCOMPARE(shown(), second);
        m_ds->prior();
        QCOMPARE(shown(), first);
    }

    // Typed text goes into the field when the record is posted, and on leaving the control.
    void writesOnPostAndFocusOut()
    {
        auto* title = place(new DBEdit, "TITEL");
        auto* price = place(new DBEdit, "PREIS");
        title->setFocus();
        title->selectAll();
        QTest::keyClicks(title, "Neu");
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        QCOMPARE(field("TITEL").asString(), QStringLiteral("Abenteuer")); // not written yet
        m_ds->post();
        QCOMPARE(field("TITEL").asString(), QStringLiteral("Neu"));

        QSignalSpy exited(price->events(), &DataControlEvents::exited);
        price->setFocus();
        QCOMPARE(price->text(), QStringLiteral("2,5")); // the edit text while focused
        price->selectAll();
        QTest::keyClicks(price, "1234,5");
        leave(price);
        QCOMPARE(exited.count(), 1);
        QCOMPARE(field("PREIS").asFloat(), 1234.5);
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        QCOMPARE(price->text(), field("PREIS").displayText());
    }

    // A control whose dataset refuses the edit takes no change: typed or pasted text is reverted.
    void revertsAfterRefusedEdit_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("paste");
        QTest::newRow("read-only dataset, typed") << "readonly" << false;
        QTest::newRow("read-only dataset, pasted") << "readonly" << true;
        QTest::newRow("edit refused, typed") << "abort" << false;
        QTest::newRow("edit refused, pasted") << "abort" << true;
        QTest::newRow("read-only field, typed") << "field" << false;
        QTest::newRow("no auto edit, pasted") << "noautoedit" << true;
    }
    void revertsAfterRefusedEdit()
    {
        QFETCH(QString, refusal);
        QFETCH(bool, paste);
        if (refusal == "readonly")
            m_ds->setReadOnly(true);
        else if (refusal == "abort")
            m_ds->beforeEdit = [](DataSet&) { throw SilentAbort(); };
        else if (refusal == "field")
            field("TITEL").setReadOnly(true);
        else
            m_source->setAutoEdit(false);
        auto* edit = place(new DBEdit, "TITEL");
        edit->setFocus();
        edit->setCursorPosition(edit->text().size());
        if (paste) {
            QGuiApplication::clipboard()->setText(QStringLiteral(" X"));
            edit->paste();
        } else {
            QTest::keyClicks(edit, " X");
        }
        QCOMPARE(edit->text(), QStringLiteral("Abenteuer"));
        QCOMPARE(m_ds->state(), DataSetState::Browse);
        QVERIFY(!edit->isModified());
        QVERIFY(m_errors.messages.isEmpty());
    }

    void readOnlyLookFollowsTheField()
    {
        auto* edit = place(new DBEdit, "TITEL");
        QVERIFY(!edit->QLineEdit::isReadOnly());
        edit->setReadOnly(true);
        QVERIFY(edit->QLineEdit::isReadOnly());
        edit->setReadOnly(false);
        m_ds->close();
        QVERIFY(edit->QLineEdit::isReadOnly()); // nothing to edit
        m_ds->setReadOnly(true);
        m_ds->open();
        QVERIFY(edit->QLineEdit::isReadOnly());
    }

    // A value that does not fit is reported, the focus comes back and the text stays for correcting.
    void errorOnLeavingTakesTheFocusBack()
    {
        auto* price = place(new DBEdit, "PREIS");
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, "zwei");
        other()->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_errors.messages.size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(price->hasFocus());
        QCOMPARE(price->text(), QStringLiteral("zwei"));
        QVERIFY(price->isModified());
        // The post fails the same way and keeps the record in edit.
        QVERIFY_THROWS_EXCEPTION(std::exception, m_ds->post());
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        QCOMPARE(field("PREIS").asFloat(), 2.5);
    }

    void escapeResets()
    {
        auto* edit = place(new DBEdit, "TITEL");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "Anders");
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(edit->text(), QStringLiteral("Abenteuer"));
        QVERIFY(!edit->isModified());
        m_ds->post();
        QCOMPARE(field("TITEL").asString(), QStringLiteral("Abenteuer"));
    }

    // A memo whose typed text was dropped shows the field again, also where the field's text did not change.
    void memoShowsTheFieldAgainAfterCancel_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rich text") << 1 << "Ein fettes Heft";
        QTest::newRow("empty memo") << 3 << "";
    }
    void memoShowsTheFieldAgainAfterCancel()
    {
        QFETCH(int, record);
        QFETCH(QString, shown);
        auto* memo = place(new DBRichEdit, "BEMERKUNG");
        m_ds->setRecNo(record);
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "xyz");
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        m_ds->cancel();
        QCOMPARE(memo->toPlainText(), shown);
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Escape);
        QCOMPARE(memo->toPlainText(), shown);
        // From one empty memo to the next, and back to text.
        m_ds->setRecNo(3);
        m_ds->next();
        QCOMPARE(memo->toPlainText(), QString());
        m_ds->first();
        QCOMPARE(memo->toPlainText(), QStringLiteral("Ein fettes Heft"));
    }

    // An edit's frame copied from the cache looks as the style draws it, in every state.
    void cachedFrameLooksLikeTheStyles_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("plain") << "plain";
        QTest::newRow("focus") << "focus";
        QTest::newRow("read-only look") << "readonly";
        QTest::newRow("disabled") << "disabled";
    }
    void cachedFrameLooksLikeTheStyles()
    {
        QFETCH(QString, state);
        auto grab = [&](bool cached) {
            auto* edit = new QLineEdit(QStringLiteral("Prinz Eisenherz"), m_form.get());
            if (cached)
                CachedFrameStyle::applyTo(edit);
            m_form->layout()->addWidget(edit);
            edit->setFixedSize(160, 24);
            if (state == "readonly") {
                QPalette palette = edit->palette();
                palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
                edit->setPalette(palette);
            }
            edit->setEnabled(state != "disabled");
            edit->show();
            if (state == "focus")
                edit->setFocus();
            QCoreApplication::processEvents();
            edit->grab(); // the first paint fills the cache
            const QImage image = edit->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            delete edit;
            return image;
        };
        const QImage styles = grab(false);
        const QImage cached = grab(true);
        QCOMPARE(cached.size(), styles.size());
        int worst = 0;
        for (int y = 0; y < styles.height(); ++y)
            for (int x = 0; x < styles.width(); ++x) {
                const QRgb a = styles.pixel(x, y), b = cached.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
    }

    void editLimitsTheLength()
    {
        auto* edit = place(new DBEdit, "COLOR");
        QCOMPARE(edit->maxLength(), 1);
        edit->setMaxChars(5);
        auto* title = place(new DBEdit, "TITEL");
        QCOMPARE(title->maxLength(), 20);
        title->setMaxChars(5);
        QCOMPARE(title->maxLength(), 5);
    }

    void checkBoxWritesItsValues()
    {
        auto* box = place(new DBCheckBox, "VORHANDEN");
        box->setValueChecked(QStringLiteral("J"));
        box->setValueUnchecked(QStringLiteral("N"));
        QVERIFY(!box->isChecked()); // "1" is not the checked value now
        box->click();
        QVERIFY(box->isChecked());
        QVERIFY(!box->fieldChecked()); // pending until written
        m_ds->post();
        QCOMPARE(field("VORHANDEN").asString(), QStringLiteral("J"));
        m_ds->setReadOnly(true);
        box->click();
        QVERIFY(box->isChecked()); // refused
    }

    void radioGroupWritesTheChosenValue()
    {
        auto* group = new DBRadioGroup;
        group->setItems({"Farbe", "Farbe + s/w", "s/w"}, {"1", "2", "3"});
        place(group, "COLOR");
        m_ds->setRecNo(3); // no value: no button
        QCOMPARE(group->itemIndex(), -1);
        group->button(2)->click();
        QCOMPARE(group->itemIndex(), 2);
        m_ds->post();
        QCOMPARE(field("COLOR").asString(), QStringLiteral("3"));
    }

    // The fixed list shows one text and stores the other.
    void fixedListStoresTheStoredText()
    {
        auto* combo = new DBComboBox;
        combo->setItems({"130% - 0", "  90% - 1-", "  10% - 4"}, {"130", "90", "10"});
        place(combo, "ZUSTAND");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down); // as the user chooses with the keyboard
        QCOMPARE(combo->currentText(), QStringLiteral("  90% - 1-"));
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        m_ds->post();
        QCOMPARE(field("ZUSTAND").asString(), QStringLiteral("90"));
        // A stored value that is in no item shows as it is.
        m_ds->edit();
        field("ZUSTAND").setAsString(QStringLiteral("55"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->value(), QStringLiteral("55"));
        QCOMPARE(combo->shownText(QStringLiteral("10")), QStringLiteral("  10% - 4"));
    }

    void dateEditCanBeEmpty()
    {
        auto* date = place(new DBDateEdit, "DATUM");
        date->lineEdit()->setFocus();
        date->lineEdit()->selectAll();
        QTest::keyClick(date->lineEdit(), Qt::Key_Delete);
        QCOMPARE(date->text(), QString());
        QVERIFY(!date->date().isValid());
        m_ds->post();
        QVERIFY(field("DATUM").isNull());

        QSignalSpy changed(date, &DBDateEdit::changed);
        QTest::keyClicks(date->lineEdit(), "24.12.2010");
        QCOMPARE(changed.count(), 10);
        m_ds->post();
        QCOMPARE(field("DATUM").asDateTime().date(), QDate(2010, 12, 24));

        // An earliest date refuses earlier ones.
        date->setMinimumDate(QDate(2011, 1, 1));
        m_ds->edit();
        date->setDate(QDate(2010, 6, 1));
        QVERIFY_THROWS_EXCEPTION(std::exception, m_ds->post());
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        m_ds->cancel();
    }

    // The drop-down hook may set the date before the calendar opens; the calendar shows it.
    void dateDropDownHookSetsTheDate()
    {
        auto* date = place(new DBDateEdit, "DATUM");
        m_ds->setRecNo(3);
        date->setYearListStart(1999);
        date->onDropDown = [this](DBDateEdit&) {
            if (m_ds->state() == DataSetState::Browse)
                m_ds->edit();
            field("DATUM").setAsDateTime(day(2004, 5, 6));
        };
        date->showCalendar();
        QVERIFY(date->isCalendarOpen());
        QCOMPARE(date->calendar()->selectedDate(), QDate(2004, 5, 6));
        QCOMPARE(date->text(), QStringLiteral("06.05.2004"));
        QCOMPARE(date->calendar()->minimumDate(), QDate(1999, 1, 1));
        date->hideCalendar();
        date->setDateFont(true, Qt::red);
        QVERIFY(date->isDateBold());
        QCOMPARE(date->dateColour(), QColor(Qt::red));
    }

    // While the owner filters the pick lists to one list, the combo offers just that list.
    void pickListComboFiltersToItsList()
    {
        auto lists = kittest::pickLists();
        DataSource listSource(lists.get());
        lists->open();
        auto* combo = new DBLookupComboBox;
        combo->setLookupSource(&listSource);
        combo->setKeyField(QStringLiteral("LOOKUPVALUE"));
        combo->setListFields(QStringLiteral("LOOKUPVALUE"));
        place(combo, "VERLAG");
        connect(combo->events(), &DataControlEvents::entered, this, [&] {
            lists->setFilter(QStringLiteral("LOOKUPID='9'"));
            lists->setFiltered(true);
        });
        connect(combo->events(), &DataControlEvents::exited, this, [&] { lists->setFiltered(false); });
        combo->setFocus();
        combo->reloadList();
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered.append(combo->itemText(i));
        QCOMPARE(offered, QStringList({"Carlsen", "Marvel", "Panini"}));
        QCOMPARE(combo->currentText(), QStringLiteral("Marvel"));
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->shownText(), QStringLiteral("Carlsen"));
        QCOMPARE(lists->fieldByName(QStringLiteral("LOOKUPVALUE")).asString(), QStringLiteral("Carlsen"));
        leave(combo);
        QCOMPARE(field("VERLAG").asString(), QStringLiteral("Carlsen"));
        combo->reloadList();
        QCOMPARE(combo->count(), 6);
    }

    void gridComboShowsColumnsOfItsList()
    {
        auto lookup = kittest::issues();
        DataSource lookupSource(lookup.get());
        lookup->open();
        auto* combo = new DBLookupGridCombo;
        combo->setLookupSource(&lookupSource);
        combo->setKeyField(QStringLiteral("TITEL"));
        combo->setListFields(QStringLiteral("TITEL;VERLAG;ID"));
        combo->setDisplayWidths({40, 30});
        place(combo, "TITEL");
        QSignalSpy drop(combo, &DBLookupComboBox::dropDown);
        QSignalSpy close(combo, &DBLookupComboBox::closeUp);
        combo->showPopup();
        QCOMPARE(drop.count(), 1);
        QCOMPARE(combo->model()->columnCount(), 3);
        QCOMPARE(combo->model()->index(1, 1).data().toString(), QStringLiteral("Panini"));
        QCOMPARE(combo->columnWidth(0), 40);
        QCOMPARE(combo->columnWidth(2), lookup->fieldByName(QStringLiteral("ID")).displayWidth());
        combo->hidePopup();
        QCOMPARE(close.count(), 1);
    }

    // The memo keeps RTF in its field: formatting survives a round through the control.
    void richEditWritesRtf()
    {
        auto* memo = place(new DBRichEdit, "BEMERKUNG");
        memo->setFocus();
        QTextCursor cursor = memo->textCursor();
        cursor.movePosition(QTextCursor::End);
        memo->setTextCursor(cursor);
        QTest::keyClicks(memo, " mit ");
        QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
        QApplication::sendEvent(memo, &umlaut);
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        m_ds->post();
        const QString stored = field("BEMERKUNG").asString();
        QVERIFY(stored.startsWith(QStringLiteral("{\\rtf")));
        QCOMPARE(rtf::RtfToPlainText(stored), QStringLiteral("Ein fettes Heft mit ä"));
        QTextDocument back;
        rtf::loadRichText(stored, back);
        QTextCursor bold(&back);
        bold.setPosition(6);
        QVERIFY(bold.charFormat().fontWeight() >= QFont::Bold);
        // An emptied memo clears the field.
        m_ds->edit();
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        m_ds->post();
        QVERIFY(field("BEMERKUNG").isNull());
        memo->setReadOnly(true);
        QVERIFY(memo->QTextEdit::isReadOnly());
    }

    void spellCheckerFindsGermanMistakes()
    {
        SpellChecker& checker = SpellChecker::instance();
        if (!checker.isAvailable())
            QSKIP("no German dictionary installed");
        QVERIFY(checker.isCorrect(QStringLiteral("Geschichte")));
        QTextDocument doc(QStringLiteral("Die Geschichte vom Fehlerr im Heft 12"));
        const auto hit = checker.nextMisspelling(doc, 0);
        QVERIFY(hit.has_value());
        QCOMPARE(hit->selectedText(), QStringLiteral("Fehlerr"));
        QVERIFY(checker.suggestions(QStringLiteral("Fehlerr")).contains(QStringLiteral("Fehler")));
        QVERIFY(!checker.nextMisspelling(doc, hit->selectionEnd()).has_value());
    }

    void gridShowsItsColumnSet()
    {
        field("VORHANDEN").setBoolean(true);
        field("TITEL").setDisplayLabel(QStringLiteral("Titel"));
        DBGrid grid;
        grid.setDataSource(m_source.get());
        grid.setColumns({"TITEL", "ID", "VORHANDEN"});
        QCOMPARE(grid.visibleColumnCount(), 3);
        QCOMPARE(grid.fieldAtVisual(0)->fieldName(), QStringLiteral("TITEL"));
        QCOMPARE(grid.fieldAtVisual(1)->fieldName(), QStringLiteral("ID"));
        const int title = grid.horizontalHeader()->logicalIndex(0);
        QCOMPARE(grid.model()->headerData(title, Qt::Horizontal).toString(), QStringLiteral("Titel"));
        const int check = grid.horizontalHeader()->logicalIndex(2);
        QCOMPARE(grid.model()->index(0, check).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        m_ds->next();
        QCOMPARE(grid.currentIndex().row(), 1);
    }

    void incrementalSearchShowsTheMatch()
    {
        IncrementalSearchEdit search;
        search.setDataSource(m_source.get());
        search.setSearchField(QStringLiteral("TITEL"));
        QList<bool> steps;
        search.onAfterSearch = [&](IncrementalSearchEdit&, bool found) { steps.append(found); };
        QTest::keyClicks(&search, "be");
        QCOMPARE(search.typedText(), QStringLiteral("be"));
        QVERIFY(search.isSearchPending()); // waits for the delay
        const bool found = search.performSearch();
        QCOMPARE(m_errors.messages, QStringList());
        QVERIFY(found);
        QCOMPARE(field("ID").asInteger(), 2);
        QCOMPARE(search.text(), QStringLiteral("bert und Ernie"));
        QCOMPARE(search.typedText(), QStringLiteral("be"));
        QTest::keyClicks(&search, "x");
        QVERIFY(!search.performSearch());
        QCOMPARE(steps, QList<bool>({true, false}));
        QCOMPARE(field("ID").asInteger(), 2);

        // The after-search callback may put its own text and abort; the custom search replaces the locate.
        QSignalSpy searched(&search, &IncrementalSearchEdit::searched);
        search.onAfterSearch = [](IncrementalSearchEdit& edit, bool) {
            edit.setText(QStringLiteral("eigener Text"));
            throw SilentAbort();
        };
        search.onCustomSearch = [](IncrementalSearchEdit&, DataSet& table, const QString& field, const QString& value,
                                   bool& performLookup) {
            performLookup = false;
            LocateOptions exactButAnyCase;
            exactButAnyCase.caseInsensitive = true;
            return table.locate(field, QVariant(value.toUpper()), exactButAnyCase);
        };
        search.setText(QStringLiteral("comic"));
        QVERIFY(search.performSearch());
        QCOMPARE(field("ID").asInteger(), 3);
        QCOMPARE(search.text(), QStringLiteral("eigener Text"));
        QCOMPARE(searched.count(), 0);
    }

    // The control grid repeats the edit for each row and marks the current one.
    void controlGridFollowsTheRecord()
    {
        DBCtrlGrid grid;
        grid.setRowCount(3);
        grid.setPanelSize(QSize(216, 22));
        grid.addField(QStringLiteral("TITEL"));
        grid.setDataSource(m_source.get());
        grid.show();
        QCOMPARE(grid.currentPanel(), 0);
        QCOMPARE(grid.panelText(0, "TITEL"), QStringLiteral("Abenteuer"));
        QCOMPARE(grid.panelText(1, "TITEL"), QStringLiteral("Bert und Ernie"));
        QCOMPARE(grid.panelText(2, "TITEL"), QStringLiteral("Comic"));
        m_ds->last();
        QCOMPARE(grid.currentPanel(), 2);
        QCOMPARE(grid.panelRow(0), 1);
        QCOMPARE(grid.panelText(2, "TITEL"), QStringLiteral("dora"));
        QCOMPARE(grid.edit(QStringLiteral("TITEL"))->parentWidget(), grid.panel(2));
        // A click on a panel makes its row current; the keys move on.
        QTest::mouseClick(grid.panel(0), Qt::LeftButton);
        QCOMPARE(field("ID").asInteger(), 2);
        QTest::keyClick(&grid, Qt::Key_Up);
        QCOMPARE(field("ID").asInteger(), 1);
        QCOMPARE(grid.panelRow(0), 0);
        // The current panel's edit edits the record.
        DBEdit* edit = grid.edit(QStringLiteral("TITEL"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "Neu");
        m_ds->post();
        QCOMPARE(field("TITEL").asString(), QStringLiteral("Neu"));
    }
};

QTEST_MAIN(TestDataControls)
#include "tst_DataControls.moc"
