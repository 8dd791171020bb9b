#include "mainwin/aids/ValueTaking.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBEdit.h"

#include <QAction>
#include <QMenu>

namespace {

// The data-aware control behind a widget, when it is one that takes values over.
ui::DataControl *valueControl(QWidget *control)
{
    if (auto *edit = qobject_cast<ui::DBEdit *>(control))
        return edit;
    if (auto *list = qobject_cast<ui::DBComboBox *>(control))
        return list;
    if (auto *box = qobject_cast<ui::DBCheckBox *>(control))
        return box;
    return nullptr;
}

const ui::DataControl *dataControl(const QWidget *control)
{
    return valueControl(const_cast<QWidget *>(control));
}

} // namespace

QString SetAllHefteValuesCaption()
{
    return QStringLiteral("Wertübernahme für alle Hefte?");
}

QString SetAllHefteValuesPositionCaption()
{
    return QStringLiteral("Wertübernahme für alle Hefte ab Position?");
}

bool IsBrowsing(const QWidget *control)
{
    const ui::DataControl *data = dataControl(control);
    return data && data->dataSet() && data->dataSet()->state() == data::DataSetState::Browse;
}

QString TValueTaking::QuestionText(const QString &editText, const QString &fieldName, const QString &fromNumber)
{
    const QString start = QStringLiteral("Den Feldwert [") + editText + u']' + QStringLiteral(" für das Feld ") + fieldName;
    if (fromNumber.isEmpty())
        return start + QStringLiteral(" für alle Hefte zu dieser Serie ändern?");
    return start + QStringLiteral(" für alle Hefte ab lfd. Nr. [") + fromNumber + u']' + QStringLiteral(" zu dieser Serie ändern?");
}

void TValueTaking::SetAllHefteValues(QWidget *control, bool fromPosition)
{
    ui::DataControl *data = valueControl(control);
    data::Field *field = data ? data->field() : nullptr;
    auto *table = data ? dynamic_cast<data::Table *>(data->dataSet()) : nullptr;
    if (!field || !table)
        return;
    const QString fromNumber = fromPosition ? table->fieldByName(QStringLiteral("HEFTNR")).asString() : QString();
    const QString editText = field->text();
    const ui::MessageButton answer = ui::MessageService::show(
        ui::MessageType::Confirmation, QuestionText(editText, field->fieldName(), fromNumber),
        ui::MessageButton::Yes | ui::MessageButton::Abort);
    if (answer == ui::MessageButton::Abort)
        return;
    // The cover price is taken over with its currency digits.
    const bool coverPrice = field->fieldName().compare(QStringLiteral("COVERPREIS"), Qt::CaseInsensitive) == 0;
    const QString value = coverPrice ? field->asString() : editText;
    m_module.SetValueForAllHefte(*table, field->fieldName(), value, fromNumber);
}

TValueTakingMenu::TValueTakingMenu(QMenu *menu, TValueTaking &command)
    : m_menu(menu)
{
    m_editItems = AddEditItems(m_menu, QStringLiteral("WertUebernahme"));
    menu->addSeparator();
    m_setAll = m_menu.addItem(QStringLiteral("EditMenuItemSetAllHefteValues"), SetAllHefteValuesCaption(),
                              [this, &command] { command.SetAllHefteValues(m_menu.popupControl(), false); });
    m_setAllFromPosition
        = m_menu.addItem(QStringLiteral("EditMenuItemSetAllHefteValuesPosition"), SetAllHefteValuesPositionCaption(),
                         [this, &command] { command.SetAllHefteValues(m_menu.popupControl(), true); });
    m_menu.onPopup = [this](QWidget *control) { PopUpMenuWertUeberNahmePopup(control); };
}

void TValueTakingMenu::PopUpMenuWertUeberNahmePopup(QWidget *control)
{
    bool takeOver = false;
    bool editItems = true;
    if (IsBrowsing(control)) {
        takeOver = true;
        // A check box has no text to cut or paste.
        editItems = !qobject_cast<ui::DBCheckBox *>(control);
    }
    m_setAll->setEnabled(takeOver);
    m_setAllFromPosition->setEnabled(takeOver);
    for (QAction *item : m_editItems)
        item->setEnabled(editItems);
}
