#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"

#include <QLineEdit>

namespace ui {

// A one-line edit of a field. While it has the focus it shows the field's edit
// text (a price as "1234,5"), otherwise its display text ("1.234,50 €").
// The length is limited to the field's size unless a maximum is set.
// Cut, copy, paste and select-all are QLineEdit's; events().exited() follows
// leaving it.
class DBEdit : public QLineEdit, public DataControl {
    Q_OBJECT

public:
    explicit DBEdit(QWidget* parent = nullptr);
    DBEdit(data::DataSource* source, const QString& fieldName, QWidget* parent = nullptr);

    // The control's read-only switch (QLineEdit's own follows it).
    using DataControl::isReadOnly;
    using DataControl::setReadOnly;
    // A change waits to be written (not QLineEdit's own flag).
    using DataControl::isModified;

    // 0: the field's size (text fields), else at most this many characters.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int chars);
    // Whether the whole text is selected when the edit gets the focus.
    bool autoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }

protected:
    void displayValue() override;
    void writeValue(data::Field& field) override;
    void applyReadOnlyLook(bool readOnly) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void applyMaxLength();

    int m_maxChars = 0;
    bool m_autoSelect = true;
};

} // namespace ui
