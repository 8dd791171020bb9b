#include "platform/report/Engine.h"

#include "platform/data/DataSet.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/Report.h"

#include <algorithm>

namespace report {

namespace {

constexpr double kEpsilon = 1e-4;
// Less room than this on a fresh page: the band is placed whole and overflows.
constexpr double kLeastRoom = 1.0;

double bottomOf(const TextRun& t) { return t.top + t.height; }
double bottomOf(const PictureRun& p) { return p.top + p.height; }
double bottomOf(const FillRun& f) { return f.top + f.height; }
double bottomOf(const LineRun& l) { return std::max(l.y1, l.y2); }
double topOf(const TextRun& t) { return t.top; }
double topOf(const PictureRun& p) { return p.top; }
double topOf(const FillRun& f) { return f.top; }
double topOf(const LineRun& l) { return std::min(l.y1, l.y2); }

bool inPart(double top, double from, double to, bool last)
{
    return top >= from - kEpsilon && (last || top < to - kEpsilon);
}

} // namespace

Engine::Engine(Report& report, Document& document) : m_report(report), m_document(document)
{
}

void Engine::prepareItems()
{
    m_report.forEachItem([&](Item& item) { item.prepare(m_report); });
}

void Engine::unprepareItems()
{
    m_report.forEachItem([](Item& item) { item.unprepare(); });
}

void Engine::run()
{
    m_document.title = m_report.title();
    m_document.pageSize = m_report.pageSize();
    m_document.orientation = m_report.orientation();
    m_document.margins = m_report.margins();
    m_printed = QDateTime::currentDateTime();
    m_report.m_pageNumber = 0;
    m_report.m_cancelled = false;
    m_report.m_progress = 0;

    struct Unprepare {
        Engine& engine;
        ~Unprepare() { engine.unprepareItems(); }
    } unprepare{*this};
    prepareItems();

    bool print = true;
    if (m_report.beforePrint)
        m_report.beforePrint(m_report, print);
    if (!print)
        return;

    data::DataSet* ds = m_report.dataSet();
    m_mode = m_report.onNeedData ? Mode::NeedData : ds ? Mode::DataSet : Mode::Single;
    if (m_mode == Mode::DataSet) {
        ds->first();
        if (m_report.onProgress)
            m_total = ds->recordCount();
    }
    bool more = moreData();
    if (!more && !m_report.printIfEmpty())
        return;

    startPage();
    Band* detail = m_report.band(BandType::Detail);
    while (more) {
        if (detail)
            printDetail(*detail);
        if (m_mode == Mode::DataSet) {
            ds->next();
            stepProgress();
        }
        more = moreData();
    }
    m_document.cancelled = m_report.isCancelled();
    finishPage(true);
}

bool Engine::moreData()
{
    if (m_report.isCancelled())
        return false;
    switch (m_mode) {
    case Mode::DataSet: return !m_report.dataSet()->eof();
    case Mode::NeedData: {
        bool more = false;
        m_report.onNeedData(m_report, more);
        return more && !m_report.isCancelled();
    }
    case Mode::Single:
        if (m_singleDone)
            return false;
        m_singleDone = true;
        return true;
    }
    return false;
}

void Engine::stepProgress()
{
    ++m_done;
    if (m_total > 0)
        m_report.setProgress(int(qint64(m_done) * 100 / m_total));
}

void Engine::startPage()
{
    m_document.pages.emplace_back();
    m_page = &m_document.pages.back();
    ++m_report.m_pageNumber;
    const Margins& margins = m_report.margins();
    m_y = margins.top;
    m_limit = m_report.paperSize().height() - margins.bottom;
    if (const Band* footer = m_report.band(BandType::PageFooter); footer && footer->isEnabled())
        m_limit -= footer->height();
    m_pageHasBody = false;
    if (m_report.onStartPage)
        m_report.onStartPage(m_report);
    if (m_report.m_pageNumber > 1 || m_report.firstPageHeader())
        printFixed(m_report.band(BandType::PageHeader));
    if (m_report.m_pageNumber == 1)
        printFixed(m_report.band(BandType::Title));
    printFixed(m_report.band(BandType::ColumnHeader));
}

void Engine::finishPage(bool last)
{
    Band* footer = m_report.band(BandType::PageFooter);
    if (!footer || !footer->isEnabled() || (last && !m_report.lastPageFooter()))
        return;
    BandInstance& instance = m_fixedInstance;
    if (!evaluate(*footer, instance))
        return;
    const double at = m_report.paperSize().height() - m_report.margins().bottom - instance.height;
    place(*footer, instance, 0, instance.height, at, true);
}

void Engine::newPage()
{
    finishPage(false);
    startPage();
}

void Engine::printFixed(Band* band)
{
    BandInstance& instance = m_fixedInstance;
    if (!band || !band->isEnabled() || !evaluate(*band, instance))
        return;
    place(*band, instance, 0, instance.height, m_y, true);
    m_y += instance.height;
}

void Engine::printDetail(Band& band)
{
    if (!band.isEnabled())
        return;
    if (m_pageHasBody && m_y + band.height() > m_limit + kEpsilon)
        newPage();
    // Headers and footers of the page breaks below use an instance of their own.
    BandInstance& instance = m_detailInstance;
    if (!evaluate(band, instance))
        return;
    // Stretched beyond the rest of the page: the band starts a new page.
    if (m_pageHasBody && m_y + instance.height > m_limit + kEpsilon) {
        newPage();
        renumber(instance);
    }
    double from = 0;
    for (;;) {
        const double available = m_limit - m_y;
        const double rest = instance.height - from;
        if (rest <= available + kEpsilon || available < kLeastRoom) {
            place(band, instance, from, instance.height, m_y, true);
            m_y += rest;
            break;
        }
        // Taller than the page: what fits here, the rest on the next pages.
        const double to = splitPoint(instance, from, available);
        place(band, instance, from, to, m_y, false);
        m_pageHasBody = true;
        newPage();
        renumber(instance);
        from = to;
    }
    m_pageHasBody = true;
}

bool Engine::evaluate(Band& band, BandInstance& instance)
{
    bool print = true;
    if (band.beforePrint)
        band.beforePrint(band, print);
    if (!print)
        return false;
    instance.clear();
    EvalContext context{m_report, m_report.m_pageNumber, m_printed, m_report.bandWidth()};
    double growth = 0;
    // Items print in order; a print event may switch the items after it.
    const auto& items = band.items();
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = *items[i];
        if (!item.isEnabled())
            continue;
        const double designBottom = item.geometry().bottom();
        growth = std::max(growth, item.print(context, instance) - designBottom);
    }
    instance.height = band.height() + growth;
    return true;
}

double Engine::splitPoint(const BandInstance& instance, double from, double available) const
{
    double to = from + available;
    // Move the cut up to the top of anything it would cut through, unless that
    // starts the part (then it is taller than a page and is cut).
    for (;;) {
        double cut = to;
        const auto check = [&](const auto& elements) {
            for (const auto& e : elements) {
                const double top = topOf(e);
                if (top > from + kEpsilon && top < cut - kEpsilon && bottomOf(e) > to + kEpsilon)
                    cut = top;
            }
        };
        check(instance.texts);
        check(instance.pictures);
        check(instance.lines);
        check(instance.fills);
        if (cut >= to - kEpsilon)
            return to;
        to = cut;
    }
}

void Engine::renumber(BandInstance& instance) const
{
    const QString number = QString::number(m_report.m_pageNumber);
    const FontRegistry& fonts = FontRegistry::instance();
    for (BandInstance::PageNumberRef& ref : instance.pageNumbers) {
        TextRun& run = instance.texts[ref.text];
        run.text.replace(ref.at, ref.length, number);
        ref.length = int(number.size());
        run.textWidth = float(fonts.width(run.font, run.text));
        if (run.textWidth > run.width + 1e-4)
            run.flags |= Clipped;
    }
}

void Engine::place(const Band& band, BandInstance& instance, double from, double to, double at, bool last)
{
    Page& page = *m_page;
    const float dx = float(m_report.margins().left);
    const float dy = float(at - from);
    BandRun run;
    run.type = band.type();
    run.top = float(at);
    run.height = float(to - from);
    run.firstText = quint32(page.texts.size());
    run.firstPicture = quint32(page.pictures.size());

    const QColor colour = band.colour();
    if (colour.isValid() && colour.alpha() > 0 && colour != QColor(Qt::white))
        page.fills.push_back({dx, float(at), float(m_report.bandWidth()), float(to - from), colour.rgba()});
    for (FillRun f : instance.fills)
        if (inPart(topOf(f), from, to, last)) {
            f.left += dx;
            f.top += dy;
            page.fills.push_back(f);
        }
    for (const PictureRun& p : instance.pictures)
        if (inPart(topOf(p), from, to, last)) {
            PictureRun moved = p;
            moved.left += dx;
            moved.top += dy;
            page.pictures.push_back(std::move(moved));
        }
    for (LineRun l : instance.lines)
        if (inPart(topOf(l), from, to, last)) {
            l.x1 += dx;
            l.x2 += dx;
            l.y1 += dy;
            l.y2 += dy;
            page.lines.push_back(l);
        }
    // The whole band at once hands its texts over; a part copies them, the rest follows later.
    const bool whole = from <= 0 && last;
    for (TextRun& t : instance.texts)
        if (inPart(topOf(t), from, to, last)) {
            page.texts.push_back(whole ? std::move(t) : t);
            TextRun& moved = page.texts.back();
            moved.left += dx;
            moved.top += dy;
        }
    if (last && band.lineBelow()) {
        const float y = float(at + (to - from));
        page.lines.push_back({dx, y, dx + float(m_report.bandWidth()), y, float(kLayoutPixelMm), 0xff000000, 0});
    }
    run.endText = quint32(page.texts.size());
    run.endPicture = quint32(page.pictures.size());
    page.bands.push_back(run);
}

} // namespace report
