#pragma once

#include "mainwin/aids/CurrencyMenu.h"
#include "mainwin/aids/DateColors.h"
#include "mainwin/aids/IssueFields.h"
#include "mainwin/aids/PriceHints.h"
#include "mainwin/aids/SeriesDates.h"
#include "mainwin/aids/StoryLookups.h"
#include "mainwin/aids/ValueTaking.h"

#include <QList>
#include <QPointer>

class AidsHost;
class QMenu;
class TDMSkarb;

namespace ui {
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLabel;
class DBLookupComboBox;
} // namespace ui

// The four field menus of the main window that the aids fill.
struct AidsMenus
{
    QMenu *currency = nullptr;       // PopUpMCurrency, on the cover price
    QMenu *dateColor = nullptr;      // PopUpMenuDateColor, on VON, BIS and ERSCHEINUNGSDATUM
    QMenu *jumpBeilage = nullptr;    // PopUpJumpBeilage, on the supplement choice
    QMenu *wertUebernahme = nullptr; // PopUpMenuWertUeberNahme, on the issue fields
};

// The controls of each page that carry an aid.
struct SerienAidControls
{
    ui::DBLookupComboBox *genre = nullptr;
    ui::DBLookupComboBox *verlag = nullptr;
    ui::DBDateEdit *von = nullptr;
    ui::DBDateEdit *bis = nullptr;
    ui::DBCheckBox *komplett = nullptr;
};

struct HefteAidControls
{
    ui::DBLookupComboBox *serientitel = nullptr;
    ui::DBLookupComboBox *ausgabe = nullptr;
    ui::DBLookupComboBox *format = nullptr;
    ui::DBLookupComboBox *beilage = nullptr;
    ui::DBEdit *hefttitel = nullptr;
    ui::DBEdit *auflage = nullptr;
    ui::DBEdit *anzahlSeiten = nullptr;
    ui::DBEdit *anzahlGeschichten = nullptr;
    ui::DBEdit *coverpreis = nullptr;
    ui::DBEdit *einkaufspreis = nullptr;
    ui::DBEdit *katalogwert = nullptr;
    ui::DBLabel *schaetzwert = nullptr;
    ui::DBDateEdit *erscheinungsdatum = nullptr;
    ui::DBComboBox *zustand = nullptr;
    ui::DBCheckBox *heftVorhanden = nullptr;
    ui::DBCheckBox *heftGelesen = nullptr;
    ui::DBCheckBox *beilageVorhanden = nullptr;
};

struct GeschichtenAidControls
{
    ui::DBLookupComboBox *serientitel = nullptr;
    ui::DBLookupComboBox *heftNrBez = nullptr;
    ui::DBEdit *nrFortsetzung = nullptr;
    ui::DBLookupComboBox *sprache = nullptr;
    ui::DBLookupComboBox *texter = nullptr;
    ui::DBLookupComboBox *zeichner = nullptr;
    ui::DBLookupComboBox *tuscher = nullptr;
    ui::DBLookupComboBox *colorist = nullptr;
    ui::DBLookupComboBox *uebersetzer = nullptr;
};

struct KuenstlerAidControls
{
    ui::DBLookupComboBox *nationalitaet = nullptr;
};

struct ZubehoerAidControls
{
    ui::DBLookupComboBox *kategorie = nullptr;
};

// The editing aids of the main window's pages: field handlers that fill in
// dependent fields, pick lists restricted while they are used, the currency,
// date and value-taking menus, the supplement jump and the DM hints. The
// window attaches each page's controls once and calls the three page-wide
// routines when the record, its state or the page changes.
class TMainAids
{
public:
    TMainAids(TDMSkarb &module, AidsHost &host, const AidsMenus &menus);

    void attachSerien(const SerienAidControls &controls);
    void attachHefte(const HefteAidControls &controls);
    void attachGeschichten(const GeschichtenAidControls &controls);
    void attachKuenstler(const KuenstlerAidControls &controls);
    void attachZubehoer(const ZubehoerAidControls &controls);

    void UpdatePriceHints() { m_priceHints.UpdatePriceHints(); }
    void RefreshDateColors() { m_dateColors.RefreshDateColors(); }
    // Role 0 to 4, or -1 for none.
    void SetArtistRoleFilter(int role);

    TPriceHints &priceHints() { return m_priceHints; }
    TCurrencyMenu &currencyMenu() { return m_currencyMenu; }
    TDateColors &dateColors() { return m_dateColors; }
    TValueTaking &valueTaking() { return m_valueTaking; }
    TValueTakingMenu &valueTakingMenu() { return m_valueTakingMenu; }
    TSeriesDates &seriesDates() { return m_seriesDates; }
    TIssueFields &issueFields() { return m_issueFields; }
    TStoryLookups &storyLookups() { return m_storyLookups; }

    // The colours of an unmarked date: yellow on the series page, white on the issues page.
    static QColor seriesDateColour() { return QColor(255, 255, 0); }
    static QColor issueDateColour() { return QColor(255, 255, 255); }

private:
    TDMSkarb &m_module;
    TValueTaking m_valueTaking;
    TValueTakingMenu m_valueTakingMenu;
    TCurrencyMenu m_currencyMenu;
    TDateColors m_dateColors;
    TPriceHints m_priceHints;
    TSeriesDates m_seriesDates;
    TIssueFields m_issueFields;
    TStoryLookups m_storyLookups;
};
