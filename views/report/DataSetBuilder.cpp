#include "views/report/DataSetBuilder.h"

#include "core/util/UiHelpers.h"
#include "platform/data/DataSet.h"
#include "platform/report/Evaluation.h"
#include "platform/report/FontRegistry.h"

#include <QDateTime>

#include <cmath>

using namespace report;

namespace {

const QString kTitle = QStringLiteral("Vorschau");
const QString kTitleJoin = QStringLiteral(" - ");

// Rounds like the platform the layout came from: halves to the even number.
double roundedPixels(double pixels)
{
    return std::nearbyint(pixels);
}

bool isPlainFloat(const data::Field& field)
{
    if (field.dataType() != data::FieldType::Float)
        return false;
    const auto* floatField = dynamic_cast<const data::FloatField*>(&field);
    return !floatField || !floatField->isCurrency();
}

} // namespace

TQRDataSetBuilder::TQRDataSetBuilder(QObject* owner, int pageStartPause)
    : QObject(owner), m_font(reportFont(QStringLiteral("Arial"), 8)), m_pageStartPause(pageStartPause)
{
}

TQRDataSetBuilder::~TQRDataSetBuilder()
{
    setActive(false);
}

bool TQRDataSetBuilder::isListable(const data::Field& field)
{
    return !field.isBlob();
}

TextAlign TQRDataSetBuilder::columnAlignment(const data::Field& field)
{
    switch (field.alignment()) {
    case data::Alignment::Left: break;
    case data::Alignment::Right: return TextAlign::Right;
    case data::Alignment::Center: return TextAlign::Center;
    }
    return TextAlign::Left;
}

void TQRDataSetBuilder::setActive(bool active)
{
    if (active == isActive())
        return;
    if (!active) {
        delete m_report.data();
        m_report = nullptr;
        return;
    }
    if (m_dataSet)
        build();
}

void TQRDataSetBuilder::setTitle(const QString& title)
{
    if (m_report)
        m_report->setTitle(title);
}

void TQRDataSetBuilder::LocalQuickRepStartPage(Report&)
{
    Delay(m_pageStartPause);
}

double TQRDataSetBuilder::nextLeft(const Band& band)
{
    if (band.items().empty())
        return pixelsToMm(1);
    double right = 0;
    for (const auto& item : band.items())
        right = std::max(right, item->right());
    return right + pixelsToMm(10);
}

void TQRDataSetBuilder::build()
{
    // The report is owned by the builder's owner and freed with the builder.
    m_report = new Report(parent());
    Report& report = *m_report;
    m_orientation = QPageLayout::Portrait;
    report.setOrientation(m_orientation);
    report.setFont(m_font);
    const FontMetrics metrics(m_font);
    QFont bold = m_font;
    bold.setBold(true);
    const FontMetrics boldMetrics(bold);

    // The page footer with the page number in the builder's words.
    Band& footer = report.addBand(BandType::PageFooter);
    Expr& pageExpr = footer.add<Expr>(QStringLiteral("'Page' + ' ' + PAGENUMBER"));
    pageExpr.setFont(m_font);
    pageExpr.setAlignment(TextAlign::Right);
    pageExpr.setAlignToBand(true);
    pageExpr.setAutoSize(true);
    pageExpr.setGeometry(pixelsToMm(1), 0, metrics.width(u"Page 1"), metrics.lineSpacing());
    footer.setHeight(1.5 * pageExpr.height());

    // The title band with the caller's caption.
    QString caption = m_titleText;
    if (caption.startsWith(kTitle))
        caption.remove(0, kTitle.size());
    if (caption.startsWith(kTitleJoin))
        caption.remove(0, kTitleJoin.size());
    Band& title = report.addBand(BandType::Title);
    Memo& titleMemo = title.add<Memo>();
    titleMemo.setFont(reportFont(QStringLiteral("Arial"), 14, true));
    titleMemo.setAlignment(TextAlign::Center);
    titleMemo.setAlignToBand(true);
    const QStringList lines = caption.isEmpty() ? QStringList() : breakLines(caption, metrics.id(), 0);
    titleMemo.setLines(lines);
    title.setHeight(title.height() * double(lines.size() / 2 + 1));
    titleMemo.setGeometry(pixelsToMm(1), 0, report.paperSize().width() - report.margins().right, title.height());

    Band& header = report.addBand(BandType::ColumnHeader);
    Band& detail = report.addBand(BandType::Detail);
    m_baseRowHeight = pixelsToMm(roundedPixels(detail.height() / kLayoutPixelMm / 1.5));

    report.setDataSet(m_dataSet);
    Margins margins = report.margins();
    margins.left = 15;
    margins.right = 5;
    margins.bottom = 15;
    report.setMargins(margins);

    for (int i = 0; i < m_dataSet->fieldCount(); ++i) {
        data::Field& field = m_dataSet->fieldAt(i);
        if (field.isVisible() && isListable(field))
            addColumn(field);
    }
    const double rowHeight = pixelsToMm(roundedPixels(1.5 * m_baseRowHeight / kLayoutPixelMm));
    header.setHeight(rowHeight);
    detail.setHeight(rowHeight);

    // Footer: the print date and time at the left, the page number after the rightmost item.
    const QDateTime sample = QDateTime::currentDateTime();
    SysData& printed = footer.add<SysData>(SysDataKind::DateTime);
    printed.setFont(bold);
    printed.setAutoSize(true);
    printed.setGeometry(0, 0, boldMetrics.width(printedDateTime(sample)), boldMetrics.lineSpacing());
    const double pageLeft = nextLeft(footer);
    SysData& pageNumber = footer.add<SysData>(SysDataKind::PageNumber, QStringLiteral("Seite : "));
    pageNumber.setFont(bold);
    pageNumber.setAlignment(TextAlign::Right);
    pageNumber.setAutoSize(true);
    pageNumber.setGeometry(pageLeft, 0, boldMetrics.width(u"Seite : 1"), boldMetrics.lineSpacing());

    report.onStartPage = [this](Report& r) { LocalQuickRepStartPage(r); };
}

void TQRDataSetBuilder::addColumn(data::Field& field)
{
    Report& report = *m_report;
    Band& header = *report.band(BandType::ColumnHeader);
    Band& detail = *report.band(BandType::Detail);
    QFont bold = m_font;
    bold.setBold(true);

    // The header is as wide as the display width in "X", at most the maximum width.
    const int displayWidth = field.displayWidth();
    const int characters = m_maxWidth > 0 && displayWidth >= m_maxWidth ? m_maxWidth : displayWidth;
    const double left = nextLeft(header);
    const double width = FontMetrics(bold).width(QString(std::max(0, characters), QLatin1Char('X')));
    Label& label = header.add<Label>(field.displayLabel());
    label.setFont(bold);
    label.setGeometry(left, 0, width, m_baseRowHeight);
    label.setFrame(FrameLines::bottomLine());

    FieldText& text = detail.add<FieldText>(field.fieldName());
    text.setFont(m_font);
    text.setGeometry(left, 0, width, m_baseRowHeight);
    text.setAlignment(columnAlignment(field));
    if (isPlainFloat(field))
        text.setDisplayMask(QStringLiteral("#,##0.00"));

    if (left + width > report.bandWidth() && m_orientation == QPageLayout::Portrait) {
        m_orientation = QPageLayout::Landscape;
        report.setOrientation(m_orientation);
    }
    // Too wide for landscape as well: the column is left out, the next field tries the same place.
    if (left + width > report.bandWidth()) {
        header.removeItem(&label);
        detail.removeItem(&text);
    }
}
