#pragma once

#include "mainwin/aids/FieldMenu.h"

#include <QPointer>

class AidsHost;
class QMenu;
class TDMSkarb;

namespace ui {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace ui

// The field handlers of the issues page: the series choice fills in the
// series fields and proposes a number, the publication date gives the year,
// the prices fill in the catalogue value and the "in the collection" mark,
// the story count is at least 1, a supplement mark needs a supplement, and
// the supplement menu jumps to the issue's supplement. The handlers that write act only while the issue is
// being edited or inserted.
class TIssueFields
{
public:
    struct Controls
    {
        ui::DBLookupComboBox *serientitel = nullptr;   // the series choice over the series table
        ui::DBDateEdit *erscheinungsdatum = nullptr;
        ui::DBEdit *coverpreis = nullptr;
        ui::DBEdit *einkaufspreis = nullptr;
        ui::DBEdit *katalogwert = nullptr;
        ui::DBEdit *anzahlGeschichten = nullptr;
        ui::DBCheckBox *beilageVorhanden = nullptr;
        ui::DBLookupComboBox *beilage = nullptr;        // the supplement choice
    };

    TIssueFields(TDMSkarb &module, AidsHost &host, QMenu *jumpMenu);
    void attach(const Controls &controls);

    void DBLookupCmBoxEditHefteSerientitelCloseUp();
    void DBDateEditErschHefteEnter();
    void DBDateEditErschHefteChange();
    void DBEditCOVERPREISExit();
    void DBEditKATALOGWERTExit();
    void EditEINKAUFSPREISExit();
    void DBEditHefteANZAHLGESCHICHTENExit();
    void HefteBeilageVorhandenDBChkBoxClick();
    void JumpBeilageClick();

    FieldMenu &jumpMenu() { return m_jumpMenu; }

private:
    bool issueEditing() const;

    TDMSkarb &m_module;
    AidsHost &m_host;
    FieldMenu m_jumpMenu;
    QPointer<ui::DBLookupComboBox> m_serientitel;
    QPointer<ui::DBDateEdit> m_erscheinungsdatum;
    QPointer<ui::DBCheckBox> m_beilageVorhanden;
    QPointer<ui::DBLookupComboBox> m_beilage;
};
