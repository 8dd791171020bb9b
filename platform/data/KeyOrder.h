#pragma once

#include "platform/data/Field.h"

#include <QString>
#include <QVariantList>
#include <QVector>

namespace data {

// The order of a table's rows by columns the server compares as the rows are
// held, and the conditions that read the rows from one key on, or up to it,
// with the index rather than from the first row: the rows from a key are
// those with the same first n-1 columns and a larger or equal n-th one, then
// those with the same first n-2 and a larger (n-1)-th, and so on. Each such
// band is one range of the index, read in turn. Texts compare as the server
// compares Windows-1252 texts of the default collation: byte by byte,
// trailing blanks ignored; nulls come first.
class KeyOrder {
public:
    struct Column {
        QString name; // checked against [A-Z][A-Z0-9_$]*
        FieldType type = FieldType::String;
        bool nullable = true;
        int size = 0; // characters of a text column
    };
    // One band: its condition and the values of its "?" marks.
    struct Band {
        QString condition;
        QVariantList params;
    };

    KeyOrder() = default;
    explicit KeyOrder(QVector<Column> columns);

    bool isEmpty() const { return m_columns.isEmpty(); }
    int size() const { return int(m_columns.size()); }
    const QVector<Column>& columns() const { return m_columns; }

    // "A, B" forward, "A DESC, B DESC" backward.
    QString orderBy(bool backward = false) const;
    // The rows from the key on, nearest band first; a shorter key names its leading columns.
    QVector<Band> bandsFrom(const QVariantList& key) const;
    // The rows up to the key and before it, nearest band first (read backward).
    QVector<Band> bandsUpTo(const QVariantList& key) const;
    // The same rows in smaller steps for reading backward without a descending
    // index, where the server sorts what a band holds: each band's column in ranges
    // that widen away from the key, nearest first, so that the nearest rows come
    // from sorting a few.
    // The steps come per band: the band as a whole (to ask whether it holds a row at
    // all), then its ranges.
    struct Steps {
        Band whole;
        QVector<Band> ranges;
    };
    // `count` is how many rows are wanted: integer ranges start that wide.
    QVector<Steps> stepsUpTo(const QVariantList& key, int count) const;
    // The rows before the key, nearest band first.
    QVector<Band> bandsBefore(const QVariantList& key) const;

    // Compares two keys as the server orders them (<0, 0, >0).
    int compare(const QVariantList& a, const QVariantList& b) const;

private:
    QVector<Column> m_columns;
};

} // namespace data
