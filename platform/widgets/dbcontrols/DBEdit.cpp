#include "platform/widgets/dbcontrols/DBEdit.h"

#include "platform/widgets/dbcontrols/CachedFrameStyle.h"

#include <QFocusEvent>
#include <QTimer>

namespace ui {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), DataControl(this)
{
    CachedFrameStyle::applyTo(this);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        userChanged([this, typed] { setText(typed); });
    });
    refresh();
}

DBEdit::DBEdit(data::DataSource* source, const QString& fieldName, QWidget* parent) : DBEdit(parent)
{
    setDataSource(source);
    setDataField(fieldName);
}

void DBEdit::setMaxChars(int chars)
{
    m_maxChars = std::max(chars, 0);
    applyMaxLength();
}

void DBEdit::applyMaxLength()
{
    int limit = m_maxChars;
    if (limit == 0 && field() && field()->isText() && field()->size() > 0)
        limit = field()->size();
    limit = limit > 0 ? limit : 32767;
    if (limit != maxLength()) // setting it sets the text anew, losing the selection
        setMaxLength(limit);
}

void DBEdit::displayValue()
{
    applyMaxLength();
    data::Field* f = field();
    if (!f) {
        setText(QString());
        return;
    }
    const bool editText = hasFocus() && canModify();
    const QString shown = editText ? f->text() : f->displayText();
    if (shown != text()) // the same text keeps the cursor and selection the user has
        setText(shown);
    const Qt::Alignment alignment = qtAlignment(f->alignment());
    if (alignment != this->alignment()) // setting it repaints the edit
        setAlignment(alignment);
}

void DBEdit::writeValue(data::Field& field)
{
    field.setText(text());
}

void DBEdit::applyReadOnlyLook(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
    DataControl::applyReadOnlyLook(readOnly);
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click places the cursor after the focus came: select after it.
    if (m_autoSelect && event->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

} // namespace ui
