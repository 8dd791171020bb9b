#include "platform/widgets/dbcontrols/DBRichEdit.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/widgets/dbcontrols/RichTextEditor.h"
#include "platform/widgets/dbcontrols/SpellCheckDialog.h"

#include <QKeyEvent>
#include <QTextDocumentFragment>

namespace ui {

DBRichEdit::DBRichEdit(QWidget* parent) : QTextEdit(parent), DataControl(this)
{
    setAcceptRichText(true);
    watch(viewport());
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (isDisplaying())
            return;
        if (!isModified() && !link().isEditing()) {
            // A change that no key announced (a menu's paste): keep it when the record edits.
            const QString html = toHtml();
            userChanged([this, html] { setHtml(html); });
        } else {
            userChanged();
        }
    });
    refresh();
}

DBRichEdit::DBRichEdit(data::DataSource* source, const QString& fieldName, QWidget* parent) : DBRichEdit(parent)
{
    setDataSource(source);
    setDataField(fieldName);
}

void DBRichEdit::displayValue()
{
    const data::Field* f = field();
    const QString value = f && !f->isNull() ? f->asString() : QString();
    if (m_shownRevision == document()->revision() && value == m_shownValue)
        return; // a record move to the same text: loading it again costs the layout of the whole memo
    m_shownValue = value;
    if (value.isEmpty()) {
        clear();
        document()->setModified(false);
        m_shownRevision = document()->revision();
        return;
    }
    // The user's cursor stays where it was (the record change before a key shows the same text).
    const QTextCursor before = textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    rtf::loadRichText(value, *document());
    document()->setModified(false);
    m_shownRevision = document()->revision();
    const int end = std::max(document()->characterCount() - 1, 0);
    QTextCursor after(document());
    after.setPosition(std::min(anchor, end));
    after.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    setTextCursor(after);
}

void DBRichEdit::writeValue(data::Field& field)
{
    if (document()->isEmpty()) {
        field.clear();
        return;
    }
    const QByteArray text = rtf::writeRtf(*document());
    if (field.dataType() == data::FieldType::Blob)
        field.setAsBytes(text);
    else
        field.setAsString(QString::fromLatin1(text)); // the RTF is ASCII
}

void DBRichEdit::applyReadOnlyLook(bool readOnly)
{
    QTextEdit::setReadOnly(readOnly);
    // Text can still be selected and copied from a read-only memo.
    setTextInteractionFlags(readOnly ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                     : Qt::TextEditorInteraction);
    DataControl::applyReadOnlyLook(readOnly);
}

bool DBRichEdit::isEditKey(const QKeyEvent& event) const
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Tab)
        return true;
    return DataControl::isEditKey(event);
}

void DBRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (!beginEdit())
        return;
    QTextEdit::insertFromMimeData(source);
}

bool DBRichEdit::takeContent(const QTextDocument& source)
{
    if (!beginEdit())
        return false;
    const QString html = source.toHtml();
    setHtml(html);
    userChanged([this, html] { setHtml(html); });
    return isModified();
}

bool DBRichEdit::editor()
{
    RichTextEditor window(this);
    window.setWindowTitle(field() ? field()->displayLabel() : QString());
    window.setReadOnly(!canModify());
    window.setPrintPreviewEnabled(m_printPreview);
    window.setContent(*document());
    if (window.exec() != QDialog::Accepted || !window.isContentModified())
        return false;
    return takeContent(*window.document());
}

void DBRichEdit::checkSpelling()
{
    if (!canModify())
        return;
    SpellCheckDialog::run(this, [this] { return beginEdit(); });
}

} // namespace ui
