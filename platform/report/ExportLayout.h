#pragma once

#include "platform/report/Document.h"

#include <QString>

#include <vector>

namespace report {

// The texts of a band as exporters see them.
struct ExportCell {
    double left = 0;
    double top = 0;
    double width = 0;
    TextAlign align = TextAlign::Left;
    int font = 0;
    bool offPage = false;
    QString text; // an item's lines joined by "\n"
};

struct ExportLine {
    double top = 0;
    std::vector<const TextRun*> runs; // left to right
};

// A band's items, each with all its lines, in reading order (top, then left).
std::vector<ExportCell> bandCells(const Page& page, const BandRun& band);
// A band's printed lines from top to bottom, each with its texts from left to right.
std::vector<ExportLine> bandLines(const Page& page, const BandRun& band);

// Writes a whole file, or raises the German error.
void writeFile(const QString& path, const QByteArray& bytes);
[[noreturn]] void cannotWrite(const QString& path);

} // namespace report
