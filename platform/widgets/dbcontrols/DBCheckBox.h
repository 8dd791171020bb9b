#pragma once

#include "platform/widgets/dbcontrols/DataControl.h"

#include <QCheckBox>

namespace ui {

// A yes/no field as a check box: ticked when the field's text equals the
// checked value, unticked for anything else (an empty field too). A click
// puts the record into edit state first; the value is written when the box
// loses the focus or the record is posted.
class DBCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT

public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(data::DataSource* source, const QString& fieldName, const QString& caption = {},
               QWidget* parent = nullptr);

    QString valueChecked() const { return m_checked; }
    void setValueChecked(const QString& value);
    QString valueUnchecked() const { return m_unchecked; }
    void setValueUnchecked(const QString& value);
    // Whether the field holds the checked value (not the box, which may differ while pending).
    bool fieldChecked() const;

protected:
    void displayValue() override;
    void writeValue(data::Field& field) override;
    void nextCheckState() override;
    bool isEditKey(const QKeyEvent& event) const override;

private:
    QString m_checked = QStringLiteral("1");
    QString m_unchecked = QStringLiteral("0");
};

} // namespace ui
