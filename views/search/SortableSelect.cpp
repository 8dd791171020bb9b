#include "views/search/SortableSelect.h"

#include "core/sql/SqlTokenizer.h"

SortableSelect::SortableSelect(const QString& sql)
{
    qsizetype orderAt = -1;
    int depth = 0;
    for (const SqlToken& token : TokenizeSql(sql)) {
        if (token.kind == SqlToken::Symbol && token.text == u"(")
            ++depth;
        else if (token.kind == SqlToken::Symbol && token.text == u")")
            depth = qMax(0, depth - 1);
        else if (token.kind == SqlToken::OrderBy && depth == 0)
            orderAt = token.start;
    }
    if (orderAt < 0) {
        m_select = sql.trimmed();
        return;
    }
    m_select = sql.left(orderAt).trimmed();
    m_orderClause = sql.mid(orderAt).trimmed();
}

QString SortableSelect::orderedBy(int columnPosition) const
{
    return m_select + QStringLiteral(" order by ") + QString::number(columnPosition);
}
