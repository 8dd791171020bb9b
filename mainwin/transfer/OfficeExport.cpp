#include "mainwin/transfer/OfficeExport.h"

#include "mainwin/transfer/TransferHost.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSetWalk.h"
#include "platform/report/Export.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"
#include "views/report/DataSetBuilder.h"

#include <QFileInfo>

#include <algorithm>

using namespace report;

namespace {

// Room between two columns, in millimetres.
constexpr double kColumnGap = pixelsToMm(10);

} // namespace

std::vector<std::unique_ptr<ExportFilter>> OfficeExportFilters()
{
    std::vector<std::unique_ptr<ExportFilter>> office;
    for (std::unique_ptr<ExportFilter> &filter : exportFilters())
        if (filter->extension() != QLatin1String("pdf"))
            office.push_back(std::move(filter));
    return office;
}

std::unique_ptr<Report> BuildOfficeExportReport(data::DataSet &dataSet, const QString &title)
{
    auto report = std::make_unique<Report>();
    const QFont font = reportFont(QStringLiteral("Arial"), 8);
    QFont bold = font;
    bold.setBold(true);
    report->setFont(font);
    report->setDataSet(&dataSet);
    const FontMetrics metrics(font);
    const FontMetrics boldMetrics(bold);
    const double rowHeight = 1.5 * std::max(metrics.lineSpacing(), boldMetrics.lineSpacing());

    Band &titleBand = report->addBand(BandType::Title);
    Label &titleLabel = titleBand.add<Label>(title);
    const QFont titleFont = reportFont(QStringLiteral("Arial"), 14, true);
    titleLabel.setFont(titleFont);
    titleLabel.setAutoSize(true);
    titleLabel.setGeometry(0, 0, FontMetrics(titleFont).width(title), FontMetrics(titleFont).lineSpacing());
    titleBand.setHeight(1.5 * FontMetrics(titleFont).lineSpacing());

    // The labels head the first page only, so that a table reads them once.
    Band &header = report->addBand(BandType::ColumnHeader, rowHeight);
    header.beforePrint = [](Band &band, bool &print) { print = band.report().pageNumber() == 1; };
    Band &detail = report->addBand(BandType::Detail, rowHeight);

    double left = 0;
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        data::Field &field = dataSet.fieldAt(i);
        if (!field.isVisible() || !TQRDataSetBuilder::isListable(field))
            continue;
        const QString label = field.displayLabel();
        const double width = std::max(boldMetrics.width(label),
                                      metrics.width(QString(std::max(1, field.displayWidth()), QLatin1Char('X'))));
        Label &caption = header.add<Label>(label);
        caption.setFont(bold);
        caption.setGeometry(left, 0, width, rowHeight);
        FieldText &text = detail.add<FieldText>(field.fieldName());
        text.setGeometry(left, 0, width, rowHeight);
        text.setAlignment(TQRDataSetBuilder::columnAlignment(field));
        left += width + kColumnGap;
    }
    return report;
}

void RunOfficeExport(TransferHost &host)
{
    if (!host.showPrintOptions(QString()))
        return;
    data::DataSet *dataSet = host.masterDataSet();
    if (!dataSet)
        return;
    // A closed table raises its error here; pending edits are saved.
    dataSet->checkBrowseMode();
    const QString tableName = host.masterTableName();
    const QString title = QStringLiteral("Skarb-Export - ") + tableName;

    const std::vector<std::unique_ptr<ExportFilter>> filters = OfficeExportFilters();
    QStringList names;
    for (const auto &filter : filters)
        names.append(filter->dialogFilter());
    int index = 0;
    QString path = host.chooseOfficeFile(title, names, index);
    if (path.isEmpty())
        return;
    ExportFilter &filter = *filters[size_t(std::clamp<qsizetype>(index, 0, qsizetype(filters.size()) - 1))];
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + filter.extension();

    const std::unique_ptr<Report> report = BuildOfficeExportReport(*dataSet, title);
    // The progress window's title while the rows are read.
    report->setTitle(QStringLiteral(" Exportiere - ") + tableName);
    const data::DataSetWalk walk(*dataSet);
    report->exportTo(filter, path);
}
