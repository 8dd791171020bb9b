#pragma once

#include "mainwin/aids/FieldMenu.h"

#include <QList>

class QAction;
class QMenu;
class TMultiCurrency;
class TValueTaking;

namespace ui {
class DBEdit;
}

// The currency menu of the cover price: the edit items, one item per
// currency that re-codes the current price and saves the issue, and the two
// value-taking items.
class TCurrencyMenu
{
public:
    TCurrencyMenu(QMenu *menu, TMultiCurrency &currency, TValueTaking &valueTaking);

    FieldMenu &fieldMenu() { return m_menu; }
    // The COVERPREIS edit; its hint tells of the menu.
    void attach(ui::DBEdit *coverPrice);
    // Checks the currency of the current price (as the menu does when it opens).
    void PopUpMCurrencyPopup(QWidget *control);
    // Gives the current cover price the currency of the constant and saves it.
    void SetCurrency(double currencyConstant);

    // The currency items in the order DM, Euro, Dollar, Lira, Franc, SFranken.
    const QList<QAction *> &currencyItems() const { return m_currencyItems; }
    QAction *setAllItem() const { return m_setAll; }
    QAction *setAllFromPositionItem() const { return m_setAllFromPosition; }

private:
    FieldMenu m_menu;
    TMultiCurrency &m_currency;
    QList<QAction *> m_currencyItems;
    QAction *m_setAll;
    QAction *m_setAllFromPosition;
};
