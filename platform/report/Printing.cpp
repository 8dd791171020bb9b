#include "platform/report/Printing.h"

#include "platform/report/Document.h"
#include "platform/report/ExportLayout.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"
#include "platform/report/Units.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace report {

QPrinter& currentPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void printDocument(const Document& document, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageSize(document.pageSize);
    printer.setPageOrientation(document.orientation);
    printer.setDocName(document.title);
    int first = 1;
    int last = document.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    // Copies the printer cannot make itself are printed one after the other.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Der Drucker kann nicht angesprochen werden."));
    const double dpi = printer.resolution();
    bool firstPage = true;
    for (int copy = 0; copy < copies; ++copy)
        for (int page = first; page <= last; ++page) {
            if (!firstPage)
                printer.newPage();
            firstPage = false;
            paintPage(painter, document, page - 1, dpi);
        }
    painter.end();
}

void writePdf(const Document& document, const QString& path)
{
    constexpr int kPdfDpi = 1200;
    QPdfWriter writer(path);
    writer.setResolution(kPdfDpi);
    writer.setPageLayout(document.pageLayout());
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Heftarchiv"));
    QPainter painter;
    if (!painter.begin(&writer))
        cannotWrite(path);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        paintPage(painter, document, page, kPdfDpi);
    }
    painter.end();
}

} // namespace report
