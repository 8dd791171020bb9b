#include "platform/widgets/navigator/Navigator.h"

#include "platform/data/Table.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"
#include "platform/widgets/dbcontrols/DBRichEdit.h"
#include "platform/widgets/dbcontrols/DataControl.h"
#include "platform/widgets/navigator/FilterEditor.h"
#include "platform/widgets/navigator/NavigatorDialogs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QWidget>

namespace ui {

namespace {

// The data-aware control that holds the focus (or one of whose parts does).
template <typename Control> Control* focusedControl()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(w))
            return control;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Keeps the dataset's controls quiet while a function walks its records.
class ControlsDisabled {
public:
    explicit ControlsDisabled(data::DataSet& ds) : m_ds(ds) { m_ds.disableControls(); }
    ~ControlsDisabled() { m_ds.enableControls(); }

private:
    data::DataSet& m_ds;
};

} // namespace

Navigator::Navigator(QObject* parent) : QObject(parent)
{
}

Navigator::~Navigator()
{
    if (m_keyWindow)
        qApp->removeEventFilter(this);
}

void Navigator::setMasterSource(data::DataSource* source)
{
    if (source == m_source)
        return;
    for (const auto& c : m_sourceConnections)
        disconnect(c);
    m_sourceConnections.clear();
    m_source = source;
    if (source) {
        m_sourceConnections.append(connect(source, &data::DataSource::stateChanged, this, &Navigator::updateActions));
        m_sourceConnections.append(connect(source, &data::DataSource::dataChanged, this, &Navigator::updateActions));
        m_sourceConnections.append(connect(source, &data::DataSource::editingChanged, this,
                                           [this, source] { emit editingChanged(source); }));
        m_sourceConnections.append(connect(source, &data::DataSource::scrolled, this, [this] {
            updateActions();
            emit dataSetScrolled();
        }));
    }
    updateActions();
}

data::DataSet* Navigator::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void Navigator::setTexts(const NavigatorTexts& texts)
{
    m_texts = texts;
    for (auto& [function, action] : m_actions)
        action->setToolTip(hint(function));
}

QString Navigator::hint(NavFunction function) const
{
    QString text = m_texts.hint(function);
    text.replace(QStringLiteral("%d"), QString::number(m_groupSize));
    return text;
}

void Navigator::setKeyWindow(QWidget* window)
{
    if (m_keyWindow)
        qApp->removeEventFilter(this);
    m_keyWindow = window;
    if (window)
        qApp->installEventFilter(this);
}

bool Navigator::isEnabled(NavFunction function) const
{
    const data::DataSet* ds = dataSet();
    if (!dataSetFunctionEnabled(function, ds))
        return false;
    switch (function) {
    case NavFunction::GotoBookmark: return hasBookmark(ds);
    case NavFunction::SearchNext: return m_lastSearch.has_value();
    case NavFunction::ActiveFilter: return filterState(ds) != FilterState::None;
    case NavFunction::IncrementalSearch: return m_incrementalSearch != nullptr;
    case NavFunction::IndexChoice: {
        const auto* table = dynamic_cast<const data::Table*>(ds);
        try {
            return table && !table->indexDefs().isEmpty();
        } catch (...) {
            return false;
        }
    }
    default: return true;
    }
}

bool Navigator::execute(NavFunction function)
{
    if (!isEnabled(function))
        return false;
    try {
        bool abandon = false;
        if (beforeHandle)
            beforeHandle(function, abandon);
        if (abandon)
            return false;
        perform(function);
        emit afterHandle(function);
    } catch (...) {
        reportException();
        updateActions();
        return false;
    }
    updateActions();
    return true;
}

void Navigator::perform(NavFunction function)
{
    data::DataSet& ds = *dataSet();
    switch (function) {
    case NavFunction::First: ds.first(); break;
    case NavFunction::PriorGroup: ds.moveBy(-m_groupSize); break;
    case NavFunction::Prior: ds.prior(); break;
    case NavFunction::Next: ds.next(); break;
    case NavFunction::NextGroup: ds.moveBy(m_groupSize); break;
    case NavFunction::Last: ds.last(); break;
    case NavFunction::Insert: insertHook ? insertHook(*this) : insertRecord(); break;
    case NavFunction::Delete: deleteHook ? deleteHook(*this) : deleteRecord(); break;
    case NavFunction::Edit: ds.edit(); break;
    case NavFunction::Post: ds.post(); break;
    case NavFunction::Cancel: ds.cancel(); break;
    case NavFunction::Refresh: ds.refresh(); break;
    case NavFunction::SetBookmark: m_bookmarks[&ds] = ds.bookmark(); break;
    case NavFunction::GotoBookmark: ds.gotoBookmark(m_bookmarks[&ds]); break;
    case NavFunction::RecordView: recordView(); break;
    case NavFunction::Search: runSearchDialog(); break;
    case NavFunction::SearchNext: searchNext(); break;
    case NavFunction::IncrementalSearch:
        m_incrementalSearch->setFocus(Qt::ShortcutFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_incrementalSearch))
            edit->selectAll();
        break;
    case NavFunction::TableFilter: editFilter(); break;
    case NavFunction::ActiveFilter: setFilterActive(&ds, !ds.isFiltered()); break;
    case NavFunction::IndexChoice: chooseIndex(); break;
    case NavFunction::MemoView: focusedMemoView(); break;
    case NavFunction::DuplicateField: duplicateField(); break;
    case NavFunction::DuplicateRecord: duplicateRecordHook ? duplicateRecordHook(*this) : duplicateRecord(); break;
    case NavFunction::Lookup: focusedLookup(); break;
    case NavFunction::GlobalEdit: globalEdit(); break;
    }
}

QAction* Navigator::action(NavFunction function)
{
    auto it = m_actions.find(function);
    if (it != m_actions.end())
        return it->second;
    auto* a = new QAction(this);
    a->setObjectName(QStringLiteral("nav") + navFunctionName(function));
    a->setToolTip(hint(function));
    if (function == NavFunction::ActiveFilter)
        a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, function] { execute(function); });
    m_actions[function] = a;
    updateActions();
    return a;
}

void Navigator::updateActions()
{
    for (auto& [function, a] : m_actions) {
        a->setEnabled(isEnabled(function));
        if (function == NavFunction::ActiveFilter)
            a->setChecked(filterState() == FilterState::On);
    }
    emit stateChanged();
}

// ---------------------------------------------------------------- editing

void Navigator::insertRecord()
{
    dataSet()->insert();
}

void Navigator::deleteRecord()
{
    if (!m_texts.deleteConfirmation.isEmpty() && !MessageService::confirm(m_texts.deleteConfirmation))
        throw SilentAbort();
    dataSet()->deleteRecord();
}

void Navigator::duplicateRecord()
{
    data::DataSet& ds = *dataSet();
    if (ds.isEditing())
        ds.post();
    std::vector<QVariant> values;
    values.reserve(size_t(ds.fieldCount()));
    for (int i = 0; i < ds.fieldCount(); ++i)
        values.push_back(ds.fieldAt(i).value());
    ds.insert();
    for (int i = 0; i < ds.fieldCount(); ++i) {
        data::Field& f = ds.fieldAt(i);
        if (!f.isReadOnly() && f.isNull() && values[size_t(i)].isValid())
            f.setAsVariant(values[size_t(i)]);
    }
}

void Navigator::duplicateField()
{
    data::DataSet& ds = *dataSet();
    DataControl* control = focusedControl<DataControl>();
    data::Field* f = control ? control->field() : nullptr;
    if (!f || f->dataSet() != &ds || f->isReadOnly())
        return;
    const int row = ds.state() == data::DataSetState::Insert ? ds.insertIndex() : ds.currentIndex();
    if (row <= 0)
        return;
    // The row before the record being inserted stands right above it.
    f->setAsVariant(ds.recordValue(row - 1, f->index()));
}

// ---------------------------------------------------------------- filter

Navigator::FilterState Navigator::filterState(const data::DataSet* ds) const
{
    if (!ds || ds->filter().trimmed().isEmpty())
        return FilterState::None;
    return ds->isFiltered() ? FilterState::On : FilterState::Off;
}

void Navigator::setFilter(data::DataSet* ds, const QString& text, bool active)
{
    if (!ds)
        return;
    const QString trimmed = text.trimmed();
    if (trimmed == ds->filter() && ds->isFiltered() == (active && !trimmed.isEmpty()))
        return;
    const QString oldText = ds->filter();
    const bool oldActive = ds->isFiltered();
    try {
        ds->setFiltered(false);
        ds->setFilter(trimmed);
        ds->setFiltered(active && !trimmed.isEmpty());
    } catch (...) {
        // A condition that does not read leaves the filter as it was.
        try {
            ds->setFilter(oldText);
            ds->setFiltered(oldActive);
        } catch (...) {
        }
        updateActions();
        throw;
    }
    updateActions();
    emit filterChanged(ds);
}

void Navigator::setFilterActive(data::DataSet* ds, bool active)
{
    if (filterState(ds) == FilterState::None || ds->isFiltered() == active)
        return;
    ds->setFiltered(active);
    updateActions();
    emit filterChanged(ds);
}

void Navigator::releaseFilter(data::DataSet* ds, data::DataSet* keepInPlace)
{
    if (filterState(ds) != FilterState::On)
        return;
    const bool keep = keepInPlace && keepInPlace->isActive() && !keepInPlace->isEmpty();
    const data::Bookmark mark = keep ? keepInPlace->bookmark() : data::Bookmark();
    setFilterActive(ds, false);
    if (keep && keepInPlace->bookmarkValid(mark))
        keepInPlace->gotoBookmark(mark);
}

bool Navigator::editFilter()
{
    data::DataSet* ds = dataSet();
    if (!ds)
        return false;
    FilterEditor editor(*this, *ds, m_keyWindow ? m_keyWindow->window() : nullptr);
    return editor.exec() == QDialog::Accepted;
}

int Navigator::filteredRecordCount() const
{
    data::DataSet* ds = dataSet();
    if (!ds || !ds->isActive())
        return -1;
    try {
        return ds->recordCount();
    } catch (...) {
        return -1;
    }
}

QString Navigator::recordCountText(int count, int filtered)
{
    return filtered < 0 ? QString::number(count) : QStringLiteral("%1/%2").arg(filtered).arg(count);
}

// ---------------------------------------------------------------- search and bookmarks

bool Navigator::hasBookmark(const data::DataSet* ds) const
{
    const auto it = m_bookmarks.find(ds);
    return it != m_bookmarks.end() && it->second.isValid();
}

bool Navigator::search(const QString& fieldName, const QString& value, bool caseInsensitive, bool partial)
{
    data::DataSet& ds = *dataSet();
    m_lastSearch = LastSearch{fieldName, value, caseInsensitive, partial};
    data::LocateOptions options;
    options.caseInsensitive = caseInsensitive;
    options.partialKey = partial;
    const bool found = ds.locate(fieldName, QVariant(value), options);
    if (!found && !m_texts.locateNoMatches.isEmpty())
        MessageService::information(m_texts.locateNoMatches);
    updateActions();
    return found;
}

bool Navigator::searchNext()
{
    if (!m_lastSearch)
        return false;
    data::DataSet& ds = *dataSet();
    const data::Field& field = ds.fieldByName(m_lastSearch->field);
    const Qt::CaseSensitivity cs = m_lastSearch->caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString wanted = m_lastSearch->value;
    const auto matches = [&](const QString& text) {
        const QString t = text.trimmed();
        return m_lastSearch->partial ? t.startsWith(wanted, cs) : t.compare(wanted, cs) == 0;
    };
    ds.checkBrowseMode();
    const data::Bookmark start = ds.bookmark();
    bool found = false;
    {
        const ControlsDisabled quiet(ds);
        const int index = field.index();
        // Rows the dataset holds first, without moving; then on through the rest.
        for (ds.next(); !ds.eof(); ds.next()) {
            if (matches(ds.recordText(ds.currentIndex(), index, false))) {
                found = true;
                break;
            }
        }
        if (!found)
            ds.gotoBookmark(start);
    }
    if (!found && !m_texts.locateNoMoreMatches.isEmpty())
        MessageService::information(m_texts.locateNoMoreMatches);
    return found;
}

void Navigator::runSearchDialog()
{
    data::DataSet& ds = *dataSet();
    SearchDialog dialog(ds, hint(NavFunction::Search), m_keyWindow ? m_keyWindow->window() : nullptr);
    if (m_lastSearch) {
        dialog.setFieldName(m_lastSearch->field);
        dialog.setValue(m_lastSearch->value);
    } else if (DataControl* control = focusedControl<DataControl>()) {
        dialog.setFieldName(control->dataField());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.fieldName().isEmpty())
        throw SilentAbort();
    search(dialog.fieldName(), dialog.value(), dialog.caseInsensitive(), dialog.partial());
}

// ---------------------------------------------------------------- the other functions

void Navigator::chooseIndex()
{
    auto* table = dynamic_cast<data::Table*>(dataSet());
    if (!table)
        return;
    table->checkBrowseMode();
    QStringList names;
    QStringList descriptions;
    for (const data::IndexDef& def : table->indexDefs()) {
        names.append(def.name);
        descriptions.append(def.name + QStringLiteral("  (") + def.fields.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    IndexChoiceDialog dialog(names, descriptions, table->indexName(), m_keyWindow ? m_keyWindow->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        throw SilentAbort();
    table->setIndexName(dialog.chosen());
}

void Navigator::globalEdit()
{
    data::DataSet& ds = *dataSet();
    GlobalEditDialog dialog(ds, hint(NavFunction::GlobalEdit), m_keyWindow ? m_keyWindow->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted || dialog.fieldName().isEmpty())
        throw SilentAbort();
    data::Field& field = ds.fieldByName(dialog.fieldName());
    const QString value = dialog.value();
    const data::Bookmark start = ds.bookmark();
    const int count = ds.recordCount();
    QProgressDialog progress(hint(NavFunction::GlobalEdit), QStringLiteral("Abbruch"), 0, count,
                             m_keyWindow ? m_keyWindow->window() : nullptr);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const ControlsDisabled quiet(ds);
    int done = 0;
    for (ds.first(); !ds.eof() && !progress.wasCanceled(); ds.next()) {
        ds.edit();
        field.setText(value);
        ds.post();
        progress.setValue(++done);
    }
    if (ds.bookmarkValid(start))
        ds.gotoBookmark(start);
}

void Navigator::recordView()
{
    RecordViewDialog dialog(*m_source, hint(NavFunction::RecordView), m_texts.recordViewExitWarning,
                            m_keyWindow ? m_keyWindow->window() : nullptr);
    dialog.exec();
}

void Navigator::focusedMemoView()
{
    if (DBRichEdit* memo = focusedControl<DBRichEdit>())
        memo->editor();
}

void Navigator::focusedLookup()
{
    if (auto* combo = focusedControl<DBLookupComboBox>())
        combo->showPopup();
    else if (auto* fixed = focusedControl<DBComboBox>())
        fixed->showPopup();
    else if (auto* date = focusedControl<DBDateEdit>())
        date->showCalendar();
}

// ---------------------------------------------------------------- keys

bool Navigator::keyPressed(QObject* receiver, const QKeyEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !m_keyWindow || widget->window() != m_keyWindow->window() || event.key() == Qt::Key_unknown)
        return false;
    const int modifiers = int(event.modifiers() & ~Qt::KeypadModifier);
    const QKeySequence pressed(QKeyCombination::fromCombined(modifiers | event.key()));
    for (NavFunction function : allNavFunctions()) {
        const QKeySequence key = navigatorKey(function);
        if (key.isEmpty() || key != pressed)
            continue;
        if (!isEnabled(function))
            return false;
        execute(function);
        return true;
    }
    return false;
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    // The navigator sees the window's keys before its controls, as a key preview.
    if (event->type() == QEvent::KeyPress && keyPressed(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace ui
