#include "platform/report/Export.h"

#include "platform/report/Document.h"
#include "platform/report/ExportLayout.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/ReportError.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace report {

namespace {

// Places closer than this become one column.
constexpr double kColumnMerge = 2.0;
// Millimetres per character of a sheet column's width.
constexpr double kMmPerColumnChar = 1.9;

// The places texts start at, one column each.
std::vector<double> columnPlaces(const Document& document)
{
    std::vector<double> lefts;
    for (const Page& page : document.pages)
        for (const TextRun& run : page.texts)
            if (!(run.flags & Continued))
                lefts.push_back(run.left);
    std::sort(lefts.begin(), lefts.end());
    std::vector<double> places;
    for (double left : lefts)
        if (places.empty() || left - places.back() > kColumnMerge)
            places.push_back(left);
    return places;
}

int columnOf(const std::vector<double>& places, double left)
{
    auto it = std::upper_bound(places.begin(), places.end(), left + kColumnMerge);
    return std::max(0, int(it - places.begin()) - 1);
}

} // namespace

void XlsxExport::write(const Document& document, const QString& path)
{
    const QByteArray file = path.toUtf8();
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook)
        cannotWrite(path);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Bericht");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* wrapped = workbook_add_format(workbook);
    format_set_text_wrap(wrapped);
    lxw_format* boldWrapped = workbook_add_format(workbook);
    format_set_bold(boldWrapped);
    format_set_text_wrap(boldWrapped);

    const FontRegistry& fonts = FontRegistry::instance();
    const std::vector<double> places = columnPlaces(document);
    lxw_row_t row = 0;
    for (const Page& page : document.pages)
        for (const BandRun& band : page.bands) {
            const std::vector<ExportCell> cells = bandCells(page, band);
            // A sheet ends after its last row; what follows is not written.
            if (cells.empty() || row >= LXW_ROW_MAX)
                continue;
            int used = -1;
            for (const ExportCell& cell : cells) {
                const int column = std::max(columnOf(places, cell.left), used + 1);
                used = column;
                if (cell.text.isEmpty() || column >= LXW_COL_MAX)
                    continue;
                const bool isBold = fonts.font(cell.font).bold();
                const bool multiLine = cell.text.contains(QLatin1Char('\n'));
                lxw_format* format = isBold ? (multiLine ? boldWrapped : bold) : (multiLine ? wrapped : nullptr);
                worksheet_write_string(sheet, row, lxw_col_t(column), cell.text.toUtf8().constData(), format);
            }
            ++row;
        }
    for (size_t i = 0; i < places.size() && i < LXW_COL_MAX; ++i) {
        const double width = i + 1 < places.size() ? places[i + 1] - places[i] : 30.0;
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i), std::max(2.0, width / kMmPerColumnChar), nullptr);
    }
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        throw ReportError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).")
                              .arg(path, QString::fromUtf8(lxw_strerror(error))));
}

} // namespace report
