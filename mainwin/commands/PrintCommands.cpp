#include "mainwin/commands/PrintCommands.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/commands/CommandHost.h"
#include "mainwin/commands/CommandWindows.h"
#include "mainwin/pages/PageIndex.h"

#include "core/datamodule/DMSkarb.h"
#include "core/util/UiHelpers.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/navigator/Navigator.h"
#include "views/reports/Kuenstlerdruck.h"
#include "views/reports/PrintHefte.h"
#include "views/reports/PrintHelden.h"
#include "views/reports/PrintZubehoer.h"
#include "views/reports/PrnGeschichten.h"
#include "views/reports/QuickReportHefteBilder.h"
#include "views/reports/SerienDruck.h"

namespace {

// A report in preview, as WaitForReportDone watches it.
class ReportRun : public ReportState
{
public:
    explicit ReportRun(const report::Report &report) : m_report(report) {}
    bool isAvailable() const override { return true; }
    bool isBusy() const override { return !m_report.isIdle(); }

private:
    const report::Report &m_report;
};

// Holds a dataset's controls still from its creation to its end.
class ControlsHeld
{
public:
    explicit ControlsHeld(data::DataSet *dataSet) : m_dataSet(dataSet)
    {
        if (m_dataSet)
            m_dataSet->disableControls();
    }
    ~ControlsHeld() { release(); }
    void release()
    {
        if (m_dataSet)
            m_dataSet->enableControls();
        m_dataSet = nullptr;
    }

private:
    data::DataSet *m_dataSet;
};

// The report of a detail print, created on the data module's table, and the
// unit's variable that holds it while it is shown.
struct DetailReport
{
    std::unique_ptr<report::Report> report;
    std::function<void()> forget;
};

template <typename R> DetailReport make(QObject *owner, R *&shown)
{
    auto report = std::make_unique<R>(owner);
    shown = report.get();
    return {std::move(report), [&shown] { shown = nullptr; }};
}

DetailReport createDetail(TPrintCommands::Detail detail, QObject *owner)
{
    using D = TPrintCommands::Detail;
    switch (detail) {
    case D::Serien: return make(owner, SerienDruck);
    case D::Hefte: return make(owner, PRINTHEFTE);
    case D::Geschichten: return make(owner, PrnGeschichten);
    case D::Kuenstler: return make(owner, Kuenstlerdruck);
    case D::Helden: return make(owner, PrintHelden);
    case D::Zubehoer: return make(owner, PrintZubehoer);
    }
    return {};
}

} // namespace

void TPrintCommands::PrintList(Page page)
{
    m_ctx.host.PrintPageList(page);
}

Page TPrintCommands::DetailPage(Detail detail)
{
    switch (detail) {
    case Detail::Serien: return Page::Serien;
    case Detail::Hefte: return Page::Hefte;
    case Detail::Geschichten: return Page::Geschichten;
    case Detail::Kuenstler: return Page::Kuenstler;
    case Detail::Helden: return Page::Helden;
    case Detail::Zubehoer: return Page::Zubehoer;
    }
    return Page::Serien;
}

QString TPrintCommands::DetailCaption(Detail detail)
{
    return detail == Detail::Serien ? QStringLiteral("Normaldruck") : QString();
}

void TPrintCommands::PrintDetail(Detail detail)
{
    CommandHost &host = m_ctx.host;
    if (!host.GotoPage(DetailPage(detail)))
        return;
    data::DataSet *table = host.navigator() ? host.navigator()->dataSet() : nullptr;
    if (!m_ctx.windows.ShowPrintOptions(table, DetailCaption(detail)))
        return;
    {
        ControlsHeld held(table);
        DetailReport created = createDetail(detail, host.window());
        // The report is freed before the controls come back, also after an error of its preview.
        struct Free
        {
            DetailReport &created;
            ~Free()
            {
                created.forget();
                created.report.reset();
            }
        } free{created};
        const ReportRun run(*created.report);
        try {
            created.report->preview(true);
        } catch (...) {
            WaitForReportDone(&run);
            throw;
        }
        WaitForReportDone(&run);
    }
    host.RepaintChildControls();
}

void TPrintCommands::PrintCoverGallery()
{
    CommandHost &host = m_ctx.host;
    if (!host.GotoPage(Page::Hefte))
        return;
    data::DataSet *table = host.navigator() ? host.navigator()->dataSet() : nullptr;
    if (!m_ctx.windows.ShowPrintOptions(table, QStringLiteral("Drucke Bilder")))
        return;
    data::Table *issues = m_ctx.module.TblHefte;
    ControlsHeld held(issues);
    auto gallery = std::make_unique<TQuickReportHefteBilder>(host.window());
    gallery->SetDataSet(issues);
    gallery->QuickRepPictures.preview(true);
    try {
        gallery.reset();
    } catch (...) {
        ui::reportException();
    }
    Delay(500);
    held.release();
    Delay(500);
    host.RepaintChildControls();
}
