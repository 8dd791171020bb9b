#include "platform/widgets/dbcontrols/DBRadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

// A radio button that asks its group before it changes.
class GuardedRadioButton : public QRadioButton {
public:
    GuardedRadioButton(const QString& text, std::function<void()> onClick, QWidget* parent)
        : QRadioButton(text, parent), m_onClick(std::move(onClick))
    {
    }

protected:
    void nextCheckState() override { m_onClick(); }

private:
    std::function<void()> m_onClick;
};

DBRadioGroup::DBRadioGroup(QWidget* parent) : QGroupBox(parent), DataControl(this), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(false); // the group shows "none" for a value that fits no button
    new QVBoxLayout(this);
    refresh();
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_items = captions;
    m_values = values;
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new GuardedRadioButton(captions[i], [this, i] { choose(i); }, this);
        m_group->addButton(button, i);
        layout()->addWidget(button);
        watch(button);
        m_buttons.append(button);
    }
    refresh();
}

int DBRadioGroup::itemIndex() const
{
    return m_index;
}

QRadioButton* DBRadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

QString DBRadioGroup::value() const
{
    const QStringList v = values();
    return m_index >= 0 && m_index < v.size() ? v[m_index] : QString();
}

void DBRadioGroup::choose(int index)
{
    if (index == m_index || !beginEdit())
        return;
    m_index = index;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == index);
    userChanged([this, index] {
        m_index = index;
        for (int i = 0; i < m_buttons.size(); ++i)
            m_buttons[i]->setChecked(i == index);
    });
    emit changed();
}

void DBRadioGroup::displayValue()
{
    const data::Field* f = field();
    const QString text = f && !f->isNull() ? f->text().trimmed() : QString();
    m_index = f && !f->isNull() ? int(values().indexOf(text)) : -1;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == m_index);
}

void DBRadioGroup::writeValue(data::Field& field)
{
    if (m_index < 0)
        field.clear();
    else
        field.setText(value());
}

bool DBRadioGroup::isEditKey(const QKeyEvent&) const
{
    return false; // the buttons ask before they change
}

} // namespace ui
