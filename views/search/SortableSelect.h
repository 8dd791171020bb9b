#pragma once

#include <QString>

// A SELECT with its own trailing ORDER BY kept apart, so that sorting anew
// replaces only that clause. The clause is found by the SQL tokenizer:
// "order" inside a literal, a quoted name, a comment or a sub-select never
// counts.
class SortableSelect {
public:
    SortableSelect() = default;
    explicit SortableSelect(const QString& sql);

    // The statement without its trailing order clause (and the blanks before it).
    const QString& select() const { return m_select; }
    // The clause as written ("order by 1"), empty when the statement has none.
    const QString& orderClause() const { return m_orderClause; }
    // The statement sorted by the column at this 1-based position of its column list.
    QString orderedBy(int columnPosition) const;

private:
    QString m_select;
    QString m_orderClause;
};
