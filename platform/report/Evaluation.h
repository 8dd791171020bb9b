#pragma once

#include "platform/report/Document.h"

#include <QDateTime>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace report {

class Report;

// What items see while they print.
struct EvalContext {
    Report& report;
    int pageNumber;
    QDateTime printed;
    double bandWidth;
};

// A band evaluated for printing, before it is placed: its elements in band
// coordinates (millimetres from the band's top left corner) and its height
// after stretching.
struct BandInstance {
    double height = 0;
    std::vector<FillRun> fills;
    std::vector<PictureRun> pictures;
    std::vector<LineRun> lines;
    std::vector<TextRun> texts;
    // Page numbers inside texts, renewed when the band moves to another page.
    struct PageNumberRef {
        size_t text;
        int at;
        int length;
    };
    std::vector<PageNumberRef> pageNumbers;

    void clear();
};

// Breaks a text into lines at its line breaks ("\r\n", "\r", "\n") and, with
// a width above 0, between words (a word wider than the width between its
// characters).
QStringList breakLines(QStringView text, int fontId, double width);

} // namespace report
