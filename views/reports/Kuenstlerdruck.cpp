#include "views/reports/Kuenstlerdruck.h"

#include "core/datamodule/DMSkarb.h"
#include "views/reports/QRDBMImage.h"

using namespace reportlayout;
using report::BandType;

TKuenstlerdruck *Kuenstlerdruck = nullptr;

namespace {

// Labels at 30.1, values at 63.2, the memos at 120.7.
constexpr double kLabel = 30.1;
constexpr double kValue = 63.2;
constexpr double kValueWidth = 120.7 - kValue - 1.0;

} // namespace

TKuenstlerdruck::TKuenstlerdruck(QObject *owner, data::DataSet *dataSet)
    : TDetailReport(owner, dataSetOr(dataSet, &TDMSkarb::TblKuenstler), QStringLiteral("Kuenstlerdruck"))
{
    addLayoutBand(BandType::Title, 8.5,
                  {{Kind::Caption, "QRLabelTitel", "Druck - Künstler", 0.0, 1.0, 190.0, 6.5, Title}});
    addLayoutBand(BandType::ColumnHeader, 5.3,
                  {
                      {Kind::Caption, "QRLabelVORNAME", "VORNAME", 0.3, 0.6, 60.0, 0, Bold},
                      {Kind::Caption, "QRLabelNACHNAME", "NACHNAME", kValue, 0.6, 55.0, 0, Bold},
                      {Kind::Caption, "QRLabelZUSATZINFO", "ZUSATZINFO", 120.7, 0.6, 68.3, 0, Bold},
                      {Kind::Caption, "QRLabelGEBURTSDATUM", "GEBURTSDATUM", 234.2, 0.6, 20.0},
                      {Kind::Caption, "QRLabelTODESDATUM", "TODESDATUM", 255.6, 0.6, 20.0},
                  },
                  true);
    report::Band &detail = addLayoutBand(
        BandType::Detail, 50.5,
        {
            {Kind::Expression, "QRExprVorname", "TblKuenstler.VORNAME", 0.3, 0.0, kValue - 1.3},
            {Kind::Expression, "QRExprNachname", "TblKuenstler.NACHNAME", kValue, 0.0, kValueWidth},
            {Kind::Expression, "QRExprGeburtsdatumExport", "[GEBURTSDATUM]", 234.2, 0.0, 20.0},
            {Kind::Expression, "QRExprTodesdatumExport", "[TODESDATUM]", 255.6, 0.0, 20.0},
            {Kind::Memo, "QRMemowerdegang", nullptr, 120.7, 1.3, 68.3, 14.6},
            {Kind::Picture, "QRDBMImageKuenstler", "BILD", 0.8, 5.6, 27.8, 35.5},

            {Kind::Caption, "QRLabelKUENSTLERNAME", "KUENSTLERNAME", kLabel, 5.6, 30.0},
            {Kind::Expression, "QRExprKuenstlername", "TblKuenstler.KUENSTLERNAME", kValue, 6.0, kValueWidth},
            {Kind::Caption, "QRLabelGEBURTORT", "GEBURTORT", kLabel, 11.2, 30.0},
            {Kind::Expression, "QRExprGeburtort", "TblKuenstler.GEBURTORT", kValue, 11.2, kValueWidth},
            {Kind::Caption, "QRLabelGEBURTSDATUMDetail", "GEBURTSDATUM", kLabel, 17.9, 30.0},
            {Kind::Expression, "QRExprGeburtsdatum", "TblKuenstler.GEBURTSDATUM", kValue, 17.9, kValueWidth},
            {Kind::Memo, "QRMemoBibliographie", nullptr, 120.7, 18.3, 68.3, 18.8},
            {Kind::Caption, "QRLabelTODESDATUMDetail", "TODESDATUM", kLabel, 23.2, 30.0},
            {Kind::Expression, "QRExprTodesdatum", "TblKuenstler.TODESDATUM", kValue, 23.2, kValueWidth},
            {Kind::Caption, "QRLabelNATIONALITAET", "NATIONALITÄT", kLabel, 28.4, 30.0},
            {Kind::Expression, "QRExprNationalitaet", "TblKuenstler.NATIONALITAET", kValue, 28.4, kValueWidth},

            {Kind::Caption, "QRLabelBERUF", "BERUF", 0.5, 41.8, 20.0, 0, Bold},
            {Kind::YesNo, "QRLabelTexter", nullptr, 33.3, 41.8, 17.0},
            {Kind::YesNo, "QRLabelZeichner", nullptr, 51.3, 41.8, 19.0},
            {Kind::YesNo, "QRLabelTuscher", nullptr, 71.4, 41.8, 19.0},
            {Kind::YesNo, "QRLabelColorist", nullptr, 91.3, 41.8, 19.0},
            {Kind::YesNo, "QRLabelUebersetzer", nullptr, 110.6, 41.8, 25.0},
        });
    addPageFooter(5.8);

    setMemoColumns({{"WERDEGANG", "QRMemowerdegang"}, {"BIBLIOGRAPHIE", "QRMemoBibliographie"}});
    setYesNoLabels({
        {"QRLabelTexter", "TEXTER", "Texter: nein", "Texter: ja"},
        {"QRLabelZeichner", "ZEICHNER", "Zeichner: nein", "Zeichner: ja"},
        {"QRLabelTuscher", "TUSCHER", "Tuscher: nein", "Tuscher: ja"},
        {"QRLabelColorist", "COLORIST", "Colorist: nein", "Colorist: ja"},
        {"QRLabelUebersetzer", "UEBERSETZER", "Übersetzer: nein", "Übersetzer: ja"},
    });
    detail.beforePrint = [this](report::Band &band, bool &print) { DetailBand1BeforePrint(band, print); };
    QRMemowerdegang = item<report::Memo>("QRMemowerdegang");
    QRMemoBibliographie = item<report::Memo>("QRMemoBibliographie");
    QRDBMImageKuenstler = item<TQRDBMImage>("QRDBMImageKuenstler");
}
