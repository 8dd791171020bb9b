#include "views/search/IncrementalSearch.h"

#include "platform/data/DataSource.h"
#include "platform/widgets/ApplicationObject.h"

TwwIncrementalSearch::TwwIncrementalSearch(QWidget* parent) : QLineEdit(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &TwwIncrementalSearch::searchTimeout);
    // Only typing searches; text set by the program does not.
    connect(this, &QLineEdit::textEdited, this, [this] { m_timer.start(); });
}

QString TwwIncrementalSearch::searchValue() const
{
    const QString shown = text();
    if (hasSelectedText() && selectionEnd() == shown.size())
        return shown.left(selectionStart());
    return shown;
}

bool TwwIncrementalSearch::performSearch()
{
    m_timer.stop();
    const QString value = searchValue();
    bool found = false;
    if (onPerformCustomSearch) {
        found = onPerformCustomSearch(value);
    } else if (!value.isEmpty()) {
        QString matchText;
        found = locate(value, matchText);
        if (found && m_showMatchText && matchText.size() > value.size()
            && matchText.startsWith(value, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)) {
            // The typed characters stay as typed; the rest of the value follows, selected.
            setText(value + matchText.mid(value.size()));
            setSelection(int(value.size()), int(matchText.size() - value.size()));
        }
    }
    emit afterSearch(found);
    return found;
}

bool TwwIncrementalSearch::locate(const QString& value, QString& matchText)
{
    data::DataSet* dataSet = m_source ? m_source->dataSet() : nullptr;
    if (!dataSet || !dataSet->isActive() || m_searchField.isEmpty())
        return false;
    data::Field& field = dataSet->fieldByName(m_searchField);
    bool found = false;
    if (field.isText() || field.dataType() == data::FieldType::Memo) {
        data::LocateOptions options;
        options.caseInsensitive = !m_caseSensitive;
        options.partialKey = true;
        found = dataSet->locate(field.fieldName(), QVariant(value), options);
    } else {
        // A number or a date is found whole; text that is none finds nothing.
        QVariant typed;
        try {
            typed = field.convert(value);
        } catch (const std::exception&) {
            return false;
        }
        found = dataSet->locate(field.fieldName(), typed);
    }
    if (found)
        matchText = field.displayText();
    return found;
}

void TwwIncrementalSearch::searchTimeout()
{
    try {
        performSearch();
    } catch (...) {
        ui::reportException();
    }
}
