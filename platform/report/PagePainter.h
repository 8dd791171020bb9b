#pragma once

#include "platform/report/Document.h"

class QPainter;

namespace report {

// Paints one page of a page model: the paper's top left corner at the
// painter's origin, the device at `dpi` dots per inch. Elements beyond the
// page are left out; texts stand where they were measured.
void paintPage(QPainter& painter, const Document& document, int pageIndex, double dpi);

} // namespace report
