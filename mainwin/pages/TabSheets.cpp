#include "mainwin/pages/TabSheets.h"

#include "mainwin/pages/PageArt.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/dbcontrols/DBCheckBox.h"
#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBLabel.h"
#include "platform/widgets/dbcontrols/DBLookupComboBox.h"
#include "platform/widgets/dbcontrols/DBRadioGroup.h"
#include "platform/widgets/dbcontrols/DBRichEdit.h"
#include "views/picture/DBMImage.h"

namespace {

const QString kArtistKey = QStringLiteral("NVKNCOMBI");

// The zoom button under a picture: the picture's preview window, the button
// disabled while it is open.
TfcImageBtn *zoomButton(QWidget *page, TDBMImage *picture, const QString &name, const QPoint &at)
{
    auto *button = new TfcImageBtn(pageart::toolGlyph(pageart::ToolGlyph::Zoom), QStringLiteral("Vergrößern"), page);
    button->setObjectName(name);
    button->move(at);
    QObject::connect(button, &QAbstractButton::clicked, page, [button, picture] {
        button->setEnabled(false);
        try {
            picture->ShowPreview();
        } catch (...) {
            ui::reportException();
        }
        button->setEnabled(true);
    });
    return button;
}

} // namespace

// ---------------------------------------------------------------- Serien

TTabSheetSerien::TTabSheetSerien(TDMSkarb &module, QWidget *parent)
    : TPageSheet(Page::Serien, module, parent)
{
    Column c{12, 14, 110};
    DBEditSerienTitel = edit(QStringLiteral("DBEditSerienTitel"), QStringLiteral("TITEL"), row(c, QStringLiteral("Titel"), 350));
    DBEditSerienUntertitel = edit(QStringLiteral("DBEditSerienUntertitel"), QStringLiteral("SERIENUNTERTITEL"),
                                  row(c, QStringLiteral("Untertitel"), 350));
    RxDBLookupCoboxSerienGenre = pickList(QStringLiteral("RxDBLookupCoboxSerienGenre"), QStringLiteral("GENRE"),
                                          row(c, QStringLiteral("Genre"), 220));
    RxDBLookupComboBoxSerienVerlag = pickList(QStringLiteral("RxDBLookupComboBoxSerienVerlag"), QStringLiteral("VERLAG"),
                                              row(c, QStringLiteral("Verlag"), 220));
    DBSERIENDateSerienVON = dateEdit(QStringLiteral("DBSERIENDateSerienVON"), QStringLiteral("VON"),
                                     row(c, QStringLiteral("Von"), 130));
    DBSERIENDateSerienBIS = dateEdit(QStringLiteral("DBSERIENDateSerienBIS"), QStringLiteral("BIS"),
                                     row(c, QStringLiteral("Bis"), 130));
    SerienKomplettDBCheckBox = checkBox(QStringLiteral("SerienKomplettDBCheckBox"), QStringLiteral("KOMPLETT"),
                                        QStringLiteral("Komplett"), QRect(122, c.y, 110, 22));
    setHint(SerienKomplettDBCheckBox, QStringLiteral("Das ist ein freudiges Ereignis\r\nIst die Serien komplett vorhanden?"));
    SerienSammelSerieDBCheckBox = checkBox(QStringLiteral("SerienSammelSerieDBCheckBox"), QStringLiteral("SAMMELSERIE"),
                                           QStringLiteral("Sammelserie"), QRect(250, c.y, 130, 22));
    setHint(SerienSammelSerieDBCheckBox, QStringLiteral("Wollen Sie diese Serie sammeln?"));
    c.y += 36;
    DBTextSerienGesamtSchaetzwert = readOnlyText(QStringLiteral("DBTextSerienGesamtSchaetzwert"),
                                                 QStringLiteral("GESAMTSCHAETZWERT"), row(c, QStringLiteral("Gesamtwert"), 130));
    DBTextSerienAnzahlHefte = readOnlyText(QStringLiteral("DBTextSerienAnzahlHefte"), QStringLiteral("ANZAHLHEFTE"),
                                           row(c, QStringLiteral("Anzahl Hefte"), 80));
    DBTextSerienAnzVariantCover = readOnlyText(QStringLiteral("DBTextSerienAnzVariantCover"),
                                               QStringLiteral("ANZVARIANTCOVER"), row(c, QStringLiteral("Variantcover"), 80));
    DBRichEditSerienBesonderheiten = memo(QStringLiteral("DBRichEditSerienBesonderheiten"), QStringLiteral("BESONDERHEITEN"),
                                          QStringLiteral("Besonderheiten"), QRect(12, 318, 226, 172));
    DBRichEditSerienQuerverweise = memo(QStringLiteral("DBRichEditSerienQuerverweise"), QStringLiteral("QUERVERWEISE"),
                                        QStringLiteral("Querverweise"), QRect(248, 318, 226, 172));
    DBMImageSerien = picture(QStringLiteral("DBMImageSerien"), QStringLiteral("BILD"), QRect(490, 14, 240, 476));
    DBMImageSerien->setAcceptFiles(true);
}

// ---------------------------------------------------------------- Hefte

TTabSheetHefte::TTabSheetHefte(TDMSkarb &module, QWidget *parent)
    : TPageSheet(Page::Hefte, module, parent)
{
    Column c{10, 14, 92};
    DBLookupCmBoxEditHefteSerientitel = lookupCombo(QStringLiteral("DBLookupCmBoxEditHefteSerientitel"),
                                                    QStringLiteral("SERIENTITEL"), module.DSSerien, QStringLiteral("TITEL"),
                                                    QStringLiteral("TITEL;VERLAG;SERIENUNTERTITEL"),
                                                    row(c, QStringLiteral("Serie"), 222));
    DBTextHefteVerlag = readOnlyText(QStringLiteral("DBTextHefteVerlag"), QStringLiteral("VERLAG"),
                                     row(c, QStringLiteral("Verlag"), 222));
    DBTextHefteSerienUntertitel = readOnlyText(QStringLiteral("DBTextHefteSerienUntertitel"), QStringLiteral("SERIENUNTERTITEL"),
                                               row(c, QStringLiteral("Untertitel"), 222));
    DBEditHefteNrBez = edit(QStringLiteral("DBEditHefteNrBez"), QStringLiteral("NRBEZ"), row(c, QStringLiteral("Nr."), 90));
    DBEditHefteTitel = edit(QStringLiteral("DBEditHefteTitel"), QStringLiteral("HEFTTITEL"), row(c, QStringLiteral("Hefttitel"), 222));
    DBEditHefteISBN = edit(QStringLiteral("DBEditHefteISBN"), QStringLiteral("ISBN"), row(c, QStringLiteral("ISBN"), 150));
    RxDBLookupComboAusgabe = pickList(QStringLiteral("RxDBLookupComboAusgabe"), QStringLiteral("AUSGABE"),
                                      row(c, QStringLiteral("Ausgabe"), 150));
    RxDBLookupCmboxHefteFormat = pickList(QStringLiteral("RxDBLookupCmboxHefteFormat"), QStringLiteral("FORMAT"),
                                          row(c, QStringLiteral("Format"), 150));
    DBLookupComboBoxHefteBeilage = lookupCombo(QStringLiteral("DBLookupComboBoxHefteBeilage"), QStringLiteral("BEILAGE"),
                                               module.DSLookupBeilage, QStringLiteral("BEZEICHNUNG"),
                                               QStringLiteral("BEZEICHNUNG"), row(c, QStringLiteral("Beilage"), 150));
    DBDateEditErschHefte = dateEdit(QStringLiteral("DBDateEditErschHefte"), QStringLiteral("ERSCHEINUNGSDATUM"),
                                    row(c, QStringLiteral("Erschienen"), 120));
    DBComboBoxHefteZustand = new ui::DBComboBox(this);
    placeWidget(DBComboBoxHefteZustand, QStringLiteral("DBComboBoxHefteZustand"), row(c, QStringLiteral("Zustand"), 150));
    DBComboBoxHefteZustand->setDataSource(source());
    DBComboBoxHefteZustand->setDataField(QStringLiteral("ZUSTAND"));
    HefteHeftVorhandenDBChkBox = checkBox(QStringLiteral("HefteHeftVorhandenDBChkBox"), QStringLiteral("HEFTVORHANDEN"),
                                          QStringLiteral("Heft vorhanden"), QRect(10, c.y + 2, 150, 22));
    HefteHeftGelesenDBChkBox = checkBox(QStringLiteral("HefteHeftGelesenDBChkBox"), QStringLiteral("HEFTGELESEN"),
                                        QStringLiteral("Heft gelesen"), QRect(170, c.y + 2, 150, 22));
    HefteBeilageVorhandenDBChkBox = checkBox(QStringLiteral("HefteBeilageVorhandenDBChkBox"), QStringLiteral("BEILAGEVORHANDEN"),
                                             QStringLiteral("Beilage vorhanden"), QRect(330, c.y + 2, 170, 22));

    Column d{330, 14, 92};
    DBEditHefteHeftNr = edit(QStringLiteral("DBEditHefteHeftNr"), QStringLiteral("HEFTNR"), row(d, QStringLiteral("Heftnummer"), 110), 5);
    DBEditHefteAuflage = edit(QStringLiteral("DBEditHefteAuflage"), QStringLiteral("AUFLAGE"), row(d, QStringLiteral("Auflage"), 110), 2);
    DBEditHefteAnzahlSeiten = edit(QStringLiteral("DBEditHefteAnzahlSeiten"), QStringLiteral("ANZAHLSEITEN"),
                                   row(d, QStringLiteral("Seiten"), 110));
    DBEditHefteANZAHLGESCHICHTEN = edit(QStringLiteral("DBEditHefteANZAHLGESCHICHTEN"), QStringLiteral("ANZAHLGESCHICHTEN"),
                                        row(d, QStringLiteral("Geschichten"), 110), 2);
    DBEditCOVERPREIS = edit(QStringLiteral("DBEditCOVERPREIS"), QStringLiteral("COVERPREIS"), row(d, QStringLiteral("Coverpreis"), 110));
    EditEINKAUFSPREIS = edit(QStringLiteral("EditEINKAUFSPREIS"), QStringLiteral("EINKAUFSPREIS"),
                             row(d, QStringLiteral("Einkaufspreis"), 110));
    DBEditHefteKatalogwert = edit(QStringLiteral("DBEditHefteKatalogwert"), QStringLiteral("KATALOGWERT"),
                                  row(d, QStringLiteral("Katalogwert"), 110));
    DBTextHefteSchaetzwert = readOnlyText(QStringLiteral("DBTextHefteSchaetzwert"), QStringLiteral("SCHAETZWERT"),
                                          row(d, QStringLiteral("Schätzwert"), 110));
    DBRadioGroupHefteColor = new ui::DBRadioGroup(this);
    placeWidget(DBRadioGroupHefteColor, QStringLiteral("DBRadioGroupHefteColor"), QRect(330, d.y + 4, 202, 70));
    DBRadioGroupHefteColor->setItems({QStringLiteral("Farbe"), QStringLiteral("Farbe + s/w"), QStringLiteral("s/w")},
                                     {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    DBRadioGroupHefteColor->setDataSource(source());
    DBRadioGroupHefteColor->setDataField(QStringLiteral("COLOR"));
    {
        QPalette palette = DBRadioGroupHefteColor->palette();
        palette.setColor(QPalette::WindowText, pageart::LabelText);
        DBRadioGroupHefteColor->setPalette(palette);
    }

    DBRichEditHefteBesonderheiten = memo(QStringLiteral("DBRichEditHefteBesonderheiten"), QStringLiteral("BESONDERHEITEN"),
                                         QStringLiteral("Besonderheiten"), QRect(10, 348, 522, 142));
    DBMImageHefte = picture(QStringLiteral("DBMImageHefte"), QStringLiteral("BILD"), QRect(546, 14, 186, 279));
    DBMImageHefte->setStretch(true);
    DBMImageHefte->setAcceptFiles(true);
    LCoolButtonHefteZoom = zoomButton(this, DBMImageHefte, QStringLiteral("LCoolButtonHefteZoom"), QPoint(624, 300));
}

// ---------------------------------------------------------------- Geschichten

TTabSheetGeschichten::TTabSheetGeschichten(TDMSkarb &module, QWidget *parent)
    : TPageSheet(Page::Geschichten, module, parent)
{
    Column c{10, 14, 95};
    DBLookupComboBoxEditGeschichtenTitel = lookupCombo(QStringLiteral("DBLookupComboBoxEditGeschichtenTitel"),
                                                       QStringLiteral("SERIENTITEL"), module.DSSerien, QStringLiteral("TITEL"),
                                                       QStringLiteral("TITEL;VERLAG;SERIENUNTERTITEL"),
                                                       row(c, QStringLiteral("Serie"), 200));
    DBLCmBoxGeschichtenHeftNr = lookupCombo(QStringLiteral("DBLCmBoxGeschichtenHeftNr"), QStringLiteral("HEFTNRBEZ"),
                                            module.DSHefte, QStringLiteral("NRBEZ"), QStringLiteral("NRBEZ;AUSGABE;HEFTNR"),
                                            row(c, QStringLiteral("Heft"), 110));
    DBTextGeschichtenVerlag = readOnlyText(QStringLiteral("DBTextGeschichtenVerlag"), QStringLiteral("VERLAG"),
                                           row(c, QStringLiteral("Verlag"), 200));
    DBTextGeschichtenSerienUntertitel = readOnlyText(QStringLiteral("DBTextGeschichtenSerienUntertitel"),
                                                     QStringLiteral("SERIENUNTERTITEL"), row(c, QStringLiteral("Untertitel"), 200));
    DBTextGeschichtenAnzahl = readOnlyText(QStringLiteral("DBTextGeschichtenAnzahl"), QStringLiteral("ANZAHLGESCHICHTEN"),
                                           row(c, QStringLiteral("Geschichten"), 60));
    DBEditGeschichtenNr = edit(QStringLiteral("DBEditGeschichtenNr"), QStringLiteral("GESCHICHTENNR"),
                               row(c, QStringLiteral("Geschichte Nr."), 60));
    DBEditGeschichtenSeitenAnzahl = edit(QStringLiteral("DBEditGeschichtenSeitenAnzahl"), QStringLiteral("SEITENANZAHL"),
                                         row(c, QStringLiteral("Seiten"), 60));
    DBEditGeschichtenTitel = edit(QStringLiteral("DBEditGeschichtenTitel"), QStringLiteral("GESCHICHTENTITEL"),
                                  row(c, QStringLiteral("Titel"), 200));
    RxDBLookupCmBoxGeschichtenSprache = pickList(QStringLiteral("RxDBLookupCmBoxGeschichtenSprache"), QStringLiteral("SPRACHE"),
                                                 row(c, QStringLiteral("Sprache"), 150));
    const QRect part = row(c, QStringLiteral("Teil"), 50);
    DBEditGeschichtenTeilNr = edit(QStringLiteral("DBEditGeschichtenTeilNr"), QStringLiteral("TEILNR"), part);
    caption(QStringLiteral("von"), QRect(part.right() + 8, part.y(), 30, 22));
    DBEditGeschichtenTeilGesamt = edit(QStringLiteral("DBEditGeschichtenTeilGesamt"), QStringLiteral("TEILGESAMT"),
                                       part.translated(part.width() + 42, 0));
    DBEditNRFortsetzung = edit(QStringLiteral("DBEditNRFortsetzung"), QStringLiteral("NRFORTSETZUNG"),
                               row(c, QStringLiteral("Fortsetzung in"), 100));

    Column d{315, 14, 100};
    DBEditGeschichtenOriginalTitel = edit(QStringLiteral("DBEditGeschichtenOriginalTitel"), QStringLiteral("ORIGINALTITEL"),
                                          row(d, QStringLiteral("Originaltitel"), 170));
    DBEditGeschichtenOriginalSerienTitel = edit(QStringLiteral("DBEditGeschichtenOriginalSerienTitel"),
                                                QStringLiteral("ORIGINALSERIENTITEL"), row(d, QStringLiteral("Orig.-Serie"), 170));
    DBEditGeschichtenOrigSerienUntertitel = edit(QStringLiteral("DBEditGeschichtenOrigSerienUntertitel"),
                                                 QStringLiteral("ORIGSERIENUNTERTITEL"),
                                                 row(d, QStringLiteral("Orig.-Untertitel"), 170));
    DBEditGeschichtenOrigVerlag = edit(QStringLiteral("DBEditGeschichtenOrigVerlag"), QStringLiteral("ORIGVERLAG"),
                                       row(d, QStringLiteral("Orig.-Verlag"), 170));
    DBEditGeschichtenOriginalNummer = edit(QStringLiteral("DBEditGeschichtenOriginalNummer"), QStringLiteral("ORIGINALNUMMER"),
                                           row(d, QStringLiteral("Orig.-Nummer"), 70));
    const QRect original = row(d, QStringLiteral("Orig.-Gesch."), 50);
    DBEditGeschichtenOrgGeschNr = edit(QStringLiteral("DBEditGeschichtenOrgGeschNr"), QStringLiteral("ORGGESCHNR"), original);
    caption(QStringLiteral("von"), QRect(original.right() + 8, original.y(), 30, 22));
    DBEditGeschichtenOrgGeschGesamt = edit(QStringLiteral("DBEditGeschichtenOrgGeschGesamt"), QStringLiteral("ORGGESCHGESAMT"),
                                           original.translated(original.width() + 42, 0));
    DBEditGeschichtenOrigSeitenAnzahl = edit(QStringLiteral("DBEditGeschichtenOrigSeitenAnzahl"),
                                             QStringLiteral("ORIGSEITENANZAHL"), row(d, QStringLiteral("Orig.-Seiten"), 70));
    auto artist = [&](const char *name, const char *field, const char *text) {
        return lookupCombo(QString::fromLatin1(name), QString::fromLatin1(field), module.DSKuenstler, kArtistKey, kArtistKey,
                           row(d, QString::fromUtf8(text), 170));
    };
    RxDBCmbBoxAutorEins = artist("RxDBCmbBoxAutorEins", "TEXTER", "Texter");
    RxDBCmbBoxZeichnereins = artist("RxDBCmbBoxZeichnereins", "ZEICHNER", "Zeichner");
    RxDBCmbBoxTuscherEins = artist("RxDBCmbBoxTuscherEins", "TUSCHER", "Tuscher");
    RxDBComboBoxCOLORIST = artist("RxDBComboBoxCOLORIST", "COLORIST", "Colorist");
    RxDBComboBoxUEBERSETZER = artist("RxDBComboBoxUEBERSETZER", "UEBERSETZER", "Übersetzer");

    DBRichEditGeschichtenBemerkung = memo(QStringLiteral("DBRichEditGeschichtenBemerkung"), QStringLiteral("BEMERKUNG"),
                                          QStringLiteral("Bemerkung"), QRect(10, 348, 575, 142));
    // The cover follows the story's issue, read by the key.
    DBMImageGeschichtenCover = new TDBMImage(this);
    placeWidget(DBMImageGeschichtenCover, QStringLiteral("DBMImageGeschichtenCover"), QRect(597, 14, 136, 204));
    DBMImageGeschichtenCover->setDataSource(module.DSSuchBildInHefte);
    DBMImageGeschichtenCover->setDataField(QStringLiteral("BILD"));
    DBMImageGeschichtenCover->setReadOnly(true);
    DBMImageGeschichtenCover->setStretch(true);
    DBMImageGeschichtenCover->setPopupOptions(mipoPopupPreviewLabel | mipoPopupSaveToFile | mipoPopupToPrinter
                                              | mipoPopupCopyToClipBoard);
}

// ---------------------------------------------------------------- Kuenstler

TTabSheetKuenstler::TTabSheetKuenstler(TDMSkarb &module, QWidget *parent)
    : TPageSheet(Page::Kuenstler, module, parent)
{
    Column c{12, 14, 110};
    DBEditKuenstlerVorname = edit(QStringLiteral("DBEditKuenstlerVorname"), QStringLiteral("VORNAME"),
                                  row(c, QStringLiteral("Vorname"), 220));
    DBEditKuenstlerNachname = edit(QStringLiteral("DBEditKuenstlerNachname"), QStringLiteral("NACHNAME"),
                                   row(c, QStringLiteral("Nachname"), 220));
    DBEditKuenstlerKuenstlerName = edit(QStringLiteral("DBEditKuenstlerKuenstlerName"), QStringLiteral("KUENSTLERNAME"),
                                        row(c, QStringLiteral("Künstlername"), 220));
    DBEditKuenstlerGeburtOrt = edit(QStringLiteral("DBEditKuenstlerGeburtOrt"), QStringLiteral("GEBURTORT"),
                                    row(c, QStringLiteral("Geburtsort"), 220));
    DBEditKuenstlerGeburtsDatum = edit(QStringLiteral("DBEditKuenstlerGeburtsDatum"), QStringLiteral("GEBURTSDATUM"),
                                       row(c, QStringLiteral("Geboren"), 100));
    DBEditKuenstlerTodesDatum = edit(QStringLiteral("DBEditKuenstlerTodesDatum"), QStringLiteral("TODESDATUM"),
                                     row(c, QStringLiteral("Gestorben"), 100));
    RxDBLookupCmBoxKuenstlerNationaliaet = pickList(QStringLiteral("RxDBLookupCmBoxKuenstlerNationaliaet"),
                                                    QStringLiteral("NATIONALITAET"), row(c, QStringLiteral("Nationalität"), 200));
    int y = 14;
    auto role = [&](const char *name, const char *field, const char *text) {
        ui::DBCheckBox *box = checkBox(QString::fromLatin1(name), QString::fromLatin1(field), QString::fromUtf8(text),
                                       QRect(372, y, 150, 22));
        y += 25;
        return box;
    };
    KuenstlerTexterDBCheckBox = role("KuenstlerTexterDBCheckBox", "TEXTER", "Texter");
    KuenstlerTuscherDBCheckBox = role("KuenstlerTuscherDBCheckBox", "TUSCHER", "Tuscher");
    KuenstlerZeichnerDBCheckBox = role("KuenstlerZeichnerDBCheckBox", "ZEICHNER", "Zeichner");
    KuenstlerColoristDBCheckBox = role("KuenstlerColoristDBCheckBox", "COLORIST", "Colorist");
    KuenstlerUebersetzerDBCheckBox = role("KuenstlerUebersetzerDBCheckBox", "UEBERSETZER", "Übersetzer");
    DBRichEditKuenstlerWerdegang = memo(QStringLiteral("DBRichEditKuenstlerWerdegang"), QStringLiteral("WERDEGANG"),
                                        QStringLiteral("Werdegang"), QRect(12, 228, 260, 262));
    DBRichEditKuenstlerBibliographie = memo(QStringLiteral("DBRichEditKuenstlerBibliographie"), QStringLiteral("BIBLIOGRAPHIE"),
                                            QStringLiteral("Bibliographie"), QRect(282, 228, 260, 262));
    DBMImageKuenstler = picture(QStringLiteral("DBMImageKuenstler"), QStringLiteral("BILD"), QRect(552, 14, 180, 270));
}

// ---------------------------------------------------------------- Zubehoer

TTabSheetZubehoer::TTabSheetZubehoer(TDMSkarb &module, QWidget *parent)
    : TPageSheet(Page::Zubehoer, module, parent)
{
    Column c{12, 14, 110};
    DBEditZubehoerBezeichnung = edit(QStringLiteral("DBEditZubehoerBezeichnung"), QStringLiteral("BEZEICHNUNG"),
                                     row(c, QStringLiteral("Bezeichnung"), 220));
    RxDBLookupComboZubehoerKategorie = pickList(QStringLiteral("RxDBLookupComboZubehoerKategorie"), QStringLiteral("KATEGORIE"),
                                                row(c, QStringLiteral("Kategorie"), 200));
    DBEditZubehoerHersteller = edit(QStringLiteral("DBEditZubehoerHersteller"), QStringLiteral("HERSTELLER"),
                                    row(c, QStringLiteral("Hersteller"), 220));
    DBEditZubehoerArtikelNr = edit(QStringLiteral("DBEditZubehoerArtikelNr"), QStringLiteral("ARTIKELNR"),
                                   row(c, QStringLiteral("Artikelnummer"), 150));
    DBLookupComboBoxZubehoerSerientitel = lookupCombo(QStringLiteral("DBLookupComboBoxZubehoerSerientitel"),
                                                      QStringLiteral("SERIENTITEL"), module.DSBDECDS_SearchIncTitel,
                                                      QStringLiteral("TITEL"), QStringLiteral("TITEL"),
                                                      row(c, QStringLiteral("Serie"), 220));
    DBLookupComboBoxZubehoerKuenstler = lookupCombo(QStringLiteral("DBLookupComboBoxZubehoerKuenstler"),
                                                    QStringLiteral("KUENSTLER"), module.DSKuenstler, kArtistKey, kArtistKey,
                                                    row(c, QStringLiteral("Künstler"), 220));
    DBDateEditZubehoerErschDatum = dateEdit(QStringLiteral("DBDateEditZubehoerErschDatum"), QStringLiteral("ERSCHDATUM"),
                                            row(c, QStringLiteral("Erschienen"), 120));
    DBComboBoxZubehoerZustand = new ui::DBComboBox(this);
    placeWidget(DBComboBoxZubehoerZustand, QStringLiteral("DBComboBoxZubehoerZustand"), row(c, QStringLiteral("Zustand"), 100));
    DBComboBoxZubehoerZustand->setItems({QStringLiteral("100%"), QStringLiteral("90%"), QStringLiteral("60%"),
                                         QStringLiteral("30%"), QStringLiteral("10%")},
                                        {QStringLiteral("100"), QStringLiteral("90"), QStringLiteral("60"),
                                         QStringLiteral("30"), QStringLiteral("10")});
    setHint(DBComboBoxZubehoerZustand, QStringLiteral("Zustand in Prozent"));
    DBComboBoxZubehoerZustand->setDataSource(source());
    DBComboBoxZubehoerZustand->setDataField(QStringLiteral("ZUSTAND"));

    Column d{360, 14, 92};
    DBEditZubehoerLimitNr = edit(QStringLiteral("DBEditZubehoerLimitNr"), QStringLiteral("LIMITNR"),
                                 row(d, QStringLiteral("Limit Nr."), 80), 5);
    DBEditZubehoerLimitGesamt = edit(QStringLiteral("DBEditZubehoerLimitGesamt"), QStringLiteral("LIMITGESAMT"),
                                     row(d, QStringLiteral("Limit gesamt"), 80), 5);
    DBEditZubehoerLadenpreis = edit(QStringLiteral("DBEditZubehoerLadenpreis"), QStringLiteral("LADENPREIS"),
                                    row(d, QStringLiteral("Ladenpreis"), 90));
    DBEditZubehoerEinkaufspreis = edit(QStringLiteral("DBEditZubehoerEinkaufspreis"), QStringLiteral("EINKAUFSPREIS"),
                                       row(d, QStringLiteral("Einkaufspreis"), 90));
    DBEditZubehoerKatalogwert = edit(QStringLiteral("DBEditZubehoerKatalogwert"), QStringLiteral("KATALOGWERT"),
                                     row(d, QStringLiteral("Katalogwert"), 90));
    DBTextZubehoerSchaetzwert = readOnlyText(QStringLiteral("DBTextZubehoerSchaetzwert"), QStringLiteral("SCHAETZWERT"),
                                             row(d, QStringLiteral("Schätzwert"), 90));
    ZubehoerComicBeilageDBCheckBox = checkBox(QStringLiteral("ZubehoerComicBeilageDBCheckBox"), QStringLiteral("COMICBEILAGE"),
                                              QStringLiteral("Comicbeilage"), QRect(d.x, d.y, 150, 22));
    ZubehoerVorhandenDBCheckBox = checkBox(QStringLiteral("ZubehoerVorhandenDBCheckBox"), QStringLiteral("VORHANDEN"),
                                           QStringLiteral("Vorhanden"), QRect(d.x, d.y + 25, 150, 22));
    DBRichEditZubehoerBesonderheiten = memo(QStringLiteral("DBRichEditZubehoerBesonderheiten"), QStringLiteral("BESONDERHEITEN"),
                                            QStringLiteral("Besonderheiten"), QRect(12, 268, 530, 222));
    DBMImageZubehoer = picture(QStringLiteral("DBMImageZubehoer"), QStringLiteral("BILD"), QRect(552, 14, 180, 240));
    LCoolButtonZubehoerZoom = zoomButton(this, DBMImageZubehoer, QStringLiteral("LCoolButtonZubehoerZoom"), QPoint(627, 262));
}

// ---------------------------------------------------------------- Helden

TTabSheetHelden::TTabSheetHelden(TDMSkarb &module, QWidget *parent)
    : TPageSheet(Page::Helden, module, parent)
{
    Column c{12, 14, 80};
    DBEditHeldenName = edit(QStringLiteral("DBEditHeldenName"), QStringLiteral("NAME"), row(c, QStringLiteral("Name"), 300));
    DBRichEditHeldenQuerverweis = memo(QStringLiteral("DBRichEditHeldenQuerverweis"), QStringLiteral("QUERVERWEIS"),
                                       QStringLiteral("Querverweis"), QRect(12, 78, 260, 412));
    DBRichEditHeldenBemerkungen = memo(QStringLiteral("DBRichEditHeldenBemerkungen"), QStringLiteral("BEMERKUNGEN"),
                                       QStringLiteral("Bemerkungen"), QRect(282, 78, 260, 412));
    DBMImageHelden = picture(QStringLiteral("DBMImageHelden"), QStringLiteral("BILD"), QRect(552, 14, 180, 270));
}

TPageSheet *CreatePageSheet(Page page, TDMSkarb &module, QWidget *parent)
{
    switch (page) {
    case Page::Serien: return new TTabSheetSerien(module, parent);
    case Page::Hefte: return new TTabSheetHefte(module, parent);
    case Page::Geschichten: return new TTabSheetGeschichten(module, parent);
    case Page::Kuenstler: return new TTabSheetKuenstler(module, parent);
    case Page::Zubehoer: return new TTabSheetZubehoer(module, parent);
    case Page::Helden: return new TTabSheetHelden(module, parent);
    }
    return nullptr;
}
