#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"

#include <QTextEdit>

namespace ui {

// A rich-text memo: the field holds RTF (a blob its bytes, a memo its text);
// a field holding plain text shows it as plain text and is written back as RTF.
// An empty memo clears the field. The editor window (editor()) edits the text
// with formatting, the spell check and, where switched on, the print preview;
// a read-only memo opens it for reading.
class DBRichEdit : public QTextEdit, public DataControl {
    Q_OBJECT

public:
    explicit DBRichEdit(QWidget* parent = nullptr);
    DBRichEdit(data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

    using DataControl::isReadOnly;
    using DataControl::setReadOnly;

    // Whether the editor window offers the print preview.
    bool printPreviewInEditor() const { return m_printPreview; }
    void setPrintPreviewInEditor(bool on) { m_printPreview = on; }
    // Opens the editor window modally; true when its text was taken over.
    bool editor();
    // Runs the spell check on the memo itself (the record edits before a word changes).
    void checkSpelling();
    // Takes a document's content as the user's change (the record edits first).
    bool takeContent(const QTextDocument& document);

protected:
    void displayValue() override;
    void writeValue(data::Field& field) override;
    void applyReadOnlyLook(bool readOnly) override;
    bool isEditKey(const QKeyEvent& event) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool m_printPreview = false;
    // The value shown last and the document's revision after showing it: the
    // same value on an unchanged document is not loaded again.
    QString m_shownValue;
    int m_shownRevision = -1;
};

} // namespace ui
