#include "platform/widgets/dbcontrols/DBCheckBox.h"

#include <QKeyEvent>

namespace ui {

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), DataControl(this)
{
    refresh();
}

DBCheckBox::DBCheckBox(data::DataSource* source, const QString& fieldName, const QString& caption, QWidget* parent)
    : DBCheckBox(parent)
{
    setText(caption);
    setDataSource(source);
    setDataField(fieldName);
}

void DBCheckBox::setValueChecked(const QString& value)
{
    m_checked = value;
    refresh();
}

void DBCheckBox::setValueUnchecked(const QString& value)
{
    m_unchecked = value;
    refresh();
}

bool DBCheckBox::fieldChecked() const
{
    const data::Field* f = field();
    return f && !f->isNull() && f->text().trimmed().compare(m_checked, Qt::CaseInsensitive) == 0;
}

void DBCheckBox::displayValue()
{
    setChecked(fieldChecked());
}

void DBCheckBox::writeValue(data::Field& field)
{
    field.setText(isChecked() ? m_checked : m_unchecked);
}

void DBCheckBox::nextCheckState()
{
    // The click is applied only once the record edits.
    if (!beginEdit())
        return;
    QCheckBox::nextCheckState();
    userChanged();
}

bool DBCheckBox::isEditKey(const QKeyEvent&) const
{
    // Space toggles through nextCheckState(), which asks for the edit itself.
    return false;
}

} // namespace ui
