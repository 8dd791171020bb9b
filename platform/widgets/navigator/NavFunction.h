#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace data {
class DataSet;
}

namespace ui {

// The functions of the navigator, as its buttons, keys and callers name them.
enum class NavFunction {
    First,
    PriorGroup,
    Prior,
    Next,
    NextGroup,
    Last,
    Insert,
    Delete,
    Edit,
    Post,
    Cancel,
    Refresh,
    SetBookmark,
    GotoBookmark,
    RecordView,
    Search,
    SearchNext,
    IncrementalSearch,
    TableFilter,
    ActiveFilter,
    IndexChoice,
    MemoView,
    DuplicateField,
    DuplicateRecord,
    Lookup,
    GlobalEdit,
};

// Every function in the order above.
QList<NavFunction> allNavFunctions();
// The function's name for messages and logs ("First", "NextGroup").
QString navFunctionName(NavFunction function);

// The navigator's key map: the key of a function, an empty sequence for a
// function without one. F7 is not the navigator's: it belongs to the window's
// "Nächster" action.
QKeySequence navigatorKey(NavFunction function);

// Whether a dataset function may run now, from the dataset's state, its
// BOF and EOF marks and whether it can be modified. Functions that need more
// than the dataset (a bookmark, a filter, a focused memo) are judged by the
// navigator; here they only need an open dataset.
bool dataSetFunctionEnabled(NavFunction function, const data::DataSet* dataSet);

} // namespace ui
