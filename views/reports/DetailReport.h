#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace data {
class DataSet;
class Field;
class Table;
} // namespace data

class TDMSkarb;
class TQRDBMImage;

// The layout of the detail reports, written as tables: one line per item,
// positions in millimetres from the band's top left corner. Items whose left
// edge lies beyond the band's right edge reach only the export filters.
namespace reportlayout {

enum class Kind {
    Caption,    // a fixed text
    Value,      // the display text of a column of the current record
    Expression, // a report expression such as "[SERIENTITEL]"
    Memo,       // lines filled before each detail band
    YesNo,      // a label whose text its print event chooses (see YesNo below)
    Picture,    // the record's picture, stretched into its box and framed
    PageNumber, // "Seite " and the page number, right-aligned to the band
    PrintedAt,  // the print date and time, at the band's left edge
};

enum Style : unsigned {
    Plain = 0,
    Bold = 1,
    Large = 2,     // Arial 10 instead of 8
    Title = 4,     // Arial 14 bold, centred on the band
    Right = 8,     // right-aligned in its box
    Stretch = 16,  // grows with its text (else cut at its box)
    LineBelow = 32,
};

// The height of a one-line item when its table line gives none.
inline constexpr double kLineHeight = 4.0;

struct Item {
    Kind kind;
    const char *name;
    const char *text; // caption, column or expression
    double left;
    double top;
    double width;
    double height = 0; // 0: kLineHeight
    unsigned style = Plain;
};

} // namespace reportlayout

// What the six detail reports share: A4 portrait with 10 mm margins, the
// first-page header and last-page footer, printed also without records, Arial
// 10 for the report and Arial 8 for its labels and values; bands built from
// layout tables; the memo columns converted from rich text to plain text
// before each detail band; yes/no labels that print their "yes" text when
// the column's value is exactly 1 (a null value counts as 0). The memo and
// yes/no columns are read from the report's data set by name; a missing one
// raises the dataset's field-not-found error inside the run.
class TDetailReport : public report::Report
{
    Q_OBJECT

public:
    struct MemoColumn {
        const char *column;
        const char *memo;
    };
    struct YesNo {
        const char *label;
        const char *column;
        const char *no;
        const char *yes;
    };

    // The item of that name; none when the report has none.
    report::Item *findItem(const QString &name) const;
    template <typename T> T *item(const char *name) const
    {
        return dynamic_cast<T *>(findItem(QString::fromLatin1(name)));
    }

    // The text a yes/no label prints for the field's value.
    static QString YesNoText(const data::Field &field, const QString &no, const QString &yes);

protected:
    // The report and its items bound to the data set.
    TDetailReport(QObject *owner, data::DataSet *dataSet, const QString &title);

    report::Band &addLayoutBand(report::BandType type, double height, std::initializer_list<reportlayout::Item> items,
                                bool lineBelow = false);
    // The page footer: date and time at the left, the page number at the right.
    void addPageFooter(double height);
    // The memos filled by ConvertMemos, and the yes/no labels.
    void setMemoColumns(std::initializer_list<MemoColumn> memos);
    void setYesNoLabels(std::initializer_list<YesNo> labels);

    // Fills each memo with the plain text of its column of the current record;
    // without a data set the detail band is left out.
    void ConvertMemos(bool &print);
    // Sets the data set of every item that reads one (texts, expressions, the picture).
    void bindItems(data::DataSet *dataSet);
    // The data set given, else that table of the data module (none without a module).
    static data::DataSet *dataSetOr(data::DataSet *given, data::Table *TDMSkarb::*table);

private:
    std::vector<std::pair<QString, report::Memo *>> m_memos;
};
