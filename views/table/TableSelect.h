#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tableview {

// The columns the table view never reads with its rows: pictures and long
// texts. A column is left out when its lower-cased name occurs in this text
// (the rule of the star expansion), for opening, sorting and filtering alike.
QString blobExclusions();
// The columns of a table that the view reads, in table order.
QStringList selectedColumns(const QStringList &tableColumns);

// One item of an ORDER BY: a column, compared in the German collation when
// it holds text, ascending or descending.
struct SortItem
{
    QString field;
    bool collate = false;
    bool descending = false;

    bool operator==(const SortItem &other) const = default;
};

// What the table view shows, kept apart instead of as one text: the table,
// a condition with its parameter values, and the order. Sorting replaces
// only the order, filtering the condition; values never enter the text.
//
// Names (table, sort fields) are checked against [A-Z][A-Z0-9_$]*; the
// condition is the program's own text, with ":P1", ":P2", ... where values go.
class TableSelect
{
public:
    TableSelect() = default;
    // Raises fb::Error for a table name that is no plain name.
    explicit TableSelect(const QString &table);

    const QString &table() const { return m_table; }
    bool isEmpty() const { return m_table.isEmpty(); }

    // The condition without "where"; empty for none.
    const QString &condition() const { return m_condition; }
    // Parameter values by name ("P1" for ":P1").
    const QList<QPair<QString, QVariant>> &params() const { return m_params; }
    void setCondition(const QString &condition, const QList<QPair<QString, QVariant>> &params = {});
    bool hasCondition() const { return !m_condition.trimmed().isEmpty(); }

    const QList<SortItem> &order() const { return m_order; }
    // Raises fb::Error for a field that is no plain name.
    void setOrder(const QList<SortItem> &order);
    // Whether an item of the order runs descending.
    bool isDescending() const;

    // " where (" condition ")" or empty.
    QString whereClause() const;
    // " order by A collate pxw_intl850 desc, B" or empty.
    QString orderClause() const;
    // "select <columns> from T" with the where and order clauses.
    QString sql(const QStringList &columns) const;

    // After a click on a column title: the same rows ordered by that column,
    // descending unless the order runs descending already (so clicks alternate).
    TableSelect sortedBy(const QString &field, bool isText) const;
    // The column whose title shows the sort arrow: the first of the order.
    QString sortArrowField() const;
    // After the filter dialog: the user's criteria on the table, without the
    // data source's own condition and without an order.
    TableSelect filtered(const QString &criteria, const QList<QPair<QString, QVariant>> &params) const;

private:
    QString m_table;
    QString m_condition;
    QList<QPair<QString, QVariant>> m_params;
    QList<SortItem> m_order;
};

// An ORDER BY made of key fields "A;B" (or "A,B"), every item ascending.
QList<SortItem> orderOfKeyFields(const QString &keyFields);

} // namespace tableview
