#include "core/sql/StatementBuilders.h"

#include "core/sql/SqlText.h"

#include "platform/fb/Catalogue.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString keyCondition(const QString &name, KeyMatch match)
{
    if (match == KeyMatch::NullSafe)
        return u' ' + name + QStringLiteral(" IS NOT DISTINCT FROM :") + name;
    return u' ' + name + QStringLiteral(" =:") + name;
}

// Names go into the text as given; dialect 1 reads them in upper case.
QString checkedName(const QString &name)
{
    fb::catalogue::checkedName(name.toUpper());
    return name;
}

QStringList checkedNames(const QStringList &names)
{
    for (const QString &name : names)
        checkedName(name);
    return names;
}

} // namespace

QString BuildInsertSQL(const QString &table, const QStringList &fields)
{
    const QStringList names = checkedNames(fields);
    QString sql = QStringLiteral("Insert into ") + checkedName(table.toUpper()) + QStringLiteral(" (") + crlf;
    for (qsizetype i = 0; i < names.size(); ++i)
        sql += names[i] + (i + 1 < names.size() ? u',' : u')') + crlf;
    sql += QStringLiteral("values (") + crlf;
    for (qsizetype i = 0; i < names.size(); ++i)
        sql += u':' + names[i] + (i + 1 < names.size() ? u',' : u')') + crlf;
    return sql;
}

QString BuildKeyWhereSQL(const QString &keyFields, KeyMatch match)
{
    const QStringList keys = checkedNames(SplitKeyFields(keyFields));
    if (keys.isEmpty())
        return QStringLiteral("where [No Prim or Unique Index]");
    QString sql = QStringLiteral("where") + crlf;
    if (keys.size() == 1 && !QString(keyFields).replace(u',', u';').contains(u';'))
        return sql + keyCondition(keys.first(), match);
    for (const QString &key : keys)
        sql += keyCondition(key, match) + crlf + QStringLiteral(" and");
    sql.chop(4);
    return sql;
}

QString BuildUpdateSQL(const QString &table, const QString &keyFields, const QStringList &fields,
                       KeyMatch match)
{
    const QStringList names = checkedNames(fields);
    QString sql = QStringLiteral("update ") + checkedName(table.toUpper()) + crlf + QStringLiteral("Set") + crlf;
    for (qsizetype i = 0; i < names.size(); ++i)
        sql += names[i] + QStringLiteral(" =:") + names[i] + (i + 1 < names.size() ? QStringLiteral(",") : QString()) + crlf;
    sql += BuildKeyWhereSQL(keyFields, match) + crlf;
    return sql;
}

QString BuildSelectFieldList(const QString &table, const QStringList &columns)
{
    if (columns.isEmpty())
        return {};
    QStringList names;
    for (const QString &column : checkedNames(columns))
        names.append(column.toUpper());
    return QStringLiteral("select ") + names.join(u',') + QStringLiteral(" from ") + checkedName(table.toUpper());
}

QStringList CollectExtraSelectItems(const QString &sql)
{
    QStringList items;
    QString s = sql;
    qsizetype dot = s.indexOf(u'.');
    while (dot >= 0) {
        if (dot + 1 < s.size() && s.at(dot + 1) == u'*')
            s = s.mid(dot + 2);
        const qsizetype comma = s.indexOf(u',');
        if (comma < 0)
            break;
        const QString rest = s.mid(comma + 1).trimmed();
        qsizetype length = rest.indexOf(u',');
        if (length < 0)
            length = rest.indexOf(QStringLiteral(" FROM"), 0, Qt::CaseInsensitive);
        if (length < 0)
            break;
        ++length;  // the item's length counted from the comma's blank on
        QString item = s.mid(comma + 1, length).trimmed();
        if (item.endsWith(u','))
            item.chop(1);
        items.append(item);
        s = s.mid(length);
        const qsizetype next = s.indexOf(u',');
        if (next < 0)
            break;
        s = s.mid(next);
        dot = s.indexOf(u'.');
    }
    return items;
}

QString ExpandSelectStar(const QString &sql, const QString &exclusions, const QStringList &columns)
{
    const QString lower = sql.toLower();
    if (!lower.contains(u"select") || !lower.contains(u'*'))
        return sql;
    const SqlTableRef table = FindSqlTable(sql);
    if (table.name.isEmpty() || columns.isEmpty())
        return sql;
    const QStringList extraItems = sql.contains(u'.') ? CollectExtraSelectItems(sql) : QStringList();
    const QString excluded = exclusions.toLower();

    QString result = QStringLiteral("select ");
    for (const QString &column : columns) {
        if (excluded.contains(column.toLower()))
            continue;
        QString item = checkedName(column).toUpper();
        for (const QString &extra : extraItems) {
            if (extra.contains(column, Qt::CaseInsensitive)) {
                item = extra;
                break;
            }
        }
        result += item + u',';
    }
    if (result.endsWith(u','))
        result.chop(1);
    return result + QStringLiteral(" from ") + table.name + u' ' + sql.mid(table.end);
}
