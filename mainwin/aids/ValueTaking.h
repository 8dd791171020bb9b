#pragma once

#include "mainwin/aids/FieldMenu.h"

#include <QList>

class QAction;
class QMenu;
class QWidget;
class TDMSkarb;

// Writes the value of one issue field into every issue of the current
// series, or into those from the current issue's number on, after a
// question; every changed issue is marked for the change export.
class TValueTaking
{
public:
    explicit TValueTaking(TDMSkarb &module) : m_module(module) {}

    // From a data-aware edit, the condition list or a data-aware check box
    // of the issues page; any other control is ignored.
    void SetAllHefteValues(QWidget *control, bool fromPosition);

    // The question before the value is written.
    static QString QuestionText(const QString &editText, const QString &fieldName, const QString &fromNumber);

private:
    TDMSkarb &m_module;
};

// Whether the control's record is browsing (value taking works on saved records only).
bool IsBrowsing(const QWidget *control);

// The value-taking menu of the issue fields: the four edit items and the two
// value-taking items, which only a browsing record offers.
class TValueTakingMenu
{
public:
    TValueTakingMenu(QMenu *menu, TValueTaking &command);

    FieldMenu &fieldMenu() { return m_menu; }
    void attach(QWidget *control) { m_menu.attach(control); }
    // Sets the items' states for the control (as the menu does when it opens).
    void PopUpMenuWertUeberNahmePopup(QWidget *control);

    QAction *setAllItem() const { return m_setAll; }
    QAction *setAllFromPositionItem() const { return m_setAllFromPosition; }
    const QList<QAction *> &editItems() const { return m_editItems; }

private:
    FieldMenu m_menu;
    QList<QAction *> m_editItems;
    QAction *m_setAll;
    QAction *m_setAllFromPosition;
};

// The captions of the two value-taking items, in both field menus.
QString SetAllHefteValuesCaption();
QString SetAllHefteValuesPositionCaption();
