#include "platform/widgets/navigator/NavFunction.h"

#include "platform/data/DataSet.h"

namespace ui {

QList<NavFunction> allNavFunctions()
{
    QList<NavFunction> out;
    for (int f = int(NavFunction::First); f <= int(NavFunction::GlobalEdit); ++f)
        out.append(NavFunction(f));
    return out;
}

QString navFunctionName(NavFunction function)
{
    switch (function) {
    case NavFunction::First: return QStringLiteral("First");
    case NavFunction::PriorGroup: return QStringLiteral("PriorGroup");
    case NavFunction::Prior: return QStringLiteral("Prior");
    case NavFunction::Next: return QStringLiteral("Next");
    case NavFunction::NextGroup: return QStringLiteral("NextGroup");
    case NavFunction::Last: return QStringLiteral("Last");
    case NavFunction::Insert: return QStringLiteral("Insert");
    case NavFunction::Delete: return QStringLiteral("Delete");
    case NavFunction::Edit: return QStringLiteral("Edit");
    case NavFunction::Post: return QStringLiteral("Post");
    case NavFunction::Cancel: return QStringLiteral("Cancel");
    case NavFunction::Refresh: return QStringLiteral("Refresh");
    case NavFunction::SetBookmark: return QStringLiteral("SetBookmark");
    case NavFunction::GotoBookmark: return QStringLiteral("GotoBookmark");
    case NavFunction::RecordView: return QStringLiteral("RecordView");
    case NavFunction::Search: return QStringLiteral("Search");
    case NavFunction::SearchNext: return QStringLiteral("SearchNext");
    case NavFunction::IncrementalSearch: return QStringLiteral("IncrementalSearch");
    case NavFunction::TableFilter: return QStringLiteral("TableFilter");
    case NavFunction::ActiveFilter: return QStringLiteral("ActiveFilter");
    case NavFunction::IndexChoice: return QStringLiteral("IndexChoice");
    case NavFunction::MemoView: return QStringLiteral("MemoView");
    case NavFunction::DuplicateField: return QStringLiteral("DuplicateField");
    case NavFunction::DuplicateRecord: return QStringLiteral("DuplicateRecord");
    case NavFunction::Lookup: return QStringLiteral("Lookup");
    case NavFunction::GlobalEdit: return QStringLiteral("GlobalEdit");
    }
    return QString();
}

QKeySequence navigatorKey(NavFunction function)
{
    switch (function) {
    case NavFunction::Search: return QKeySequence(Qt::CTRL | Qt::Key_S);
    case NavFunction::IncrementalSearch: return QKeySequence(Qt::CTRL | Qt::Key_I);
    case NavFunction::SearchNext: return QKeySequence(Qt::Key_F3);
    case NavFunction::SetBookmark: return QKeySequence(Qt::CTRL | Qt::Key_K);
    case NavFunction::GotoBookmark: return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case NavFunction::TableFilter: return QKeySequence(Qt::CTRL | Qt::Key_F);
    case NavFunction::IndexChoice: return QKeySequence(Qt::Key_F4);
    case NavFunction::First: return QKeySequence(Qt::CTRL | Qt::Key_PageUp);
    case NavFunction::PriorGroup: return QKeySequence(Qt::SHIFT | Qt::Key_PageUp);
    case NavFunction::Prior: return QKeySequence(Qt::Key_PageUp);
    case NavFunction::Next: return QKeySequence(Qt::Key_PageDown);
    case NavFunction::NextGroup: return QKeySequence(Qt::SHIFT | Qt::Key_PageDown);
    case NavFunction::Last: return QKeySequence(Qt::CTRL | Qt::Key_PageDown);
    case NavFunction::Insert: return QKeySequence(Qt::Key_Insert);
    case NavFunction::Delete: return QKeySequence(Qt::CTRL | Qt::Key_Delete);
    case NavFunction::Cancel: return QKeySequence(Qt::CTRL | Qt::Key_Backspace);
    case NavFunction::MemoView: return QKeySequence(Qt::Key_F2);
    case NavFunction::DuplicateField: return QKeySequence(Qt::CTRL | Qt::Key_D);
    case NavFunction::DuplicateRecord: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
    case NavFunction::Lookup: return QKeySequence(Qt::CTRL | Qt::Key_Space);
    case NavFunction::GlobalEdit: return QKeySequence(Qt::Key_F9);
    default: return QKeySequence();
    }
}

bool dataSetFunctionEnabled(NavFunction function, const data::DataSet* ds)
{
    if (!ds || !ds->isActive())
        return false;
    const bool editing = ds->isEditing();
    const bool empty = ds->bof() && ds->eof() && !editing;
    const bool canModify = ds->canModify();
    switch (function) {
    case NavFunction::First:
    case NavFunction::PriorGroup:
    case NavFunction::Prior: return !ds->bof();
    case NavFunction::Next:
    case NavFunction::NextGroup:
    case NavFunction::Last: return !ds->eof();
    case NavFunction::Insert: return canModify;
    case NavFunction::Delete: return canModify && !empty;
    case NavFunction::Edit: return canModify && !editing && !empty;
    case NavFunction::Post:
    case NavFunction::Cancel: return editing;
    case NavFunction::Refresh: return !editing;
    case NavFunction::SetBookmark:
    case NavFunction::RecordView:
    case NavFunction::Search:
    case NavFunction::SearchNext: return !empty && ds->state() != data::DataSetState::Insert;
    case NavFunction::DuplicateRecord: return canModify && !empty;
    case NavFunction::DuplicateField: return canModify && editing;
    case NavFunction::GlobalEdit: return canModify && !empty && !editing;
    case NavFunction::IndexChoice: return !editing;
    case NavFunction::GotoBookmark:
    case NavFunction::IncrementalSearch:
    case NavFunction::TableFilter:
    case NavFunction::ActiveFilter:
    case NavFunction::MemoView:
    case NavFunction::Lookup: return true;
    }
    return false;
}

} // namespace ui
