#include "platform/report/Report.h"

#include "platform/report/Engine.h"
#include "platform/report/Export.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/PrepareProgress.h"
#include "platform/report/Preview.h"
#include "platform/report/Printing.h"

#include <algorithm>

namespace report {

namespace {

// Puts the state back when the output ends, also by an error.
class StateScope {
public:
    StateScope(Report& report, ReportState state, void (Report::*set)(ReportState))
        : m_report(report), m_set(set), m_previous(report.state())
    {
        (m_report.*m_set)(state);
    }
    ~StateScope() { (m_report.*m_set)(m_previous); }

private:
    Report& m_report;
    void (Report::*m_set)(ReportState);
    ReportState m_previous;
};

} // namespace

Report::Report(QObject* parent) : QObject(parent), m_font(reportFont(QStringLiteral("Arial"), 10))
{
}

Report::~Report() = default;

QPageSize Report::pageSize() const
{
    return QPageSize(m_paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QSizeF Report::paperSize() const
{
    QSizeF size = pageSize().size(QPageSize::Millimeter);
    if (m_orientation == QPageLayout::Landscape)
        size.transpose();
    return size;
}

double Report::bandWidth() const
{
    return paperSize().width() - m_margins.left - m_margins.right;
}

Band& Report::addBand(BandType type, double height)
{
    std::unique_ptr<Band>& slot = m_bands[size_t(type)];
    if (!slot)
        slot = std::make_unique<Band>(*this, type, height);
    return *slot;
}

void Report::removeBand(BandType type)
{
    m_bands[size_t(type)].reset();
}

void Report::forEachItem(const std::function<void(Item&)>& visit) const
{
    for (const auto& band : m_bands)
        if (band)
            for (const auto& item : band->items())
                visit(*item);
}

void Report::bindItems(data::DataSet* dataSet)
{
    forEachItem([dataSet](Item& item) {
        if (auto* text = dynamic_cast<FieldText*>(&item))
            text->setDataSet(dataSet);
        else if (auto* expr = dynamic_cast<Expr*>(&item))
            expr->setDataSet(dataSet);
        else if (auto* image = dynamic_cast<Image*>(&item))
            image->setDataSet(dataSet);
    });
}

void Report::setProgress(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == m_progress)
        return;
    m_progress = percent;
    if (onProgress)
        onProgress(*this, percent);
}

void Report::setState(ReportState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

std::shared_ptr<const Document> Report::prepare()
{
    StateScope scope(*this, ReportState::Preparing, &Report::setState);
    auto document = std::make_shared<Document>();
    Engine(*this, *document).run();
    return document;
}

std::shared_ptr<const Document> Report::prepareWithProgress()
{
    PrepareProgress progress(*this);
    return prepare();
}

void Report::preview(bool modal)
{
    const std::shared_ptr<const Document> document = prepareWithProgress();
    StateScope scope(*this, ReportState::Previewing, &Report::setState);
    showPreview(document, modal);
}

void Report::print(QPrinter& printer)
{
    const std::shared_ptr<const Document> document = prepareWithProgress();
    StateScope scope(*this, ReportState::Printing, &Report::setState);
    printDocument(*document, printer);
}

void Report::exportTo(ExportFilter& filter, const QString& path)
{
    const std::shared_ptr<const Document> document = prepareWithProgress();
    filter.write(*document, path);
}

} // namespace report
