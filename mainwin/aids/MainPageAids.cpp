#include "mainwin/aids/MainPageAids.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/aids/MainAids.h"
#include "mainwin/pages/TabSheets.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/ImageButton.h"
#include "views/search/BaseSearchFrm.h"


TMainPageAids::TMainPageAids(TFrmMain &window)
    : QObject(&window)
    , m_window(window)
    , m_aids(std::make_unique<TMainAids>(*DMSkarb, *this,
                                         AidsMenus{window.PopUpMCurrency, window.PopUpMenuDateColor,
                                                   window.PopUpJumpBeilage, window.PopUpMenuWertUeberNahme}))
{
    setObjectName(QStringLiteral("MainPageAids"));
    attachPages();
}

TMainPageAids::~TMainPageAids() = default;

void TMainPageAids::attachPages()
{
    if (TTabSheetSerien *p = m_window.TabSheetSerien)
        m_aids->attachSerien({p->RxDBLookupCoboxSerienGenre, p->RxDBLookupComboBoxSerienVerlag, p->DBSERIENDateSerienVON,
                              p->DBSERIENDateSerienBIS, p->SerienKomplettDBCheckBox});
    if (TTabSheetHefte *p = m_window.TabSheetHefte)
        m_aids->attachHefte({p->DBLookupCmBoxEditHefteSerientitel, p->RxDBLookupComboAusgabe, p->RxDBLookupCmboxHefteFormat,
                             p->DBLookupComboBoxHefteBeilage, p->DBEditHefteTitel, p->DBEditHefteAuflage,
                             p->DBEditHefteAnzahlSeiten, p->DBEditHefteANZAHLGESCHICHTEN, p->DBEditCOVERPREIS,
                             p->EditEINKAUFSPREIS, p->DBEditHefteKatalogwert, p->DBTextHefteSchaetzwert,
                             p->DBDateEditErschHefte, p->DBComboBoxHefteZustand, p->HefteHeftVorhandenDBChkBox,
                             p->HefteHeftGelesenDBChkBox, p->HefteBeilageVorhandenDBChkBox});
    if (TTabSheetGeschichten *p = m_window.TabSheetGeschichten)
        m_aids->attachGeschichten({p->DBLookupComboBoxEditGeschichtenTitel, p->DBLCmBoxGeschichtenHeftNr,
                                   p->DBEditNRFortsetzung, p->RxDBLookupCmBoxGeschichtenSprache, p->RxDBCmbBoxAutorEins,
                                   p->RxDBCmbBoxZeichnereins, p->RxDBCmbBoxTuscherEins, p->RxDBComboBoxCOLORIST,
                                   p->RxDBComboBoxUEBERSETZER});
    if (TTabSheetKuenstler *p = m_window.TabSheetKuenstler)
        m_aids->attachKuenstler({p->RxDBLookupCmBoxKuenstlerNationaliaet});
    if (TTabSheetZubehoer *p = m_window.TabSheetZubehoer)
        m_aids->attachZubehoer({p->RxDBLookupComboZubehoerKategorie});
    // The colours of the dates shown first.
    m_aids->RefreshDateColors();
}

void TMainPageAids::UpdatePriceHints()
{
    m_aids->UpdatePriceHints();
}

void TMainPageAids::RefreshDateColors()
{
    m_aids->RefreshDateColors();
}

void TMainPageAids::SetArtistRoleFilter(int role)
{
    m_aids->SetArtistRoleFilter(role);
}

bool TMainPageAids::isIssuesPageCurrent() const
{
    return m_window.currentPage() == Page::Hefte;
}

void TMainPageAids::pressRegisterButton(int index)
{
    if (TfcImageBtn *button = m_window.registerButtons.value(index))
        button->click();
}

std::optional<QString> TMainPageAids::chooseFromSearch(const QString &sql, const QVariantMap &params, int resultColumn)
{
    // The grid belongs to the window while it is open and goes with its query when it closes.
    const auto form = std::make_unique<TFrmBaseSearch>(&m_window);
    form->SetSearchSQL(sql, resultColumn, params);
    if (form->exec() != QDialog::Accepted)
        return std::nullopt;
    return form->ResultValue;
}
