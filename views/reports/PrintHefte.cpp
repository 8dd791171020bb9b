#include "views/reports/PrintHefte.h"

#include "core/datamodule/DMSkarb.h"
#include "views/reports/QRDBMImage.h"

using namespace reportlayout;
using report::BandType;

TPRINTHEFTE *PRINTHEFTE = nullptr;

namespace {

// Labels at 41.0 and 123.0, their values at 57.6 and 141.6.
constexpr double kLeftLabel = 41.0;
constexpr double kLeftValue = 57.6;
constexpr double kRightLabel = 123.0;
constexpr double kRightValue = 141.6;
constexpr double kLeftWidth = kRightLabel - kLeftValue - 1.0;
constexpr double kRightWidth = 190.0 - kRightValue;

} // namespace

TPRINTHEFTE::TPRINTHEFTE(QObject *owner, data::DataSet *dataSet)
    : TDetailReport(owner, dataSetOr(dataSet, &TDMSkarb::TblHefte), QStringLiteral("Skarb- Hefte Detail"))
{
    addLayoutBand(BandType::Title, 8.5, {{Kind::Caption, "QRLabelTitel", "Hefte - Druck", 0.0, 1.0, 190.0, 6.5, Title}});
    addLayoutBand(BandType::ColumnHeader, 5.3,
                  {
                      {Kind::Caption, "QRLabelSERIENTITEL", "SERIENTITEL", kLeftLabel, 0.6, 80.0},
                      {Kind::Caption, "QRLabelVERLAG", "VERLAG", kRightValue, 0.6, kRightWidth},
                      {Kind::Caption, "QRLabelHEFTNR", "HEFTNR", 228.3, 0.6, 18.0},
                      {Kind::Caption, "QRLabelERSCHEINUNGSDATUM", "ERSCHEINUNGSDATUM", 249.8, 0.6, 30.0},
                  },
                  true);
    report::Band &detail = addLayoutBand(
        BandType::Detail, 56.9,
        {
            {Kind::Picture, "QRDBMImageHeft", "BILD", 1.3, 0.9, 38.4, 45.9},
            {Kind::Expression, "QRExprSerientitel", "[SERIENTITEL]", kLeftLabel, 0.0, 97.0, 0, Bold},
            {Kind::Expression, "QRExprVerlag", "[VERLAG]", kRightValue, 0.0, kRightWidth, 0, Bold},
            {Kind::Expression, "QRExprHeftnr", "[HEFTNR]", 228.3, 0.0, 18.0, 0, Right},
            {Kind::Expression, "QRExprErscheinungsdatum", "[ERSCHEINUNGSDATUM]", 249.8, 0.0, 30.0},

            {Kind::Value, "QRDBTextSERIENUNTERTITEL", "SERIENUNTERTITEL", kLeftLabel, 5.0, 69.1},
            {Kind::Caption, "QRLabelBeilagen", "Beilagen", kRightLabel, 5.0, 18.0},
            {Kind::Value, "QRDBTextBEILAGE", "BEILAGE", kRightValue, 5.0, kRightWidth},

            {Kind::Caption, "QRLabelHeftNr", "HeftNr.", kLeftLabel, 9.0, 16.0},
            {Kind::Value, "QRDBTextNRBEZ", "NRBEZ", kLeftValue, 9.0, kLeftWidth},
            {Kind::Caption, "QRLabelEinkaufspr", "Einkaufspr.", kRightLabel, 9.0, 18.0},
            {Kind::Value, "QRDBTextEINKAUFSPREIS", "EINKAUFSPREIS", kRightValue, 9.0, kRightWidth},

            {Kind::Caption, "QRLabelAnzGesch", "AnzGesch.", kLeftLabel, 14.3, 16.0},
            {Kind::Value, "QRDBTextANZAHLGESCHICHTEN", "ANZAHLGESCHICHTEN", kLeftValue, 14.3, kLeftWidth},
            {Kind::Caption, "QRLabelKatalogwert", "Katalogwert", kRightLabel, 14.3, 18.0},
            {Kind::Value, "QRDBTextKATALOGWERT", "KATALOGWERT", kRightValue, 14.3, kRightWidth},

            {Kind::Caption, "QRLabelErschd", "Erschd.", kLeftLabel, 18.5, 16.0},
            {Kind::Value, "QRDBTextERSCHEINUNGSDATUM", "ERSCHEINUNGSDATUM", kLeftValue, 18.5, kLeftWidth},
            {Kind::Caption, "QRLabelSchaetzwert", "Schätzwert", kRightLabel, 18.5, 18.0},
            {Kind::Value, "QRDBTextSCHAETZWERT", "SCHAETZWERT", kRightValue, 18.5, kRightWidth},

            {Kind::Caption, "QRLabelFormat", "Format", kLeftLabel, 23.5, 16.0},
            {Kind::Value, "QRDBTextFORMAT", "FORMAT", kLeftValue, 23.5, kLeftWidth},
            {Kind::Caption, "QRLabelCoverPreis", "CoverPreis", kRightLabel, 23.3, 18.0},
            {Kind::Value, "QRDBTextCOVERPREIS", "COVERPREIS", kRightValue, 23.3, kRightWidth},

            {Kind::Caption, "QRLabelZustand", "Zustand(%)", kLeftLabel, 28.0, 16.0},
            {Kind::Value, "QRDBTextZUSTAND", "ZUSTAND", kLeftValue, 28.0, kLeftWidth},
            {Kind::Caption, "QRLabelAusgabe", "Ausgabe", kRightLabel, 28.3, 18.0},
            {Kind::Value, "QRDBTextAUSGABE", "AUSGABE", kRightValue, 28.3, kRightWidth},

            {Kind::Caption, "QRLabelAuflage", "Auflage", kLeftLabel, 33.1, 16.0},
            {Kind::Value, "QRDBTextAUFLAGE", "AUFLAGE", kLeftValue, 33.1, kLeftWidth},
            {Kind::Caption, "QRLabelHefttitel", "Hefttitel", kLeftLabel, 37.8, 16.0},
            {Kind::Value, "QRDBTextHEFTTITEL", "HEFTTITEL", kLeftValue, 37.8, 190.0 - kLeftValue},

            {Kind::YesNo, "QRLabelheftvorhanden", nullptr, kLeftLabel, 42.6, 60.0},
            {Kind::YesNo, "QRLabelHeftgelesen", nullptr, kRightLabel, 42.6, 60.0},

            {Kind::Caption, "QRLabelBesonderh", "Besonderh.", 1.3, 47.6, 17.0, 0, Bold},
            {Kind::Memo, "QRDBRichTextBesonderheiten", nullptr, 18.8, 47.6, 170.1, 8.5},
        });
    addPageFooter(6.3);

    setMemoColumns({{"BESONDERHEITEN", "QRDBRichTextBesonderheiten"}});
    setYesNoLabels({
        {"QRLabelheftvorhanden", "HEFTVORHANDEN", "Heft vorhanden : nein", "Heft vorhanden : ja"},
        {"QRLabelHeftgelesen", "HEFTGELESEN", "Heft gelesen : nein", "Heft gelesen : ja"},
    });
    detail.beforePrint = [this](report::Band &band, bool &print) { DetailBand1BeforePrint(band, print); };
    QRDBRichTextBesonderheiten = item<report::Memo>("QRDBRichTextBesonderheiten");
    QRLabelheftvorhanden = item<report::Label>("QRLabelheftvorhanden");
    QRLabelHeftgelesen = item<report::Label>("QRLabelHeftgelesen");
    QRDBMImageHeft = item<TQRDBMImage>("QRDBMImageHeft");
}
