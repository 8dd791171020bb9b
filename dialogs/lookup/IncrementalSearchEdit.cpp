#include "dialogs/lookup/IncrementalSearchEdit.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/ApplicationObject.h"

namespace dlg {

IncrementalSearchEdit::IncrementalSearchEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        try {
            search();
        } catch (...) {
            ui::reportException();
        }
    });
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Only a text that grew is completed: deleting takes the shown rest away for good.
        m_grew = text.size() > m_typed.size();
        m_typed = text;
        m_timer.start();
    });
}

void IncrementalSearchEdit::search()
{
    m_timer.stop();
    const QString typed = m_typed;
    if (!m_dataSet || !m_dataSet->isActive() || typed.isEmpty())
        return;
    data::LocateOptions options;
    options.caseInsensitive = true;
    options.partialKey = true;
    if (!m_dataSet->locate(m_fieldName, typed, options) || !m_grew)
        return;
    const QString match = m_dataSet->fieldByName(m_fieldName).text();
    if (match.size() <= typed.size() || !match.startsWith(typed, Qt::CaseInsensitive))
        return;
    setText(typed + match.mid(typed.size()));
    setSelection(int(typed.size()), int(match.size() - typed.size()));
}

void IncrementalSearchEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit entered();
}

} // namespace dlg
