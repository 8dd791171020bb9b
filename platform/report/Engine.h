#pragma once

#include "platform/report/Evaluation.h"

#include <QDateTime>

namespace report {

class Band;
class Report;

// One run of a report into a page model (see Report for the rules).
class Engine {
public:
    Engine(Report& report, Document& document);
    void run();

private:
    enum class Mode { DataSet, NeedData, Single };

    void prepareItems();
    void unprepareItems();
    bool moreData();
    void stepProgress();

    void startPage();
    void finishPage(bool last);
    void newPage();
    // Headers: placed where the page has got to.
    void printFixed(Band* band);
    void printDetail(Band& band);
    // False when the band's before-print left it out.
    bool evaluate(Band& band, BandInstance& instance);
    // Places the part [from, to) of the instance at `at` on the current page.
    void place(const Band& band, BandInstance& instance, double from, double to, double at, bool last);
    double splitPoint(const BandInstance& instance, double from, double available) const;
    // Gives the page numbers in the instance the current page's.
    void renumber(BandInstance& instance) const;

    Report& m_report;
    Document& m_document;
    Mode m_mode = Mode::Single;
    QDateTime m_printed;
    Page* m_page = nullptr;
    double m_y = 0;
    double m_limit = 0;
    bool m_pageHasBody = false;
    bool m_singleDone = false;
    int m_total = -1;
    int m_done = 0;
    BandInstance m_detailInstance;
    BandInstance m_fixedInstance;
};

} // namespace report
