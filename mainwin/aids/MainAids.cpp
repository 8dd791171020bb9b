#include "mainwin/aids/MainAids.h"

#include "mainwin/aids/ConditionLists.h"
#include "mainwin/aids/ListFilters.h"

#include "core/currency/MultiCurrency.h"
#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"

TMainAids::TMainAids(TDMSkarb &module, AidsHost &host, const AidsMenus &menus)
    : m_module(module)
    , m_valueTaking(module)
    , m_valueTakingMenu(menus.wertUebernahme, m_valueTaking)
    , m_currencyMenu(menus.currency, *module.MultiCurrency, m_valueTaking)
    , m_dateColors(menus.dateColor)
    , m_priceHints(host, module.MultiCurrency->EuroSign())
    , m_seriesDates(module)
    , m_issueFields(module, host, menus.jumpBeilage)
    , m_storyLookups(module, host)
{
}

void TMainAids::attachSerien(const SerienAidControls &c)
{
    AttachPickListFilter(m_module, c.genre, picklist::Genre);
    AttachPickListFilter(m_module, c.verlag, picklist::Verlag);
    // The flag of a series date is its column followed by COLOR.
    for (ui::DBDateEdit *picker : {c.von, c.bis})
        if (picker)
            m_dateColors.addPicker(picker, picker->dataField() + QStringLiteral("COLOR"), seriesDateColour());
    m_seriesDates.attach({c.von, c.bis, c.komplett});
}

void TMainAids::attachHefte(const HefteAidControls &c)
{
    AttachPickListFilter(m_module, c.format, picklist::Format);
    AttachPickListFilter(m_module, c.ausgabe, picklist::Ausgabe);
    m_dateColors.addPicker(c.erscheinungsdatum, QStringLiteral("ERSCHDATUMCOLOR"), issueDateColour());
    SetupIssueConditionList(c.zustand);
    m_currencyMenu.attach(c.coverpreis);
    const QList<QWidget *> valueFields = {c.auflage,     c.anzahlSeiten, c.anzahlGeschichten,
                                          c.einkaufspreis, c.katalogwert, c.hefttitel,
                                          c.zustand,       c.heftVorhanden, c.heftGelesen};
    for (QWidget *control : valueFields)
        if (control)
            m_valueTakingMenu.attach(control);
    m_priceHints.attach({c.einkaufspreis, c.katalogwert, c.schaetzwert, c.coverpreis});
    m_issueFields.attach({c.serientitel, c.erscheinungsdatum, c.coverpreis, c.einkaufspreis, c.katalogwert,
                          c.anzahlGeschichten, c.beilageVorhanden, c.beilage});
}

void TMainAids::attachGeschichten(const GeschichtenAidControls &c)
{
    AttachPickListFilter(m_module, c.sprache, picklist::Sprache);
    const std::pair<ui::DBLookupComboBox *, ArtistRole> artists[] = {
        {c.texter, ArtistRole::Texter},     {c.zeichner, ArtistRole::Zeichner},
        {c.tuscher, ArtistRole::Tuscher},   {c.colorist, ArtistRole::Colorist},
        {c.uebersetzer, ArtistRole::Uebersetzer},
    };
    for (const auto &[combo, role] : artists)
        AttachArtistRoleFilter(*m_module.TblKuenstler, combo, role);
    m_storyLookups.attach({c.serientitel, c.heftNrBez, c.nrFortsetzung});
}

void TMainAids::attachKuenstler(const KuenstlerAidControls &c)
{
    AttachPickListFilter(m_module, c.nationalitaet, picklist::Nationalitaet);
}

void TMainAids::attachZubehoer(const ZubehoerAidControls &c)
{
    AttachPickListFilter(m_module, c.kategorie, picklist::Kategorie);
}

void TMainAids::SetArtistRoleFilter(int role)
{
    ::SetArtistRoleFilter(*m_module.TblKuenstler, role);
}
