#include "views/table/TableSelect.h"

#include "core/sql/SqlText.h"
#include "core/sql/StatementBuilders.h"
#include "platform/fb/Catalogue.h"
#include "views/common/ViewFields.h"

namespace tableview {

QString blobExclusions()
{
    return QStringLiteral("bild;besonderheiten;Querverweise;beschreibungen;bemerkung;bemerkungen;WERDEGANG;BIBLIOGRAPHIE");
}

QStringList selectedColumns(const QStringList &tableColumns)
{
    return ColumnsWithout(tableColumns, blobExclusions());
}

TableSelect::TableSelect(const QString &table)
    : m_table(fb::catalogue::checkedName(table.trimmed().toUpper()))
{
}

void TableSelect::setCondition(const QString &condition, const QList<QPair<QString, QVariant>> &params)
{
    m_condition = condition.trimmed();
    m_params = params;
}

void TableSelect::setOrder(const QList<SortItem> &order)
{
    QList<SortItem> checked;
    for (SortItem item : order) {
        item.field = fb::catalogue::checkedName(item.field.trimmed().toUpper());
        checked.append(item);
    }
    m_order = checked;
}

bool TableSelect::isDescending() const
{
    for (const SortItem &item : m_order)
        if (item.descending)
            return true;
    return false;
}

QString TableSelect::whereClause() const
{
    return hasCondition() ? QStringLiteral(" where (") + m_condition + u')' : QString();
}

QString TableSelect::orderClause() const
{
    if (m_order.isEmpty())
        return {};
    QStringList items;
    for (const SortItem &item : m_order) {
        QString text = item.field;
        if (item.collate)
            text += QStringLiteral(" collate pxw_intl850");
        if (item.descending)
            text += QStringLiteral(" desc");
        items.append(text);
    }
    return QStringLiteral(" order by ") + items.join(QStringLiteral(", "));
}

QString TableSelect::sql(const QStringList &columns) const
{
    return BuildSelectFieldList(m_table, columns) + whereClause() + orderClause();
}

TableSelect TableSelect::sortedBy(const QString &field, bool isText) const
{
    TableSelect next = *this;
    next.setOrder({SortItem{field, isText, !isDescending()}});
    return next;
}

QString TableSelect::sortArrowField() const
{
    return m_order.isEmpty() ? QString() : m_order.front().field;
}

TableSelect TableSelect::filtered(const QString &criteria, const QList<QPair<QString, QVariant>> &params) const
{
    TableSelect next(m_table);
    next.setCondition(criteria, params);
    return next;
}

QList<SortItem> orderOfKeyFields(const QString &keyFields)
{
    QList<SortItem> order;
    for (const QString &name : SplitKeyFields(keyFields))
        order.append(SortItem{name, false, false});
    return order;
}

} // namespace tableview
