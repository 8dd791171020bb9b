#include "views/reports/PrnGeschichten.h"

#include "core/datamodule/DMSkarb.h"

using namespace reportlayout;
using report::BandType;

TPrnGeschichten *PrnGeschichten = nullptr;

namespace {

// Labels at 0.3, 34.7 and 76.5, their values at 16.1, 52.4 and 100.8.
constexpr double kLabel1 = 0.3;
constexpr double kValue1 = 16.1;
constexpr double kLabel2 = 34.7;
constexpr double kValue2 = 52.4;
constexpr double kLabel3 = 76.5;
constexpr double kValue3 = 100.8;
constexpr double kWide1 = kLabel3 - kValue1 - 1.0;
constexpr double kNarrow1 = kLabel2 - kValue1 - 1.0;
constexpr double kNarrow2 = kLabel3 - kValue2 - 1.0;
constexpr double kWide3 = 190.0 - kValue3;

} // namespace

TPrnGeschichten::TPrnGeschichten(QObject *owner, data::DataSet *dataSet)
    : TDetailReport(owner, dataSetOr(dataSet, &TDMSkarb::TblGeschichten), QStringLiteral("PrnGeschichten"))
{
    addLayoutBand(BandType::Title, 8.5,
                  {{Kind::Caption, "QRLabelTitel", "Tabelle Geschichten", 0.0, 1.0, 190.0, 6.5, Title}});
    addLayoutBand(BandType::ColumnHeader, 5.3,
                  {
                      {Kind::Caption, "QRLabelOWNER", "OWNER", kLabel1, 0.6, 15.0, 0, Bold},
                      {Kind::Caption, "QRLabelSERIENTITEL", "SERIENTITEL", kValue1, 0.6, 80.0, 0, Bold},
                      {Kind::Caption, "QRLabelVERLAG", "VERLAG", kValue3, 0.6, kWide3, 0, Bold},
                      {Kind::Caption, "QRLabelHEFTNUMMER", "HEFTNUMMER", 238.7, 0.6, 22.0, 0, Bold},
                      {Kind::Caption, "QRLabelAUTOR", "AUTOR", 238.7, 0.6, 22.0, 0, Bold},
                  },
                  true);
    report::Band &detail = addLayoutBand(
        BandType::Detail, 87.3,
        {
            {Kind::Expression, "QRExprOwner", "[OWNER]", kLabel1, 0.3, 15.5},
            {Kind::Expression, "QRExprSerientitel", "[SERIENTITEL]", kValue1, 0.3, kValue3 - kValue1 - 1.0},
            {Kind::Expression, "QRExprVerlag", "TblGeschichten.VERLAG", kValue3, 0.3, kWide3},
            {Kind::Expression, "QRExprHeftnummer", "[HEFTNUMMER]", 238.7, 0.0, 22.0, 0, Right},
            // The author column is gone from the stories table: the item prints
            // nothing rather than stopping the report.
            {Kind::Value, "QRExprAutor", "AUTOR", 238.7, 8.5, 22.0, 0, Right},

            {Kind::Caption, "QRLabelHeftnr", "Heftnr", kLabel1, 6.6, 15.0},
            {Kind::Value, "QRDBTextHEFTNUMMER", "HEFTNUMMER", kValue1, 6.6, kNarrow1},
            {Kind::Caption, "QRLabelGeschichtenr", "Geschichtenr", kLabel2, 6.6, 17.0},
            {Kind::Value, "QRDBTextGESCHICHTENNR", "GESCHICHTENNR", kValue2, 6.6, kNarrow2},
            {Kind::Caption, "QRLabelGeschichtetitel", "Geschichtetitel", kLabel3, 6.6, 24.0},
            {Kind::Value, "QRDBTextGESCHICHTENTITEL", "GESCHICHTENTITEL", kValue3, 6.6, kWide3},

            {Kind::Caption, "QRLabelOriginaltitel", "Originaltitel", kLabel1, 12.2, 15.0},
            {Kind::Value, "QRDBTextORIGINALTITEL", "ORIGINALTITEL", kValue1, 12.2, kWide1},
            {Kind::Caption, "QRLabelOriginalSerientitel", "OriginalSerientitel", kLabel3, 12.2, 24.0},
            {Kind::Value, "QRDBTextORIGINALSERIENTITEL", "ORIGINALSERIENTITEL", kValue3, 12.2, kWide3},

            {Kind::Caption, "QRLabelOriginalnr", "Originalnr", kLabel1, 17.5, 15.0},
            {Kind::Value, "QRDBTextORIGINALNUMMER", "ORIGINALNUMMER", kValue1, 17.5, kNarrow1},
            {Kind::Caption, "QRLabelSprache", "Sprache", kLabel2, 17.5, 17.0},
            {Kind::Value, "QRDBTextSPRACHE", "SPRACHE", kValue2, 17.5, kNarrow2},

            {Kind::Caption, "QRLabelTexter", "Texter", kLabel1, 23.3, 15.0},
            {Kind::Value, "QRDBTextTEXTER", "TEXTER", kValue1, 23.3, kWide1},
            {Kind::Caption, "QRLabelZeichner", "Zeichner", kLabel3, 23.3, 24.0},
            {Kind::Value, "QRDBTextZEICHNER", "ZEICHNER", kValue3, 23.3, kWide3},

            {Kind::Caption, "QRLabelTuscher", "Tuscher", kLabel1, 28.0, 15.0},
            {Kind::Value, "QRDBTextTUSCHER", "TUSCHER", kValue1, 28.0, kWide1},
            {Kind::Caption, "QRLabelColorist", "Colorist", kLabel3, 28.0, 24.0},
            {Kind::Value, "QRDBTextCOLORIST", "COLORIST", kValue3, 28.0, kWide3},

            {Kind::Caption, "QRLabelUebersetzer", "Übersetzer", kLabel1, 32.5, 15.0},
            {Kind::Value, "QRDBTextUEBERSETZER", "UEBERSETZER", kValue1, 32.5, kWide1},

            {Kind::Caption, "QRLabelBemerkungen", "Bemerkungen", kLabel1, 38.6, 40.0, 5.0, Bold | Large},
            {Kind::Memo, "RichMemo", nullptr, kLabel1, 46.6, 187.9, 35.7, Stretch | LineBelow},
        });
    addPageFooter(5.8);

    setMemoColumns({{"BEMERKUNG", "RichMemo"}});
    detail.beforePrint = [this](report::Band &band, bool &print) { QRBand1BeforePrint(band, print); };
    RichMemo = item<report::Memo>("RichMemo");
}
