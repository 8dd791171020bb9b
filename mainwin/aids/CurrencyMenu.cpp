#include "mainwin/aids/CurrencyMenu.h"

#include "mainwin/aids/ValueTaking.h"

#include "mainwin/pages/PageSheet.h"

#include "core/currency/CurrencyCode.h"
#include "core/currency/MultiCurrency.h"
#include "platform/widgets/dbcontrols/DBEdit.h"

#include <QAction>
#include <QMenu>

namespace {

const QString kCoverPrice = QStringLiteral("COVERPREIS");

struct CurrencyItem
{
    const char *name;
    const char *caption;
    CurrencyCode code;
};

const CurrencyItem kCurrencies[] = {
    {"CurrenyDM", "DM", CurrencyCode::DM},
    {"CurrencyEuro", "Euro", CurrencyCode::Euro},
    {"CurrencyDollar", "Dollar", CurrencyCode::Dollar},
    {"CurrencyLira", "Lira", CurrencyCode::Lira},
    {"CurrencyFranc", "Franc", CurrencyCode::Franc},
    {"CurrencySFranken", "SFranken", CurrencyCode::SwissFranc},
};

} // namespace

TCurrencyMenu::TCurrencyMenu(QMenu *menu, TMultiCurrency &currency, TValueTaking &valueTaking)
    : m_menu(menu)
    , m_currency(currency)
{
    AddEditItems(m_menu, QStringLiteral("Currency"));
    menu->addSeparator();
    for (const CurrencyItem &entry : kCurrencies) {
        const double constant = CurrencyConstant(entry.code);
        QAction *item = m_menu.addItem(QString::fromLatin1(entry.name), QString::fromLatin1(entry.caption),
                                       [this, constant] { SetCurrency(constant); });
        item->setCheckable(true);
        m_currencyItems.append(item);
    }
    menu->addSeparator();
    m_setAll = m_menu.addItem(QStringLiteral("CurrencySetAllHefteValues"), SetAllHefteValuesCaption(),
                              [this, &valueTaking] { valueTaking.SetAllHefteValues(m_menu.popupControl(), false); });
    m_setAllFromPosition
        = m_menu.addItem(QStringLiteral("CurrencySetAllHefteValuesPosition"), SetAllHefteValuesPositionCaption(),
                         [this, &valueTaking] { valueTaking.SetAllHefteValues(m_menu.popupControl(), true); });
    m_menu.onPopup = [this](QWidget *control) { PopUpMCurrencyPopup(control); };
}

void TCurrencyMenu::attach(ui::DBEdit *coverPrice)
{
    if (!coverPrice)
        return;
    setHint(coverPrice, QStringLiteral("Rechter Mausklick Wechsel der Währung"));
    m_menu.attach(coverPrice);
}

void TCurrencyMenu::PopUpMCurrencyPopup(QWidget *control)
{
    const QString symbol = m_currency.GetFieldCurrencySymbol(kCoverPrice).trimmed();
    for (int i = 0; i < m_currencyItems.size(); ++i) {
        const QString itemSymbol = CurrencySymbol(int(kCurrencies[i].code), m_currency.EuroSign());
        m_currencyItems[i]->setChecked(!symbol.isEmpty() && symbol == itemSymbol);
    }
    const bool takeOver = qobject_cast<ui::DBEdit *>(control) && IsBrowsing(control);
    m_setAll->setEnabled(takeOver);
    m_setAllFromPosition->setEnabled(takeOver);
}

void TCurrencyMenu::SetCurrency(double currencyConstant)
{
    m_currency.SetFieldCurrency(kCoverPrice, currencyConstant);
}
