#include "views/reports/QuickReportHefteBilder.h"

#include "core/sql/DataSetHelpers.h"
#include "platform/data/DataSet.h"
#include "platform/report/FontRegistry.h"
#include "views/reports/MonthYear.h"
#include "views/reports/QRDBMImage.h"

namespace {

// Column positions in millimetres from the band's left edge; the texts of the
// second column on stand 0.3 mm right of their pictures.
constexpr std::array<double, TQuickReportHefteBilder::kColumns> kPictureLeft = {2.1, 36.5, 70.9, 105.0, 139.4};
constexpr std::array<double, TQuickReportHefteBilder::kColumns> kTextLeft = {2.1, 36.8, 71.2, 105.3, 139.7};

const QString kDateField = QStringLiteral("ERSCHEINUNGSDATUM");

QString columnName(const char *base, int column)
{
    const QString name = QString::fromLatin1(base);
    return column == 0 ? name : name + QString::number(column);
}

// An SQL dataset (a query, the tree view's) is counted by the server; any other counts its own records.
int recordCountOf(data::DataSet &dataSet)
{
    try {
        if (!GetDataSetSQL(dataSet).isEmpty())
            return CountDataSetRecords(dataSet);
        return dataSet.recordCount();
    } catch (...) {
        // Without a count the gallery prints all the same, only without a share in its progress.
        return -1;
    }
}

} // namespace

TQuickReportHefteBilder::TQuickReportHefteBilder(QObject *owner)
    : QObject(owner)
{
    using namespace report;
    Report &r = QuickRepPictures;
    r.setObjectName(QStringLiteral("QuickRepPictures"));
    r.setPaper(Paper::A4);
    r.setMargins(Margins{10, 10, 10, 10});
    r.setTitle(QStringLiteral("BilderHefte (Skarb) "));
    r.setFont(reportFont(QStringLiteral("Arial"), 10));
    r.setPrintIfEmpty(true);
    r.setFirstPageHeader(true);
    r.setLastPageFooter(true);

    Band &header = r.addBand(BandType::PageHeader, 10.6);
    header.setColour(Qt::white);
    QRLabel1 = &header.add<Label>(QStringLiteral("Bilder ( Hefte )"));
    QRLabel1->setName(QStringLiteral("QRLabel1"));
    QRLabel1->setGeometry(82.8, 2.1, 24.4, 4.5);
    QRLabel1->setFont(reportFont(QStringLiteral("Arial"), 10, true));
    QRLabel1->setAlignment(TextAlign::Center);
    QRLabel1->setAlignToBand(true);

    Band &detail = r.addBand(BandType::Detail, 63.5);
    detail.setColour(Qt::white);
    // Each column's number prints after its picture and date: its print event moves on.
    for (int k = 0; k < kColumns; ++k) {
        auto &image = detail.add<TQRDBMImage>();
        image.setName(columnName("QRDBMImageBildHefte", k));
        image.setDataField(QStringLiteral("BILD"));
        image.setFrame(FrameLines::all());
        image.setStretch(true);
        image.setGeometry(kPictureLeft[size_t(k)], 4.2, 32.0, 48.9);
        QRDBMImageBildHefte[size_t(k)] = &image;

        auto &date = detail.add<FieldText>(kDateField);
        date.setName(columnName("QRDBTextErschDatum", k));
        date.setFont(reportFont(QStringLiteral("Arial"), 10, true));
        date.setGeometry(kTextLeft[size_t(k)], 53.4, 24.3, 4.5);
        date.onPrint = [this](TextItem &item, QString &text) { printDate(item, text); };
        QRDBTextErschDatum[size_t(k)] = &date;

        auto &number = detail.add<FieldText>(QStringLiteral("NRBEZ"));
        number.setName(columnName("QRDBHeftNr", k));
        number.setGeometry(kTextLeft[size_t(k)], 58.2, 21.7, 4.5);
        number.onPrint = [this](TextItem &item, QString &text) { QRDBHeftNrPrint(item, text); };
        QRDBHeftNr[size_t(k)] = &number;
    }

    r.beforePrint = [this](Report &report, bool &print) { QuickRepPicturesBeforePrint(report, print); };
    r.onNeedData = [this](Report &report, bool &more) { QuickRepPicturesNeedData(report, more); };
}

TQuickReportHefteBilder::~TQuickReportHefteBilder() = default;

void TQuickReportHefteBilder::SetDataSet(data::DataSet *dataSet)
{
    m_dataSet = dataSet;
    for (int k = 0; k < kColumns; ++k) {
        QRDBMImageBildHefte[size_t(k)]->setDataSet(dataSet);
        QRDBTextErschDatum[size_t(k)]->setDataSet(dataSet);
        QRDBHeftNr[size_t(k)]->setDataSet(dataSet);
    }
}

void TQuickReportHefteBilder::setColumnEnabled(int column, bool enabled)
{
    QRDBMImageBildHefte[size_t(column)]->setEnabled(enabled);
    QRDBTextErschDatum[size_t(column)]->setEnabled(enabled);
    QRDBHeftNr[size_t(column)]->setEnabled(enabled);
}

void TQuickReportHefteBilder::QuickRepPicturesBeforePrint(report::Report &, bool &)
{
    // Every run starts with all columns, whatever the last one left switched off.
    for (int k = 0; k < kColumns; ++k)
        setColumnEnabled(k, true);
    if (!m_dataSet)
        return;
    m_dataSet->first();
    m_column = 0;
    m_consumed = 0;
    // The tree view's SQL time stamps print as month and year; other date fields keep their own format.
    data::Field *date = m_dataSet->findField(kDateField);
    m_dateField = date;
    m_monthYearDates = date && date->dataType() == data::FieldType::DateTime && !GetDataSetSQL(*m_dataSet).isEmpty();
    m_total = recordCountOf(*m_dataSet);
}

void TQuickReportHefteBilder::QuickRepPicturesNeedData(report::Report &, bool &moreData)
{
    moreData = m_dataSet && !m_dataSet->eof();
    if (moreData)
        advanceProgress();
}

void TQuickReportHefteBilder::QRDBHeftNrPrint(report::TextItem &, QString &)
{
    for (int k = 1; k < kColumns; ++k)
        setColumnEnabled(k, false);
    if (!m_dataSet || m_dataSet->eof())
        return;
    if (QuickRepPictures.isCancelled())
        return;
    m_dataSet->next();
    advanceProgress();
    if (m_dataSet->eof())
        return;
    m_column = m_column + 1 < kColumns ? m_column + 1 : 0;
    if (m_column > 0)
        setColumnEnabled(m_column, true);
}

void TQuickReportHefteBilder::advanceProgress()
{
    report::Report &r = QuickRepPictures;
    if (r.isCancelled())
        return;
    if (m_dataSet && m_dataSet->eof()) {
        r.setProgress(100);
        return;
    }
    // A set that could not be counted, or counted none, shows no share.
    if (m_total > 0)
        r.setProgress(int(qint64(m_consumed) * 100 / m_total));
    ++m_consumed;
}

void TQuickReportHefteBilder::printDate(report::TextItem &, QString &text) const
{
    if (m_monthYearDates && m_dateField)
        text = m_dateField->isNull() ? QString() : FormatMonthYear(m_dateField->asDateTime());
}
