#include "platform/widgets/dbcontrols/DBComboBox.h"

#include <QKeyEvent>
#include <QStylePainter>

namespace ui {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), DataControl(this)
{
    setEditable(false);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_foreign.clear();
        userChanged([this, index] { setCurrentIndex(index); });
    });
    refresh();
}

void DBComboBox::setItems(const QStringList& shown, const QStringList& stored)
{
    m_shown = shown;
    m_stored = stored;
    clear();
    addItems(shown);
    refresh();
}

int DBComboBox::indexOfStored(const QString& stored) const
{
    const QStringList v = values();
    const QString wanted = stored.trimmed();
    for (int i = 0; i < v.size(); ++i)
        if (v[i].trimmed() == wanted)
            return i;
    return -1;
}

QString DBComboBox::shownText(const QString& stored) const
{
    const int index = indexOfStored(stored);
    return index >= 0 ? m_shown.value(index) : stored;
}

QString DBComboBox::value() const
{
    const int index = currentIndex();
    return index >= 0 ? values().value(index) : m_foreign;
}

void DBComboBox::showPopup()
{
    // Choosing from the list changes the field: the record edits first.
    if (!beginEdit())
        return;
    emit dropDown();
    QComboBox::showPopup();
}

void DBComboBox::hidePopup()
{
    QComboBox::hidePopup();
    emit closeUp();
}

void DBComboBox::displayValue()
{
    const data::Field* f = field();
    const QString stored = f && !f->isNull() ? f->text() : QString();
    const int index = stored.isEmpty() ? -1 : indexOfStored(stored);
    const QString foreign = index < 0 ? stored : QString();
    setCurrentIndex(index); // a new index repaints the box itself
    if (foreign != m_foreign) {
        m_foreign = foreign;
        update();
    }
}

void DBComboBox::writeValue(data::Field& field)
{
    const QString stored = value();
    if (stored.isEmpty())
        field.clear();
    else
        field.setText(stored);
}

bool DBComboBox::isEditKey(const QKeyEvent& event) const
{
    return isListMoveKey(event) || DataControl::isEditKey(event);
}

void DBComboBox::wheelEvent(QWheelEvent* event)
{
    if (!beginEdit())
        return;
    QComboBox::wheelEvent(event);
}

void DBComboBox::paintEvent(QPaintEvent* event)
{
    if (currentIndex() >= 0 || m_foreign.isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = m_foreign;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace ui
