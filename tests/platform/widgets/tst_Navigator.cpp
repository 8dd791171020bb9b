#include "KitFixtures.h"

#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/navigator/ActionList.h"
#include "platform/widgets/navigator/DataSetAction.h"
#include "platform/widgets/navigator/FilterEditor.h"
#include "platform/widgets/navigator/Navigator.h"
#include "tests/support/RecordingExceptionHandler.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace data;
using namespace ui;
using F = NavFunction;

Q_DECLARE_METATYPE(ui::NavFunction)

// The navigator over the issues of a memory dataset, in a window whose keys it handles.
class TestNavigator : public QObject {
    Q_OBJECT

    std::unique_ptr<MemDataSet> m_ds;
    std::unique_ptr<DataSource> m_source;
    std::unique_ptr<Navigator> m_nav;
    ui::ApplicationObject m_app{QStringLiteral("Test")};
    testsupport::RecordingExceptionHandler m_errors;

    int id() { return m_ds->fieldByName(QStringLiteral("ID")).asInteger(); }

private slots:
    void initTestCase() { m_app.installExceptionHandler(&m_errors); }
    void init()
    {
        m_ds = kittest::issues();
        m_source = std::make_unique<DataSource>(m_ds.get());
        m_ds->open();
        m_nav = std::make_unique<Navigator>();
        m_nav->setMasterSource(m_source.get());
        m_nav->setGroupSize(2);
        m_errors.messages.clear();
    }
    void cleanup()
    {
        m_nav.reset();
        m_source.reset();
        m_ds.reset();
    }

    // Which functions the navigator offers, per state of its dataset.
    void enableRules_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("offered");
        const QString moves = "First PriorGroup Prior Next NextGroup Last ";
        QTest::newRow("closed") << "closed" << "";
        QTest::newRow("first record") << "first"
                                      << "Next NextGroup Last Insert Delete Edit Refresh SetBookmark RecordView Search "
                                         "TableFilter MemoView DuplicateRecord Lookup GlobalEdit";
        QTest::newRow("middle") << "middle"
                                << moves
                                       + "Insert Delete Edit Refresh SetBookmark RecordView Search TableFilter MemoView "
                                         "DuplicateRecord Lookup GlobalEdit";
        QTest::newRow("last record") << "last"
                                     << "First PriorGroup Prior Insert Delete Edit Refresh SetBookmark RecordView Search "
                                        "TableFilter MemoView DuplicateRecord Lookup GlobalEdit";
        QTest::newRow("editing") << "edit"
                                 << "Next NextGroup Last Insert Delete Post Cancel SetBookmark RecordView Search "
                                    "TableFilter MemoView DuplicateField DuplicateRecord Lookup";
        // Moves stay offered while inserting: they post or cancel the new record first.
        QTest::newRow("inserting") << "insert" << moves + "Insert Delete Post Cancel TableFilter MemoView "
                                                          "DuplicateField DuplicateRecord Lookup";
        QTest::newRow("read-only") << "readonly"
                                   << "Next NextGroup Last Refresh SetBookmark RecordView Search TableFilter MemoView Lookup";
        QTest::newRow("empty") << "empty" << "Insert Refresh TableFilter MemoView Lookup";
        QTest::newRow("bookmark and filter") << "marked"
                                             << moves
                                                    + "Insert Delete Edit Refresh SetBookmark GotoBookmark RecordView "
                                                      "Search SearchNext TableFilter ActiveFilter MemoView "
                                                      "DuplicateRecord Lookup GlobalEdit";
    }
    void enableRules()
    {
        QFETCH(QString, state);
        QFETCH(QString, offered);
        if (state == "closed")
            m_ds->close();
        else if (state == "middle")
            m_ds->next();
        else if (state == "last")
            m_ds->last();
        else if (state == "edit")
            m_ds->edit();
        else if (state == "insert")
            m_ds->insert();
        else if (state == "readonly") {
            m_ds->close();
            m_ds->setReadOnly(true);
            m_ds->open();
        } else if (state == "empty") {
            m_ds->close();
            m_ds->setRows({});
            m_ds->open();
        } else if (state == "marked") {
            m_ds->next();
            QVERIFY(m_nav->execute(F::SetBookmark));
            QVERIFY(m_nav->search(QStringLiteral("TITEL"), QStringLiteral("C"), true, true));
            m_nav->setFilter(m_ds.get(), QStringLiteral("ID > 1"), false);
        }
        QStringList actual;
        for (NavFunction f : allNavFunctions())
            if (m_nav->isEnabled(f))
                actual.append(navFunctionName(f));
        QCOMPARE(actual.join(' '), offered.trimmed());
    }

    // The key map of the window, and keys a window's user presses.
    void keyMap()
    {
        QCOMPARE(navigatorKey(F::Search), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(navigatorKey(F::SearchNext), QKeySequence(QStringLiteral("F3")));
        QCOMPARE(navigatorKey(F::IncrementalSearch), QKeySequence(QStringLiteral("Ctrl+I")));
        QCOMPARE(navigatorKey(F::SetBookmark), QKeySequence(QStringLiteral("Ctrl+K")));
        QCOMPARE(navigatorKey(F::GotoBookmark), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(navigatorKey(F::TableFilter), QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(navigatorKey(F::IndexChoice), QKeySequence(QStringLiteral("F4")));
        QCOMPARE(navigatorKey(F::First), QKeySequence(QStringLiteral("Ctrl+PgUp")));
        QCOMPARE(navigatorKey(F::PriorGroup), QKeySequence(QStringLiteral("Shift+PgUp")));
        QCOMPARE(navigatorKey(F::Prior), QKeySequence(QStringLiteral("PgUp")));
        QCOMPARE(navigatorKey(F::Next), QKeySequence(QStringLiteral("PgDown")));
        QCOMPARE(navigatorKey(F::NextGroup), QKeySequence(QStringLiteral("Shift+PgDown")));
        QCOMPARE(navigatorKey(F::Last), QKeySequence(QStringLiteral("Ctrl+PgDown")));
        QCOMPARE(navigatorKey(F::Insert), QKeySequence(QStringLiteral("Ins")));
        QCOMPARE(navigatorKey(F::Delete), QKeySequence(QStringLiteral("Ctrl+Del")));
        QCOMPARE(navigatorKey(F::Cancel), QKeySequence(QStringLiteral("Ctrl+Backspace")));
        QCOMPARE(navigatorKey(F::MemoView), QKeySequence(QStringLiteral("F2")));
        QCOMPARE(navigatorKey(F::DuplicateField), QKeySequence(QStringLiteral("Ctrl+D")));
        QCOMPARE(navigatorKey(F::DuplicateRecord), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
        QCOMPARE(navigatorKey(F::Lookup), QKeySequence(QStringLiteral("Ctrl+Space")));
        QCOMPARE(navigatorKey(F::GlobalEdit), QKeySequence(QStringLiteral("F9")));
        for (NavFunction f : allNavFunctions())
            QVERIFY2(navigatorKey(f) != QKeySequence(Qt::Key_F7), qPrintable(navFunctionName(f)));

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new DBEdit(m_source.get(), QStringLiteral("TITEL"), &window);
        layout->addWidget(edit);
        QVERIFY(kittest::showActive(window));
        m_nav->setKeyWindow(&window);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_PageDown); // before the edit sees it
        QCOMPARE(id(), 2);
        QTest::keyClick(edit, Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(id(), 4);
        QTest::keyClick(edit, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(id(), 1);
        QTest::keyClick(edit, Qt::Key_Insert);
        QCOMPARE(m_ds->state(), DataSetState::Insert);
        QTest::keyClick(edit, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(m_ds->state(), DataSetState::Browse);
        QCOMPARE(edit->text(), QStringLiteral("Abenteuer"));
        // Ctrl+D in an inserted record copies the field of the record before.
        m_ds->next();
        QTest::keyClick(edit, Qt::Key_Insert);
        QTest::keyClick(edit, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_ds->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Abenteuer"));
        QCOMPARE(edit->text(), QStringLiteral("Abenteuer"));
        m_ds->cancel();
        QCOMPARE(id(), 2);
        m_nav->setKeyWindow(nullptr);
        QTest::keyClick(edit, Qt::Key_PageDown);
        QCOMPARE(id(), 2); // no longer the navigator's window
    }

    // Hooks the owner sets replace delete and duplicate; before-handle may abandon; after-handle follows.
    void hooksAndEvents()
    {
        QSignalSpy after(m_nav.get(), &Navigator::afterHandle);
        QSignalSpy scrolled(m_nav.get(), &Navigator::dataSetScrolled);
        QSignalSpy editing(m_nav.get(), &Navigator::editingChanged);
        int deletes = 0;
        m_nav->deleteHook = [&](Navigator&) { ++deletes; };
        QVERIFY(m_nav->execute(F::Delete));
        QCOMPARE(deletes, 1);
        QCOMPARE(m_ds->recordCount(), 4);
        m_nav->beforeHandle = [](NavFunction f, bool& abandon) { abandon = f == F::NextGroup; };
        QVERIFY(!m_nav->execute(F::NextGroup));
        QCOMPARE(id(), 1);
        QVERIFY(m_nav->execute(F::Next));
        QCOMPARE(scrolled.count(), 1);
        QCOMPARE(after.count(), 2);
        QCOMPARE(after.last().at(0).value<NavFunction>(), F::Next);
        QVERIFY(m_nav->execute(F::Edit));
        QCOMPARE(editing.count(), 1);
        QVERIFY(m_nav->execute(F::Cancel));
        QCOMPARE(editing.count(), 2);

        // The default delete asks the owner's question first.
        m_nav->deleteHook = nullptr;
        NavigatorTexts texts;
        texts.deleteConfirmation = QStringLiteral("Datensatz löschen?");
        texts.hints[F::NextGroup] = QStringLiteral("%d Datensätze vorwärts");
        m_nav->setTexts(texts);
        QCOMPARE(m_nav->hint(F::NextGroup), QStringLiteral("2 Datensätze vorwärts"));
        QCOMPARE(m_nav->action(F::NextGroup)->toolTip(), QStringLiteral("2 Datensätze vorwärts"));
        {
            MessageScript script;
            script.answer(MessageButton::No);
            QVERIFY(!m_nav->execute(F::Delete));
            QCOMPARE(script.texts(), QStringList{QStringLiteral("Datensatz löschen?")});
        }
        QCOMPARE(m_ds->recordCount(), 4);
        {
            MessageScript script;
            script.answer(MessageButton::Yes);
            QVERIFY(m_nav->execute(F::Delete));
        }
        QCOMPARE(m_ds->recordCount(), 3);
        QVERIFY(m_errors.messages.isEmpty());

        // An error of a function is reported, not raised.
        m_ds->edit();
        m_ds->fieldByName(QStringLiteral("ID")).clear();
        QVERIFY(!m_nav->execute(F::Post));
        QCOMPARE(m_errors.messages.size(), 1);
    }

    void duplicateRecordCopiesEmptyFields()
    {
        m_ds->onNewRecord = [](DataSet& ds) { ds.fieldByName(QStringLiteral("ID")).setAsInteger(99); };
        m_ds->next();
        QVERIFY(m_nav->execute(F::DuplicateRecord));
        QCOMPARE(m_ds->state(), DataSetState::Insert);
        QCOMPARE(id(), 99); // the new record's own value stays
        QCOMPARE(m_ds->fieldByName(QStringLiteral("TITEL")).asString(), QStringLiteral("Bert und Ernie"));
        QCOMPARE(m_ds->fieldByName(QStringLiteral("PREIS")).asFloat(), 10.0);
        m_ds->post();
        QCOMPARE(m_ds->recordCount(), 5);
    }

    // A filter typed in the editor filters the dataset, and the count follows.
    void filterEditorFiltersAndCountFollows()
    {
        QSignalSpy changed(m_nav.get(), &Navigator::filterChanged);
        QCOMPARE(m_nav->filterState(), Navigator::FilterState::None);
        FilterEditor editor(*m_nav, *m_ds);
        editor.conditionEdit()->setPlainText(QStringLiteral("VERLAG = 'Marvel'"));
        editor.addCondition(QStringLiteral("PREIS"), QStringLiteral(">"), QStringLiteral("2"));
        QCOMPARE(editor.conditionEdit()->toPlainText(), QStringLiteral("(VERLAG = 'Marvel') AND PREIS > 2"));
        QVERIFY(editor.activeBox()->isChecked());
        QVERIFY(editor.apply());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_nav->filterState(), Navigator::FilterState::On);
        QCOMPARE(m_nav->filteredRecordCount(), 1);
        QCOMPARE(editor.countText(), QStringLiteral("Datensätze: 1"));
        QCOMPARE(Navigator::recordCountText(340, m_nav->filteredRecordCount()), QStringLiteral("1/340"));
        QCOMPARE(Navigator::recordCountText(340), QStringLiteral("340"));

        // On and off through the navigator.
        QVERIFY(m_nav->execute(F::ActiveFilter));
        QCOMPARE(m_nav->filterState(), Navigator::FilterState::Off);
        QCOMPARE(m_nav->filteredRecordCount(), 4);
        QVERIFY(m_nav->execute(F::ActiveFilter));
        QCOMPARE(m_nav->filteredRecordCount(), 1);
        QCOMPARE(changed.count(), 3);

        // A condition that does not read is reported and the filter stays as it was.
        editor.conditionEdit()->setPlainText(QStringLiteral("NICHTDA = 1"));
        QVERIFY(!editor.apply());
        QCOMPARE(m_errors.messages.size(), 1);
        QCOMPARE(m_ds->filter(), QStringLiteral("(VERLAG = 'Marvel') AND PREIS > 2"));
        QCOMPARE(m_nav->filteredRecordCount(), 1);

        // Releasing the filter keeps another dataset on its record.
        auto other = kittest::issues();
        other->open();
        other->last();
        m_nav->releaseFilter(m_ds.get(), other.get());
        QCOMPARE(m_nav->filterState(), Navigator::FilterState::Off);
        QCOMPARE(other->fieldByName(QStringLiteral("ID")).asInteger(), 4);
    }

    void bookmarksAndSearch()
    {
        m_ds->last();
        QVERIFY(m_nav->execute(F::SetBookmark));
        m_ds->first();
        QVERIFY(m_nav->execute(F::GotoBookmark));
        QCOMPARE(id(), 4);

        NavigatorTexts texts;
        texts.locateNoMatches = QStringLiteral("Keine Übereinstimmung gefunden");
        texts.locateNoMoreMatches = QStringLiteral("Keine weiteren Übereinstimmungen gefunden");
        m_nav->setTexts(texts);
        MessageScript script;
        QVERIFY(m_nav->search(QStringLiteral("VERLAG"), QStringLiteral("mar"), true, true));
        QCOMPARE(id(), 1);
        QVERIFY(m_nav->execute(F::SearchNext));
        QCOMPARE(id(), 4);
        QVERIFY(!m_nav->searchNext());
        QCOMPARE(id(), 4); // stays where the last match was
        QVERIFY(!m_nav->search(QStringLiteral("VERLAG"), QStringLiteral("Dargaud"), true, true));
        QCOMPARE(script.texts(), QStringList({texts.locateNoMoreMatches, texts.locateNoMatches}));
    }

    // Dataset actions by the standard rules, with overrides, in an action list with shortcuts.
    void dataSetActions()
    {
        ActionList list;
        DataSetAction* next = list.addDataSetAction(QStringLiteral("DataSetNext1"), DataSetAction::Kind::Next,
                                                    QKeySequence(Qt::Key_F7));
        DataSetAction* prior = list.addDataSetAction(QStringLiteral("DataSetPrior1"), DataSetAction::Kind::Prior,
                                                     QKeySequence(Qt::Key_F6));
        DataSetAction* post = list.addDataSetAction(QStringLiteral("DataSetPost1"), DataSetAction::Kind::Post);
        DataSetAction* cancel = list.addDataSetAction(QStringLiteral("DataSetCancel1"), DataSetAction::Kind::Cancel);
        QCOMPARE(next->toolTip(), QStringLiteral("Nächster"));
        QCOMPARE(cancel->toolTip(), QStringLiteral("Abbrechen"));
        QVERIFY(!next->isEnabled()); // no data source yet
        list.setDataSource(m_source.get());
        QVERIFY(next->isEnabled());
        QVERIFY(!prior->isEnabled());
        QVERIFY(!post->isEnabled());
        m_ds->edit();
        QVERIFY(post->isEnabled());
        QVERIFY(cancel->isEnabled());
        int cancels = 0;
        cancel->onExecute = [&](DataSetAction& a) {
            ++cancels;
            a.executeStandard();
        };
        cancel->trigger();
        QCOMPARE(cancels, 1);
        QCOMPARE(m_ds->state(), DataSetState::Browse);
        prior->onUpdate = [this](DataSetAction& a) { a.setEnabled(m_nav->isEnabled(F::PriorGroup)); };
        m_ds->next();
        QVERIFY(prior->isEnabled());

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new DBEdit(m_source.get(), QStringLiteral("TITEL"), &window);
        layout->addWidget(edit);
        list.attachTo(&window);
        QVERIFY(kittest::showActive(window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F7);
        QCOMPARE(id(), 3);
        QTest::keyClick(edit, Qt::Key_F6);
        QCOMPARE(id(), 2);
        QCOMPARE(list.action(QStringLiteral("DataSetNext1")), next);
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_Navigator.moc"
