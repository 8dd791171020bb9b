#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"

#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/SilentAbort.h"

#include <QKeyEvent>

namespace ui {

IncrementalSearchEdit::IncrementalSearchEdit(QWidget* parent) : QLineEdit(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { performSearch(); });
    connect(this, &QLineEdit::textEdited, this, [this] { m_timer.start(); });
}

QString IncrementalSearchEdit::typedText() const
{
    // The completion a match added is selected up to the end.
    if (hasSelectedText() && selectionStart() + selectedText().size() == text().size())
        return text().left(selectionStart());
    return text();
}

void IncrementalSearchEdit::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_timer.isActive()) {
        performSearch();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool IncrementalSearchEdit::locate(data::DataSet& ds, const QString& value)
{
    data::LocateOptions options;
    options.caseInsensitive = m_caseInsensitive;
    options.partialKey = true;
    return ds.locate(m_field, QVariant(value), options);
}

bool IncrementalSearchEdit::performSearch()
{
    m_timer.stop();
    data::DataSet* ds = m_source ? m_source->dataSet() : nullptr;
    const QString typed = typedText();
    if (!ds || !ds->isActive() || m_field.isEmpty() || typed.isEmpty())
        return false;
    bool found = false;
    try {
        bool performLookup = !onCustomSearch;
        if (onCustomSearch)
            found = onCustomSearch(*this, *ds, m_field, typed, performLookup);
        if (performLookup)
            found = locate(*ds, typed);
        if (found && m_showMatch) {
            const QString match = ds->fieldByName(m_field).text();
            const Qt::CaseSensitivity cs = m_caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
            if (match.startsWith(typed, cs) && match.size() > typed.size()) {
                setText(typed + match.mid(typed.size()));
                setSelection(int(match.size()), -int(match.size() - typed.size()));
            }
        }
        if (onAfterSearch)
            onAfterSearch(*this, found);
    } catch (const SilentAbort&) {
        return found;
    } catch (...) {
        reportException();
        return false;
    }
    emit searched(found);
    return found;
}

} // namespace ui
