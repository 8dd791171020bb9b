#include "platform/report/ExportLayout.h"

#include "platform/report/ReportError.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Texts whose tops lie this close stand on one line.
constexpr double kSameLine = 0.5;

// Line numbers for positions sorted by top: a new line where the gap to the line's first top is larger.
template <typename T, typename Top> std::vector<int> lineNumbers(const std::vector<T>& sorted, Top top)
{
    std::vector<int> numbers(sorted.size());
    int line = -1;
    double lineTop = -1e9;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (top(sorted[i]) - lineTop > kSameLine) {
            ++line;
            lineTop = top(sorted[i]);
        }
        numbers[i] = line;
    }
    return numbers;
}

} // namespace

std::vector<ExportCell> bandCells(const Page& page, const BandRun& band)
{
    std::vector<ExportCell> cells;
    for (quint32 i = band.firstText; i < band.endText; ++i) {
        const TextRun& run = page.texts[i];
        if ((run.flags & Continued) && !cells.empty()) {
            cells.back().text += QLatin1Char('\n');
            cells.back().text += run.text;
            continue;
        }
        ExportCell cell;
        cell.left = run.left;
        cell.top = run.top;
        cell.width = run.width;
        cell.align = run.align;
        cell.font = run.font;
        cell.offPage = run.flags & OffPage;
        cell.text = run.text;
        cells.push_back(std::move(cell));
    }
    std::stable_sort(cells.begin(), cells.end(), [](const ExportCell& a, const ExportCell& b) { return a.top < b.top; });
    const std::vector<int> lines = lineNumbers(cells, [](const ExportCell& c) { return c.top; });
    std::vector<size_t> order(cells.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return lines[a] != lines[b] ? lines[a] < lines[b] : cells[a].left < cells[b].left;
    });
    std::vector<ExportCell> sorted;
    sorted.reserve(cells.size());
    for (size_t i : order)
        sorted.push_back(std::move(cells[i]));
    return sorted;
}

std::vector<ExportLine> bandLines(const Page& page, const BandRun& band)
{
    std::vector<const TextRun*> runs;
    for (quint32 i = band.firstText; i < band.endText; ++i)
        runs.push_back(&page.texts[i]);
    std::stable_sort(runs.begin(), runs.end(), [](const TextRun* a, const TextRun* b) { return a->top < b->top; });
    const std::vector<int> numbers = lineNumbers(runs, [](const TextRun* r) { return double(r->top); });
    std::vector<ExportLine> lines;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (lines.empty() || int(lines.size()) - 1 < numbers[i])
            lines.push_back({runs[i]->top, {}});
        lines.back().runs.push_back(runs[i]);
    }
    for (ExportLine& line : lines)
        std::stable_sort(line.runs.begin(), line.runs.end(), [](const TextRun* a, const TextRun* b) { return a->left < b->left; });
    return lines;
}

void cannotWrite(const QString& path)
{
    throw ReportError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(path));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        cannotWrite(path);
    file.close();
}

} // namespace report
