#pragma once

#include <QString>

#include <array>

class TDMSkarb;

namespace data {
class DataSource;
class Table;
} // namespace data

// The six pages of the main window; the number is the page's index, the
// index of its register button and its place in the tab order.
enum class Page {
    Serien = 0,
    Hefte = 1,
    Geschichten = 2,
    Kuenstler = 3,
    Zubehoer = 4,
    Helden = 5,
};

inline constexpr int PageCount = 6;
inline constexpr std::array<Page, PageCount> AllPages = {Page::Serien, Page::Hefte, Page::Geschichten,
                                                         Page::Kuenstler, Page::Zubehoer, Page::Helden};

// What the window knows of a page: its names, its table and the field its
// incremental search and its letter button look at.
struct PageInfo
{
    Page page;
    const char *tabSheet;       // TabSheetSerien
    const char *registerButton; // fcButtonGroupRegisterfcImageBtnSerien
    const char *caption;        // the register button's hint
    const char *searchField;    // the incremental search's field
    const char *searchHint;     // and its hint
    const char *letterField;    // the field whose first letter the letter bar shows
};

const PageInfo &pageInfo(Page page);
inline int pageIndex(Page page) { return int(page); }
// The page at an index; Serien for an index out of range.
Page pageAt(int index);

// The page's data source and table in the data module.
data::DataSource *pageSource(const TDMSkarb &module, Page page);
data::Table *pageTable(const TDMSkarb &module, Page page);
// The page whose table has this name (any case); nothing for another name.
bool pageOfTable(const QString &tableName, Page &page);
