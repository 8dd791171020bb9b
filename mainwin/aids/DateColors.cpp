#include "mainwin/aids/DateColors.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"

#include <QMenu>

TDateColors::TDateColors(QMenu *menu)
    : m_menu(menu)
{
    AddEditItems(m_menu, QStringLiteral("DateColor"));
    menu->addSeparator();
    m_menu.addItem(QStringLiteral("FarbeRot"), QStringLiteral("Farbe rot"), [this] { MarkRed(); });
    m_menu.addItem(QStringLiteral("FarbeNormal"), QStringLiteral("Farbe normal"), [this] { MarkNormal(); });
}

void TDateColors::addPicker(ui::DBDateEdit *picker, const QString &flagColumn, const QColor &normalColour)
{
    if (!picker)
        return;
    m_pickers.append({picker, flagColumn, normalColour});
    m_menu.attach(picker);
    SetDateFont(picker, 0);
}

const TDateColors::Picker *TDateColors::find(const ui::DBDateEdit *picker) const
{
    for (const Picker &entry : m_pickers)
        if (entry.picker && entry.picker == picker)
            return &entry;
    return nullptr;
}

void TDateColors::markPopupPicker(int value)
{
    auto *picker = qobject_cast<ui::DBDateEdit *>(m_menu.popupControl());
    if (picker && !picker->text().isEmpty())
        SetDateColorFlag(picker, value);
}

void TDateColors::SetDateColorFlag(ui::DBDateEdit *picker, int value)
{
    const Picker *entry = find(picker);
    data::DataSet *dataSet = picker ? picker->dataSet() : nullptr;
    if (!entry || !dataSet || !dataSet->isActive())
        return;
    data::Field &flag = dataSet->fieldByName(entry->flagColumn);
    if (!flag.isNull() && flag.asInteger() == value)
        return;
    const bool inserting = dataSet->state() == data::DataSetState::Insert;
    if (!inserting) {
        dataSet->edit();
        // The take-over of another owner's record was refused: nothing is written.
        if (!dataSet->isEditing())
            return;
    }
    flag.setAsInteger(value);
    if (!inserting)
        dataSet->post();
    RefreshDateColors();
}

void TDateColors::SetDateFont(ui::DBDateEdit *picker, int flag)
{
    const Picker *entry = find(picker);
    if (!entry)
        return;
    if (flag == 1)
        picker->setDateFont(true, markedColour());
    else
        picker->setDateFont(false, entry->normalColour);
}

void TDateColors::RefreshDateColors()
{
    for (const Picker &entry : m_pickers) {
        if (!entry.picker)
            continue;
        data::DataSet *dataSet = entry.picker->dataSet();
        const data::Field *flag = dataSet && dataSet->isActive() ? dataSet->findField(entry.flagColumn) : nullptr;
        SetDateFont(entry.picker, flag && !dataSet->isEmpty() ? flag->asInteger() : 0);
    }
}
