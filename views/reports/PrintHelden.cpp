#include "views/reports/PrintHelden.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/report/Evaluation.h"
#include "platform/report/FontRegistry.h"
#include "views/reports/QRDBMImage.h"

#include <algorithm>

using namespace reportlayout;
using report::BandType;

TPrintHelden *PrintHelden = nullptr;

namespace {

constexpr double kBandHeight = 56.4;
constexpr double kMemoLeft = 38.1;
constexpr double kMemoWidth = 150.5;
constexpr double kMemoHeight = 18.3;
constexpr double kDescriptionLabelTop = 28.6;
constexpr double kDescriptionTop = 33.1;

// The height the memo's lines take at its width.
double textHeight(const report::Memo &memo)
{
    const int font = report::FontRegistry::instance().intern(memo.font());
    const QStringList lines = report::breakLines(memo.lines().join(QLatin1Char('\n')), font, memo.width());
    return double(lines.size()) * report::FontRegistry::instance().lineSpacing(font);
}

} // namespace

TPrintHelden::TPrintHelden(QObject *owner, data::DataSet *dataSet)
    : TDetailReport(owner, dataSetOr(dataSet, &TDMSkarb::TblHelden), QStringLiteral("PrintHelden"))
{
    addLayoutBand(BandType::PageHeader, 10.6,
                  {
                      {Kind::Caption, "QRLabelTitel", "Druck - Helden", 0.0, 0.0, 190.0, 5.8, Title},
                      {Kind::Caption, "QRLabelNAME", "NAME", 0.0, 5.8, 30.0, 0, Bold},
                  },
                  true);
    report::Band &detail = addLayoutBand(
        BandType::Detail, kBandHeight,
        {
            {Kind::Expression, "QRExprName", "[NAME]", 0.0, 0.0, 55.8},
            {Kind::Picture, "QRDBMImageHeld", "BILD", 1.1, 4.8, 34.4, 46.8},
            {Kind::Caption, "QRLabelQuerverweise", "Querverweise", kMemoLeft, 4.8, 40.0, 0, Bold},
            {Kind::Memo, "QRDBRichTextquerverweise", nullptr, kMemoLeft, 9.5, kMemoWidth, kMemoHeight, Stretch},
            {Kind::Caption, "QRLabelBeschreibung", "Beschreibung", kMemoLeft, kDescriptionLabelTop, 40.0, 0, Bold},
            {Kind::Memo, "QRDBRichTextBeschreibung", nullptr, kMemoLeft, kDescriptionTop, kMemoWidth, kMemoHeight,
             Stretch},
        },
        true);
    addPageFooter(5.8);

    setMemoColumns({{"QUERVERWEIS", "QRDBRichTextquerverweise"}, {"BEMERKUNGEN", "QRDBRichTextBeschreibung"}});
    detail.beforePrint = [this](report::Band &band, bool &print) { DetailBand1BeforePrint(band, print); };
    QRDBRichTextquerverweise = item<report::Memo>("QRDBRichTextquerverweise");
    QRDBRichTextBeschreibung = item<report::Memo>("QRDBRichTextBeschreibung");
    QRLabelBeschreibung = item<report::Label>("QRLabelBeschreibung");
    QRDBMImageHeld = item<TQRDBMImage>("QRDBMImageHeld");
}

void TPrintHelden::DetailBand1BeforePrint(report::Band &band, bool &print)
{
    ConvertMemos(print);
    if (!print)
        return;
    const double references = std::max(0.0, textHeight(*QRDBRichTextquerverweise) - kMemoHeight);
    const double description = std::max(0.0, textHeight(*QRDBRichTextBeschreibung) - kMemoHeight);
    QRLabelBeschreibung->setTop(kDescriptionLabelTop + references);
    QRDBRichTextBeschreibung->setTop(kDescriptionTop + references);
    // The band grows by the larger of the two memos' growths by itself; the
    // description's move adds the smaller one when both grow.
    band.setHeight(kBandHeight + std::min(references, description));
}
