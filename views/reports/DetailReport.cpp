#include "views/reports/DetailReport.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/data/DataSet.h"
#include "platform/report/FontRegistry.h"
#include "platform/rtf/RtfPlainText.h"
#include "views/reports/QRDBMImage.h"

#include <memory>

using namespace reportlayout;

namespace {

QFont fontFor(unsigned style)
{
    if (style & Title)
        return report::reportFont(QStringLiteral("Arial"), 14, true);
    return report::reportFont(QStringLiteral("Arial"), (style & Large) ? 10 : 8, (style & Bold) != 0);
}

void styleText(report::TextItem &text, unsigned style)
{
    text.setFont(fontFor(style));
    text.setWordWrap(true);
    if (style & Title) {
        text.setAlignment(report::TextAlign::Center);
        text.setAlignToBand(true);
    }
    if (style & Right)
        text.setAlignment(report::TextAlign::Right);
    text.setStretch((style & Stretch) != 0);
    if (style & LineBelow)
        text.setFrame(report::FrameLines::bottomLine());
}

std::unique_ptr<report::Item> makeItem(const reportlayout::Item &line, data::DataSet *dataSet)
{
    const QString text = QString::fromUtf8(line.text ? line.text : "");
    std::unique_ptr<report::Item> item;
    switch (line.kind) {
    case Kind::Caption:
    case Kind::YesNo: {
        auto label = std::make_unique<report::Label>(text);
        styleText(*label, line.style);
        // A caption is as wide as its text, as the designer's labels were.
        label->setAutoSize(!(line.style & Title));
        item = std::move(label);
        break;
    }
    case Kind::Value: {
        auto value = std::make_unique<report::FieldText>(text);
        styleText(*value, line.style);
        value->setDataSet(dataSet);
        item = std::move(value);
        break;
    }
    case Kind::Expression: {
        auto expr = std::make_unique<report::Expr>(text);
        styleText(*expr, line.style);
        expr->setDataSet(dataSet);
        item = std::move(expr);
        break;
    }
    case Kind::Memo: {
        auto memo = std::make_unique<report::Memo>();
        styleText(*memo, line.style);
        item = std::move(memo);
        break;
    }
    case Kind::Picture: {
        auto picture = std::make_unique<TQRDBMImage>();
        picture->setDataField(text);
        picture->setDataSet(dataSet);
        picture->setStretch(true);
        picture->setFrame(report::FrameLines::all());
        item = std::move(picture);
        break;
    }
    case Kind::PageNumber: {
        auto page = std::make_unique<report::SysData>(report::SysDataKind::PageNumber, QStringLiteral("Seite "));
        styleText(*page, line.style);
        page->setAlignment(report::TextAlign::Right);
        page->setAlignToBand(true);
        item = std::move(page);
        break;
    }
    case Kind::PrintedAt: {
        auto printed = std::make_unique<report::SysData>(report::SysDataKind::DateTime);
        styleText(*printed, line.style);
        item = std::move(printed);
        break;
    }
    }
    item->setName(QString::fromLatin1(line.name));
    item->setGeometry(line.left, line.top, line.width, line.height > 0 ? line.height : kLineHeight);
    return item;
}

} // namespace

TDetailReport::TDetailReport(QObject *owner, data::DataSet *dataSet, const QString &title)
    : report::Report(owner)
{
    setPaper(report::Paper::A4);
    setOrientation(QPageLayout::Portrait);
    setMargins(report::Margins{10, 10, 10, 10});
    setTitle(title);
    setFont(report::reportFont(QStringLiteral("Arial"), 10));
    setPrintIfEmpty(true);
    setFirstPageHeader(true);
    setLastPageFooter(true);
    setDataSet(dataSet);
}

data::DataSet *TDetailReport::dataSetOr(data::DataSet *given, data::Table *TDMSkarb::*table)
{
    if (given)
        return given;
    return DMSkarb ? DMSkarb->*table : nullptr;
}

report::Band &TDetailReport::addLayoutBand(report::BandType type, double height,
                                           std::initializer_list<reportlayout::Item> items, bool lineBelow)
{
    report::Band &band = addBand(type, height);
    band.setHeight(height);
    band.setLineBelow(lineBelow);
    for (const reportlayout::Item &line : items)
        band.addItem(makeItem(line, dataSet()));
    return band;
}

void TDetailReport::addPageFooter(double height)
{
    addLayoutBand(report::BandType::PageFooter, height,
                  {
                      {Kind::PrintedAt, "QRSysDataDatum", nullptr, 0.0, 1.0, 60.0},
                      {Kind::PageNumber, "QRSysDataSeite", nullptr, 150.0, 1.0, 40.0},
                  });
}

report::Item *TDetailReport::findItem(const QString &name) const
{
    report::Item *found = nullptr;
    forEachItem([&](report::Item &item) {
        if (!found && item.name() == name)
            found = &item;
    });
    return found;
}

void TDetailReport::setMemoColumns(std::initializer_list<MemoColumn> memos)
{
    for (const MemoColumn &memo : memos)
        m_memos.emplace_back(QString::fromLatin1(memo.column), item<report::Memo>(memo.memo));
}

void TDetailReport::setYesNoLabels(std::initializer_list<YesNo> labels)
{
    for (const YesNo &label : labels) {
        auto *text = item<report::Label>(label.label);
        const QString column = QString::fromLatin1(label.column);
        const QString no = QString::fromUtf8(label.no);
        const QString yes = QString::fromUtf8(label.yes);
        text->setCaption(no);
        text->onPrint = [this, column, no, yes](report::TextItem &, QString &printed) {
            printed = YesNoText(dataSet()->fieldByName(column), no, yes);
        };
    }
}

QString TDetailReport::YesNoText(const data::Field &field, const QString &no, const QString &yes)
{
    // Yes means exactly 1; null reads as 0.
    const int value = field.isNull() ? 0 : field.asInteger();
    return value == 1 ? yes : no;
}

void TDetailReport::ConvertMemos(bool &print)
{
    if (!dataSet()) {
        print = false;
        return;
    }
    for (const auto &[column, memo] : m_memos)
        memo->setText(rtf::RtfToPlainText(dataSet()->fieldByName(column).asString()));
}

void TDetailReport::bindItems(data::DataSet *dataSet)
{
    forEachItem([dataSet](report::Item &item) {
        if (auto *value = dynamic_cast<report::FieldText *>(&item))
            value->setDataSet(dataSet);
        else if (auto *expr = dynamic_cast<report::Expr *>(&item))
            expr->setDataSet(dataSet);
        else if (auto *image = dynamic_cast<report::Image *>(&item))
            image->setDataSet(dataSet);
    });
}
