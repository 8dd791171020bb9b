#pragma once

#include "platform/report/Document.h"

class QPainter;

namespace report {

// Paints one page of a page model: the paper's top left corner at the
// painter's origin, the device at `dpi` dots per inch. Elements beyond the
// page are left out; texts stand where they were measured.
void paintPage(QPainter& painter, const Document& document, int pageIndex, double dpi);

// The characters of a text wider than its box that stand wholly inside it,
// and where the first of them starts (mm). Every text that is not clipped
// is shown whole.
struct VisibleText {
    qsizetype from = 0;
    qsizetype length = 0;
    double left = 0;
};
VisibleText visibleText(const TextRun& run);

} // namespace report
