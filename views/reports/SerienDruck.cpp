#include "views/reports/SerienDruck.h"

#include "core/datamodule/DMSkarb.h"
#include "views/reports/QRDBMImage.h"

using namespace reportlayout;
using report::BandType;

TSerienDruck *SerienDruck = nullptr;

TSerienDruck::TSerienDruck(QObject *owner, data::DataSet *dataSet)
    : TDetailReport(owner, dataSetOr(dataSet, &TDMSkarb::TblSerien), QString())
{
    addLayoutBand(BandType::Title, 8.5, {{Kind::Caption, "QRLabelTitel", "Serien - Druck", 0.0, 1.0, 190.0, 6.5, Title}});
    addLayoutBand(BandType::ColumnHeader, 5.8,
                  {
                      {Kind::Caption, "QRLabelTITEL", "TITEL", 0.3, 0.8, 60.0},
                      {Kind::Caption, "QRLabelGENRE", "GENRE", 63.0, 0.8, 55.0},
                      {Kind::Caption, "QRLabelVON", "VON", 120.1, 0.8, 45.0},
                      {Kind::Caption, "QRLabelBIS", "BIS", 169.3, 0.8, 20.0},
                      {Kind::Caption, "QRLabelANZAHLHEFTE", "ANZAHLHEFTE", 213.0, 0.8, 18.0, 0, LineBelow},
                      {Kind::Caption, "QRLabelGESAMTWERT", "GESAMTWERT", 232.8, 0.8, 22.0, 0, LineBelow},
                  },
                  true);
    report::Band &detail = addLayoutBand(
        BandType::Detail, 39.4,
        {
            {Kind::Value, "QRDBTextTITEL", "TITEL", 0.3, 0.0, 59.3},
            {Kind::Value, "QRDBTextGENRE", "GENRE", 63.0, 0.0, 55.0},
            {Kind::Value, "QRDBTextVON", "VON", 120.1, 0.0, 45.0},
            {Kind::Value, "QRDBTextBIS", "BIS", 169.3, 0.0, 20.7},
            {Kind::Value, "QRDBTextANZAHLHEFTEExport", "ANZAHLHEFTE", 213.3, 0.0, 18.0},
            {Kind::Value, "QRDBTextGESAMTSCHAETZWERTExport", "GESAMTSCHAETZWERT", 233.9, 0.0, 25.0},
            {Kind::Picture, "QRDBMImageSerie", "BILD", 0.7, 4.6, 52.9, 18.9},
            {Kind::Caption, "QRLabelVerlag", "Verlag", 63.0, 5.6, 55.0, 0, Bold},
            {Kind::Caption, "QRLabelHefte", "Hefte", 120.1, 5.6, 45.0, 0, Bold},
            {Kind::Caption, "QRLabelGesamtwert", "Gesamtwert", 169.3, 5.6, 20.7, 0, Bold},
            {Kind::Value, "QRDBTextVERLAG", "VERLAG", 63.0, 9.0, 55.0},
            {Kind::Value, "QRDBTextANZAHLHEFTE", "ANZAHLHEFTE", 120.1, 9.0, 45.0},
            {Kind::Value, "QRDBTextGESAMTSCHAETZWERT", "GESAMTSCHAETZWERT", 169.3, 9.0, 20.7},
            {Kind::Value, "QRDBTextSERIENUNTERTITEL", "SERIENUNTERTITEL", 63.0, 13.8, 55.0},
            {Kind::YesNo, "QRLabelkomplett", nullptr, 120.1, 13.8, 45.0, 0, Bold},
            {Kind::Caption, "QRLabelBesonderheiten", "Besonderheiten", 63.0, 18.3, 55.0, 0, Bold},
            {Kind::Caption, "QRLabelQuerverweise", "Querverweise", 141.8, 18.3, 48.2, 0, Bold},
            {Kind::Memo, "QRMemoBesonderheiten", nullptr, 63.0, 22.2, 78.3, 14.6},
            // It ends at the band's edge: wider, its lines would run off the paper.
            {Kind::Memo, "QRMemoQuerverweise", nullptr, 141.8, 22.2, 48.2, 14.6},
        });
    addPageFooter(5.8);

    setMemoColumns({{"BESONDERHEITEN", "QRMemoBesonderheiten"}, {"QUERVERWEISE", "QRMemoQuerverweise"}});
    setYesNoLabels({{"QRLabelkomplett", "KOMPLETT", "Komplett : nein", "Komplett : ja"}});
    detail.beforePrint = [this](report::Band &band, bool &print) { DetailBand1BeforePrint(band, print); };
    QRMemoBesonderheiten = item<report::Memo>("QRMemoBesonderheiten");
    QRMemoQuerverweise = item<report::Memo>("QRMemoQuerverweise");
    QRLabelkomplett = item<report::Label>("QRLabelkomplett");
    QRDBMImageSerie = item<TQRDBMImage>("QRDBMImageSerie");
}
