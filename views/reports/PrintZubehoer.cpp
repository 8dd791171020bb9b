#include "views/reports/PrintZubehoer.h"

#include "core/datamodule/DMSkarb.h"
#include "views/reports/QRDBMImage.h"

using namespace reportlayout;
using report::BandType;

TPrintZubehoer *PrintZubehoer = nullptr;

namespace {

// Labels at 37.0 and 91.0, their values at 56.6 and 113.2.
constexpr double kLeftLabel = 37.0;
constexpr double kLeftValue = 56.6;
constexpr double kRightLabel = 91.0;
constexpr double kRightValue = 113.2;
constexpr double kLeftWidth = kRightLabel - kLeftValue - 1.0;
constexpr double kRightWidth = 190.0 - kRightValue;

} // namespace

TPrintZubehoer::TPrintZubehoer(QObject *owner, data::DataSet *dataSet)
    : TDetailReport(owner, dataSetOr(dataSet, &TDMSkarb::TblZubehoer), QStringLiteral("PrintZubehoer"))
{
    addLayoutBand(BandType::PageHeader, 10.6,
                  {
                      {Kind::Caption, "QRLabelTitel", "Druck - Zubehör", 0.0, 0.0, 190.0, 5.8, Title},
                      {Kind::Caption, "QRLabelBEZEICHNUNG", "BEZEICHNUNG", 0.0, 5.8, 40.0, 0, Bold},
                      {Kind::Caption, "QRLabelKATEGORIE", "KATEGORIE", kLeftValue, 6.1, 30.0, 0, Bold},
                      {Kind::Caption, "QRLabelHERSTELLER", "HERSTELLER", 91.3, 6.1, 40.0, 0, Bold},
                  },
                  true);
    report::Band &detail = addLayoutBand(
        BandType::Detail, 56.4,
        {
            {Kind::Value, "QRDBTextBEZEICHNUNG", "BEZEICHNUNG", 0.0, 0.0, 55.8},
            {Kind::Value, "QRDBTextKATEGORIE", "KATEGORIE", kLeftValue, 0.0, kLeftWidth},
            {Kind::Value, "QRDBTextHERSTELLER", "HERSTELLER", 91.3, 0.0, 190.0 - 91.3},
            {Kind::Picture, "QRDBMImageZubehoer", "BILD", 1.1, 4.8, 34.4, 46.8},

            {Kind::Caption, "QRLabelArtikelnr", "Artikenr.:", kLeftLabel, 4.8, 19.0, 0, Bold},
            {Kind::Value, "QRDBTextARTIKELNR", "ARTIKELNR", kLeftValue, 4.8, kLeftWidth},
            {Kind::Caption, "QRLabelErschDatum", "Ersch.-Datum:", kRightLabel, 4.8, 22.0, 0, Bold},
            {Kind::Value, "QRDBTextERSCHDATUM", "ERSCHDATUM", kRightValue, 4.8, kRightWidth},

            {Kind::Caption, "QRLabelLadenpreis", "Ladenpreis:", kLeftLabel, 10.1, 19.0, 0, Bold},
            {Kind::Value, "QRDBTextLADENPREIS", "LADENPREIS", kLeftValue, 10.1, kLeftWidth},
            {Kind::Caption, "QRLabelEinkaufspreis", "Einkaufspreis:", kRightLabel, 10.1, 22.0, 0, Bold},
            {Kind::Value, "QRDBTextEINKAUFSPREIS", "EINKAUFSPREIS", kRightValue, 10.1, kRightWidth},

            {Kind::Caption, "QRLabelKatalogwert", "Katalogwert:", kLeftLabel, 14.8, 19.0, 0, Bold},
            {Kind::Value, "QRDBTextKATALOGWERT", "KATALOGWERT", kLeftValue, 14.8, kLeftWidth},
            {Kind::Caption, "QRLabelSchaetzwert", "Schätzwert:", kRightLabel, 14.8, 22.0, 0, Bold},
            {Kind::Value, "QRDBTextSCHAETZWERT", "SCHAETZWERT", kRightValue, 14.8, kRightWidth},

            {Kind::Caption, "QRLabelVorhanden", "vorhanden:", kLeftLabel, 19.6, 19.0, 0, Bold},
            {Kind::YesNo, "QRLVorhandenYesNo", nullptr, kLeftValue, 19.6, kLeftWidth, 0, Bold},
            {Kind::Caption, "QRLabelZustand", "Zustand:", kRightLabel, 19.6, 22.0, 0, Bold},
            {Kind::Value, "QRDBTextZUSTAND", "ZUSTAND", kRightValue, 19.6, kRightWidth},

            {Kind::Caption, "QRLabelSerientitel", "Serientitel:", kLeftLabel, 24.1, 19.0, 0, Bold},
            {Kind::Value, "QRDBTextSERIENTITEL", "SERIENTITEL", kLeftValue, 24.1, kLeftWidth},
            {Kind::Caption, "QRLabelKuenstler", "Künstler:", kRightLabel, 24.1, 22.0, 0, Bold},
            {Kind::Value, "QRDBTextKUENSTLER", "KUENSTLER", kRightValue, 24.1, kRightWidth},

            {Kind::Caption, "QRLabelBeschreibung", "Beschreibung", kLeftLabel, 28.6, 30.0, 0, Bold},
            {Kind::Memo, "QRDBRichTextBESONDERHEITEN", nullptr, 37.6, 33.1, 150.5, 18.3, Stretch},
        },
        true);
    addPageFooter(5.8);

    setMemoColumns({{"BESONDERHEITEN", "QRDBRichTextBESONDERHEITEN"}});
    setYesNoLabels({{"QRLVorhandenYesNo", "VORHANDEN", "nein", "Ja"}});
    detail.beforePrint = [this](report::Band &band, bool &print) { DetailBand1BeforePrint(band, print); };
    QRDBRichTextBESONDERHEITEN = item<report::Memo>("QRDBRichTextBESONDERHEITEN");
    QRLVorhandenYesNo = item<report::Label>("QRLVorhandenYesNo");
    QRDBMImageZubehoer = item<TQRDBMImage>("QRDBMImageZubehoer");
}
