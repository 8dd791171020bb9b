// The export filters of plain files: PDF, text and CSV, and the list of all filters.

#include "platform/report/Export.h"

#include "platform/report/Document.h"
#include "platform/report/ExportLayout.h"
#include "platform/report/Printing.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Column of the text export's grid.
constexpr double kTextColumnMm = 2.0;

int gridColumn(double mm)
{
    return int(std::lround(mm / kTextColumnMm));
}

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString ExportFilter::dialogFilter() const
{
    return description() + QStringLiteral(" (*.") + extension() + QLatin1Char(')');
}

void PdfExport::write(const Document& document, const QString& path)
{
    writePdf(document, path);
}

void TextExport::write(const Document& document, const QString& path)
{
    QString out;
    const double origin = document.margins.left;
    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0)
            out += QLatin1Char('\f');
        const Page& page = document.pages[size_t(p)];
        for (const BandRun& band : page.bands)
            for (const ExportLine& line : bandLines(page, band)) {
                QString row;
                for (const TextRun* run : line.runs) {
                    if (run->text.isEmpty())
                        continue;
                    const int length = int(run->text.size());
                    const double left = run->left - origin;
                    int column = gridColumn(left);
                    if (run->align == TextAlign::Right)
                        column = gridColumn(left + run->width) - length;
                    else if (run->align == TextAlign::Center)
                        column = gridColumn(left + run->width / 2) - length / 2;
                    // Never over the text before it, and a blank between the two.
                    column = std::max(column, row.isEmpty() ? 0 : int(row.size()) + 1);
                    row += QString(column - row.size(), QLatin1Char(' '));
                    row += run->text;
                }
                out += row;
                out += QLatin1Char('\n');
            }
    }
    writeFile(path, out.toUtf8());
}

void CsvExport::write(const Document& document, const QString& path)
{
    QString out;
    for (const Page& page : document.pages)
        for (const BandRun& band : page.bands) {
            const std::vector<ExportCell> cells = bandCells(page, band);
            if (cells.empty())
                continue;
            for (size_t i = 0; i < cells.size(); ++i) {
                if (i > 0)
                    out += QLatin1Char(',');
                out += csvField(cells[i].text);
            }
            out += QStringLiteral("\r\n");
        }
    writeFile(path, out.toUtf8());
}

std::vector<std::unique_ptr<ExportFilter>> exportFilters()
{
    std::vector<std::unique_ptr<ExportFilter>> filters;
    filters.push_back(std::make_unique<PdfExport>());
    filters.push_back(std::make_unique<TextExport>());
    filters.push_back(std::make_unique<CsvExport>());
    filters.push_back(std::make_unique<HtmlExport>());
    filters.push_back(std::make_unique<RtfExport>());
    filters.push_back(std::make_unique<XlsxExport>());
    return filters;
}

} // namespace report
