#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace ui {

// A field as a choice of radio buttons: one button per item; the button whose
// value equals the field's text is checked (values default to the captions).
// No button is checked for a value that is none of them.
class DBRadioGroup : public QGroupBox, public DataControl {
    Q_OBJECT

public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return m_items; }
    // The captions, and the texts stored for them (empty: the captions).
    void setItems(const QStringList& captions, const QStringList& values = {});
    QStringList values() const { return m_values.isEmpty() ? m_items : m_values; }
    // The checked button's position, -1 when none is checked.
    int itemIndex() const;
    QRadioButton* button(int index) const;
    // The group's value: the checked button's value, empty when none is.
    QString value() const;

signals:
    // The user chose another button.
    void changed();

protected:
    void displayValue() override;
    void writeValue(data::Field& field) override;
    bool isEditKey(const QKeyEvent& event) const override;

private:
    void choose(int index);

    QStringList m_items;
    QStringList m_values;
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
    int m_index = -1;
};

} // namespace ui
