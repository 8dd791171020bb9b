#pragma once

#include "platform/report/Band.h"
#include "platform/report/Document.h"

#include <QFont>
#include <QObject>
#include <QPageLayout>

#include <array>
#include <functional>
#include <memory>

class QPrinter;

namespace data {
class DataSet;
}

namespace report {

class ExportFilter;

enum class Paper { A4, Letter };
enum class ReportState { Idle, Preparing, Previewing, Printing };

// A band report, built declaratively (bands and items in millimetres) and
// evaluated into a page model once per run; preview, printer, PDF and the
// exporters show that model.
//
// A run: the report's beforePrint; the dataset goes to its first record;
// every page starts with onStartPage, the page header (on the first page
// unless firstPageHeader is off), the title (first page only) and the column
// header; then one detail band per record, stepping the dataset with next()
// until eof(); or, with onNeedData, one detail band for each time it answers
// more data (it moves its data itself); or, with neither, one detail band.
// The page footer ends every page (the last one unless lastPageFooter is
// off). Without any record nothing is printed unless printIfEmpty is on.
//
// A band is evaluated completely (its beforePrint, then every enabled item in
// the order it was added, with their print events) before it is placed, and
// never twice. A detail band that does not fit starts a new page; one taller
// than a page is split between its items' lines.
class Report : public QObject {
    Q_OBJECT

public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // ---- Page
    Paper paper() const { return m_paper; }
    void setPaper(Paper paper) { m_paper = paper; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    const Margins& margins() const { return m_margins; }
    void setMargins(const Margins& margins) { m_margins = margins; }
    QPageSize pageSize() const;
    // The paper in millimetres, turned by the orientation.
    QSizeF paperSize() const;
    // The width of the bands: the paper between the left and right margins.
    double bandWidth() const;

    // ---- Content
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    // The font of items without one of their own (Arial 10 point).
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    data::DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(data::DataSet* dataSet) { m_dataSet = dataSet; }
    bool printIfEmpty() const { return m_printIfEmpty; }
    void setPrintIfEmpty(bool on) { m_printIfEmpty = on; }
    bool firstPageHeader() const { return m_firstPageHeader; }
    void setFirstPageHeader(bool on) { m_firstPageHeader = on; }
    bool lastPageFooter() const { return m_lastPageFooter; }
    void setLastPageFooter(bool on) { m_lastPageFooter = on; }

    // ---- Bands: one of each type.
    // The band of that type, added with the height when missing.
    Band& addBand(BandType type, double height = kDefaultBandHeight);
    Band* band(BandType type) const { return m_bands[size_t(type)].get(); }
    bool hasBand(BandType type) const { return band(type) != nullptr; }
    void removeBand(BandType type);
    void forEachItem(const std::function<void(Item&)>& visit) const;
    // Gives every item that reads a dataset (field texts, expressions, pictures)
    // this one; the report's own dataset stays as it is.
    void bindItems(data::DataSet* dataSet);

    // ---- Events
    std::function<void(Report& report, bool& print)> beforePrint;
    std::function<void(Report& report)> onStartPage;
    std::function<void(Report& report, bool& moreData)> onNeedData;
    // The progress changed (0 to 100).
    std::function<void(Report& report, int percent)> onProgress;

    // ---- While a run goes on
    int pageNumber() const { return m_pageNumber; }
    // Stops the run after the band being printed; the pages so far stay.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    int progress() const { return m_progress; }
    void setProgress(int percent);
    ReportState state() const { return m_state; }
    bool isIdle() const { return m_state == ReportState::Idle; }

    // ---- Outputs; each runs the report anew.
    std::shared_ptr<const Document> prepare();
    // Runs the report with a progress window and shows the preview (or hands
    // the pages to the installed preview sink).
    void preview(bool modal = true);
    // Runs the report with a progress window and prints it.
    void print(QPrinter& printer);
    void exportTo(ExportFilter& filter, const QString& path);

signals:
    void stateChanged(report::ReportState state);

private:
    friend class Engine;
    void setState(ReportState state);
    std::shared_ptr<const Document> prepareWithProgress();

    Paper m_paper = Paper::A4;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    Margins m_margins;
    QString m_title;
    QFont m_font;
    data::DataSet* m_dataSet = nullptr;
    bool m_printIfEmpty = true;
    bool m_firstPageHeader = true;
    bool m_lastPageFooter = true;
    std::array<std::unique_ptr<Band>, 5> m_bands;

    int m_pageNumber = 0;
    bool m_cancelled = false;
    int m_progress = 0;
    ReportState m_state = ReportState::Idle;
};

} // namespace report
