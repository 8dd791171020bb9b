#pragma once

#include "platform/data/DataSource.h"
#include "platform/widgets/navigator/NavFunction.h"
#include "platform/widgets/navigator/NavigatorTexts.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QKeyEvent;
class QWidget;

namespace ui {

// The navigator engine of a window: it works on its master data source's
// dataset for every function (moves, group moves, editing, bookmarks, search,
// filter, index choice, the duplicate functions, the memo view, look-up and
// global edit), answers which functions it offers now, and handles the
// navigator keys of its key window before the controls see them.
//
// Each function runs through execute(): the before-handle hook may abandon
// it, errors go to the application's exception handling (the navigator
// handles no error itself beyond that), afterHandle() follows a function that
// ran. Insert, delete and duplicate record run the owner's hooks where set
// (the owner's warnings and record rules), else the navigator's own.
//
// One filter is kept per dataset: the dataset's filter text and switch, set
// through the navigator, which tells every change with filterChanged().
class Navigator : public QObject {
    Q_OBJECT

public:
    using BeforeHandle = std::function<void(NavFunction function, bool& abandon)>;
    using Hook = std::function<void(Navigator& navigator)>;
    enum class FilterState { None, Off, On };

    explicit Navigator(QObject* parent = nullptr);
    ~Navigator() override;

    data::DataSource* masterSource() const { return m_source; }
    void setMasterSource(data::DataSource* source);
    data::DataSet* dataSet() const;

    void setTexts(const NavigatorTexts& texts);
    const NavigatorTexts& texts() const { return m_texts; }
    // The hint of a function, with the group size in place of "%d".
    QString hint(NavFunction function) const;

    // Records a group move skips.
    int groupSize() const { return m_groupSize; }
    void setGroupSize(int records) { m_groupSize = std::max(records, 1); }

    // The window whose keys the navigator handles (nullptr: none).
    void setKeyWindow(QWidget* window);
    QWidget* keyWindow() const { return m_keyWindow; }
    // The incremental search edit that Ctrl+I focuses.
    void setIncrementalSearchWidget(QWidget* edit) { m_incrementalSearch = edit; }

    // Whether the navigator offers a function now.
    bool isEnabled(NavFunction function) const;
    // Runs a function; false when it was not offered, abandoned or failed.
    bool execute(NavFunction function);
    // An action per function: hint as tool tip, enabled as offered, triggering execute().
    QAction* action(NavFunction function);

    BeforeHandle beforeHandle;
    Hook insertHook;
    Hook deleteHook;
    Hook duplicateRecordHook;

    // The navigator's own parts of those functions, for hooks that add to them.
    void insertRecord();
    void deleteRecord();
    // Saves a pending change, inserts a record and copies into every writable
    // field of it that is still empty the value of the record it was made from.
    void duplicateRecord();
    // Gives the focused control's field the value it has in the record before.
    void duplicateField();

    // ---- Filter, one per dataset
    FilterState filterState(const data::DataSet* dataSet) const;
    FilterState filterState() const { return filterState(dataSet()); }
    // Sets a dataset's filter text and switches it on or off (an empty text switches it off).
    void setFilter(data::DataSet* dataSet, const QString& text, bool active);
    // Switches a dataset's filter on or off; nothing when it has none.
    void setFilterActive(data::DataSet* dataSet, bool active);
    // Switches a dataset's filter off, keeping another dataset on its record.
    void releaseFilter(data::DataSet* dataSet, data::DataSet* keepInPlace);
    // Opens the filter editor for the master dataset; true when it was confirmed.
    bool editFilter();
    // The number of records the master dataset holds under its filter; -1 when it cannot tell.
    int filteredRecordCount() const;
    // "340", or with a filtered count "12/340".
    static QString recordCountText(int count, int filtered = -1);

    // ---- Search
    // Looks for a value in a field from the first record (or from the record
    // after the current one); true when found. The last search is kept for search next.
    bool search(const QString& fieldName, const QString& value, bool caseInsensitive, bool partial);
    bool searchNext();

    // ---- Bookmarks, one per dataset
    bool hasBookmark(const data::DataSet* dataSet) const;

signals:
    void afterHandle(ui::NavFunction function);
    // The master source began or ended editing.
    void editingChanged(data::DataSource* source);
    // The master dataset moved to another record.
    void dataSetScrolled();
    void filterChanged(data::DataSet* dataSet);
    // The offered functions may have changed.
    void stateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void perform(NavFunction function);
    void updateActions();
    bool keyPressed(QObject* receiver, const QKeyEvent& event);
    void chooseIndex();
    void runSearchDialog();
    void globalEdit();
    void recordView();
    void focusedMemoView();
    void focusedLookup();

    QPointer<data::DataSource> m_source;
    QList<QMetaObject::Connection> m_sourceConnections;
    NavigatorTexts m_texts;
    int m_groupSize = 10;
    QPointer<QWidget> m_keyWindow;
    QPointer<QWidget> m_incrementalSearch;
    std::map<NavFunction, QAction*> m_actions;
    std::map<const data::DataSet*, data::Bookmark> m_bookmarks;
    struct LastSearch {
        QString field;
        QString value;
        bool caseInsensitive = true;
        bool partial = true;
    };
    std::optional<LastSearch> m_lastSearch;
};

} // namespace ui
