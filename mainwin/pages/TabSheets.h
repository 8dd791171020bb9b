#pragma once

#include "mainwin/pages/PageSheet.h"

class TfcImageBtn;

namespace ui {
class DBComboBox;
class DBRadioGroup;
} // namespace ui

// The six pages of the main window with the controls of their tables. The
// field handlers, pick-list filters, menus and hints of the controls are the
// editing aids' part; finding records works on the page tables from the
// toolbar.

class TTabSheetSerien : public TPageSheet
{
    Q_OBJECT

public:
    explicit TTabSheetSerien(TDMSkarb &module, QWidget *parent = nullptr);

    ui::DBEdit *DBEditSerienTitel;
    ui::DBEdit *DBEditSerienUntertitel;
    ui::DBLookupComboBox *RxDBLookupCoboxSerienGenre;
    ui::DBLookupComboBox *RxDBLookupComboBoxSerienVerlag;
    ui::DBDateEdit *DBSERIENDateSerienVON;
    ui::DBDateEdit *DBSERIENDateSerienBIS;
    ui::DBCheckBox *SerienKomplettDBCheckBox;
    ui::DBCheckBox *SerienSammelSerieDBCheckBox;
    ui::DBRichEdit *DBRichEditSerienBesonderheiten;
    ui::DBRichEdit *DBRichEditSerienQuerverweise;
    TDBMImage *DBMImageSerien;
    ui::DBLabel *DBTextSerienGesamtSchaetzwert;
    ui::DBLabel *DBTextSerienAnzahlHefte;
    ui::DBLabel *DBTextSerienAnzVariantCover;
};

class TTabSheetHefte : public TPageSheet
{
    Q_OBJECT

public:
    explicit TTabSheetHefte(TDMSkarb &module, QWidget *parent = nullptr);

    ui::DBLookupComboBox *DBLookupCmBoxEditHefteSerientitel;
    ui::DBLabel *DBTextHefteVerlag;
    ui::DBLabel *DBTextHefteSerienUntertitel;
    ui::DBLabel *DBTextHefteSchaetzwert;
    ui::DBEdit *DBEditHefteNrBez;
    ui::DBEdit *DBEditHefteHeftNr;
    ui::DBEdit *DBEditHefteTitel;
    ui::DBEdit *DBEditHefteISBN;
    ui::DBEdit *DBEditHefteAuflage;
    ui::DBEdit *DBEditHefteAnzahlSeiten;
    ui::DBEdit *DBEditHefteANZAHLGESCHICHTEN;
    ui::DBLookupComboBox *RxDBLookupComboAusgabe;
    ui::DBLookupComboBox *RxDBLookupCmboxHefteFormat;
    ui::DBLookupComboBox *DBLookupComboBoxHefteBeilage;
    ui::DBEdit *DBEditCOVERPREIS;
    ui::DBEdit *EditEINKAUFSPREIS;
    ui::DBEdit *DBEditHefteKatalogwert;
    ui::DBDateEdit *DBDateEditErschHefte;
    ui::DBRadioGroup *DBRadioGroupHefteColor;
    // The condition list: its items come with the editing aids.
    ui::DBComboBox *DBComboBoxHefteZustand;
    ui::DBCheckBox *HefteHeftVorhandenDBChkBox;
    ui::DBCheckBox *HefteHeftGelesenDBChkBox;
    ui::DBCheckBox *HefteBeilageVorhandenDBChkBox;
    ui::DBRichEdit *DBRichEditHefteBesonderheiten;
    TDBMImage *DBMImageHefte;
    TfcImageBtn *LCoolButtonHefteZoom;
};

class TTabSheetGeschichten : public TPageSheet
{
    Q_OBJECT

public:
    explicit TTabSheetGeschichten(TDMSkarb &module, QWidget *parent = nullptr);

    ui::DBLookupComboBox *DBLookupComboBoxEditGeschichtenTitel;
    ui::DBLookupComboBox *DBLCmBoxGeschichtenHeftNr;
    ui::DBLabel *DBTextGeschichtenVerlag;
    ui::DBLabel *DBTextGeschichtenSerienUntertitel;
    ui::DBLabel *DBTextGeschichtenAnzahl;
    ui::DBEdit *DBEditGeschichtenNr;
    ui::DBEdit *DBEditGeschichtenSeitenAnzahl;
    ui::DBEdit *DBEditGeschichtenTitel;
    ui::DBEdit *DBEditGeschichtenOriginalTitel;
    ui::DBEdit *DBEditGeschichtenOriginalSerienTitel;
    ui::DBEdit *DBEditGeschichtenOriginalNummer;
    ui::DBEdit *DBEditGeschichtenOrigSerienUntertitel;
    ui::DBEdit *DBEditGeschichtenOrigVerlag;
    ui::DBEdit *DBEditGeschichtenOrgGeschNr;
    ui::DBEdit *DBEditGeschichtenOrgGeschGesamt;
    ui::DBEdit *DBEditGeschichtenOrigSeitenAnzahl;
    ui::DBEdit *DBEditGeschichtenTeilNr;
    ui::DBEdit *DBEditGeschichtenTeilGesamt;
    ui::DBEdit *DBEditNRFortsetzung;
    ui::DBLookupComboBox *RxDBLookupCmBoxGeschichtenSprache;
    ui::DBLookupComboBox *RxDBCmbBoxAutorEins;
    ui::DBLookupComboBox *RxDBCmbBoxZeichnereins;
    ui::DBLookupComboBox *RxDBCmbBoxTuscherEins;
    ui::DBLookupComboBox *RxDBComboBoxCOLORIST;
    ui::DBLookupComboBox *RxDBComboBoxUEBERSETZER;
    ui::DBRichEdit *DBRichEditGeschichtenBemerkung;
    // The cover of the story's issue, for looking only.
    TDBMImage *DBMImageGeschichtenCover;
};

class TTabSheetKuenstler : public TPageSheet
{
    Q_OBJECT

public:
    explicit TTabSheetKuenstler(TDMSkarb &module, QWidget *parent = nullptr);

    ui::DBEdit *DBEditKuenstlerVorname;
    ui::DBEdit *DBEditKuenstlerNachname;
    ui::DBEdit *DBEditKuenstlerKuenstlerName;
    ui::DBEdit *DBEditKuenstlerGeburtOrt;
    ui::DBEdit *DBEditKuenstlerGeburtsDatum;
    ui::DBEdit *DBEditKuenstlerTodesDatum;
    ui::DBLookupComboBox *RxDBLookupCmBoxKuenstlerNationaliaet;
    ui::DBCheckBox *KuenstlerTexterDBCheckBox;
    ui::DBCheckBox *KuenstlerTuscherDBCheckBox;
    ui::DBCheckBox *KuenstlerZeichnerDBCheckBox;
    ui::DBCheckBox *KuenstlerColoristDBCheckBox;
    ui::DBCheckBox *KuenstlerUebersetzerDBCheckBox;
    ui::DBRichEdit *DBRichEditKuenstlerWerdegang;
    ui::DBRichEdit *DBRichEditKuenstlerBibliographie;
    TDBMImage *DBMImageKuenstler;
};

class TTabSheetZubehoer : public TPageSheet
{
    Q_OBJECT

public:
    explicit TTabSheetZubehoer(TDMSkarb &module, QWidget *parent = nullptr);

    ui::DBEdit *DBEditZubehoerBezeichnung;
    ui::DBEdit *DBEditZubehoerLimitNr;
    ui::DBEdit *DBEditZubehoerLimitGesamt;
    ui::DBEdit *DBEditZubehoerHersteller;
    ui::DBEdit *DBEditZubehoerArtikelNr;
    ui::DBEdit *DBEditZubehoerLadenpreis;
    ui::DBEdit *DBEditZubehoerEinkaufspreis;
    ui::DBEdit *DBEditZubehoerKatalogwert;
    ui::DBLookupComboBox *RxDBLookupComboZubehoerKategorie;
    ui::DBLookupComboBox *DBLookupComboBoxZubehoerSerientitel;
    ui::DBLookupComboBox *DBLookupComboBoxZubehoerKuenstler;
    ui::DBDateEdit *DBDateEditZubehoerErschDatum;
    ui::DBComboBox *DBComboBoxZubehoerZustand;
    ui::DBCheckBox *ZubehoerComicBeilageDBCheckBox;
    ui::DBCheckBox *ZubehoerVorhandenDBCheckBox;
    ui::DBRichEdit *DBRichEditZubehoerBesonderheiten;
    ui::DBLabel *DBTextZubehoerSchaetzwert;
    TDBMImage *DBMImageZubehoer;
    TfcImageBtn *LCoolButtonZubehoerZoom;
};

class TTabSheetHelden : public TPageSheet
{
    Q_OBJECT

public:
    explicit TTabSheetHelden(TDMSkarb &module, QWidget *parent = nullptr);

    ui::DBEdit *DBEditHeldenName;
    ui::DBRichEdit *DBRichEditHeldenQuerverweis;
    ui::DBRichEdit *DBRichEditHeldenBemerkungen;
    TDBMImage *DBMImageHelden;
};

// The page of an index, created with the data module's sources bound.
TPageSheet *CreatePageSheet(Page page, TDMSkarb &module, QWidget *parent);
