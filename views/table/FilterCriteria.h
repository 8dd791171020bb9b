#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace data {
class DataSet;
}

namespace tableview {

// How a text column is compared with the value typed.
enum class TextMatch { Exact, Start, Anywhere };

// The condition on one column that the filter dialog collects. A value may
// name several alternatives joined by the word "oder"; the word "null" asks
// for an empty column. Columns that hold no text may take a range: the
// value as its start, upTo as its end (either may be empty).
struct FilterCriterion
{
    QString field;
    QString value;
    QString upTo;
    TextMatch match = TextMatch::Start;
    bool caseSensitive = false;

    bool isEmpty() const { return value.trimmed().isEmpty() && upTo.trimmed().isEmpty(); }
    bool operator==(const FilterCriterion &other) const = default;
};

struct FilterCriteria
{
    QList<FilterCriterion> items;
    // All criteria must hold ("und"), or any one of them ("oder").
    bool matchAll = true;

    // The criteria that say something, in the order given.
    QList<FilterCriterion> given() const;
    bool isEmpty() const { return given().isEmpty(); }
    // The criterion on a column; nullptr when there is none.
    const FilterCriterion *find(const QString &field) const;
    // Replaces the criterion on its column (an empty one removes it).
    void set(const FilterCriterion &criterion);
};

// The words of the dialog, as the program's users know them.
inline QString andWord() { return QStringLiteral("und"); }
inline QString orWord() { return QStringLiteral("oder"); }
inline QString nullWord() { return QStringLiteral("null"); }

using SqlParams = QList<QPair<QString, QVariant>>;

// The condition of the criteria as SQL on the dataset's columns, every value
// a parameter ":P1", ":P2", ... in params. Text is compared case-insensitive
// through UPPER() of the column unless asked otherwise; the typed text is
// taken literally (no wildcards). Values of other columns are read in the
// German formats by the dataset's field; one that does not read raises the
// field's conversion error. Empty for no criteria. Raises fb::Error for a
// column name that is no plain name, and the field-not-found error for a
// column the dataset lacks.
QString buildFilterCondition(const FilterCriteria &criteria, const data::DataSet &fields, SqlParams &params);

// The value upper-cased character by character, as the database's UPPER() does
// ("ß" stays, where a text's upper case would make "SS").
QString upperLikeDatabase(const QString &text);

} // namespace tableview
