#include "views/table/TableSources.h"

#include <stdexcept>

namespace tableview {

const QList<TableSource> &tableSources()
{
    static const QString noPicture = QStringLiteral("bild is null");
    static const QList<TableSource> sources = {
        {QStringLiteral("Serien"), QStringLiteral("Serien"), {}},
        {QStringLiteral("Hefte"), QStringLiteral("Hefte"), {}},
        {QStringLiteral("Geschichten"), QStringLiteral("Geschichten"), {}},
        {QStringLiteral("Kuenstler"), QStringLiteral("Kuenstler"), {}},
        {QStringLiteral("Zubehoer"), QStringLiteral("Zubehoer"), {}},
        {QStringLiteral("Helden"), QStringLiteral("Helden"), {}},
        {QStringLiteral("Serien ohne Bild"), QStringLiteral("Serien"), noPicture},
        {QStringLiteral("Hefte ohne Bild"), QStringLiteral("Hefte"), noPicture},
        {QStringLiteral("Künstler ohne Bild"), QStringLiteral("Kuenstler"), noPicture},
        {QStringLiteral("Helden ohne Bild"), QStringLiteral("Helden"), noPicture},
        {QStringLiteral("Zubehör ohne Bild"), QStringLiteral("Zubehoer"), noPicture},
        {QStringLiteral("Katalogpreis importiert"), QStringLiteral("hefte"), QStringLiteral("kpimport=1")},
        {QStringLiteral("Katalogpreis nicht importiert"), QStringLiteral("hefte"), QStringLiteral("kpimport<>1")},
    };
    return sources;
}

const TableSource &tableSource(int index)
{
    const QList<TableSource> &sources = tableSources();
    if (index < 0 || index >= sources.size())
        throw std::out_of_range("table source index");
    return sources[index];
}

int tableSourceIndex(const QString &itemText)
{
    const QList<TableSource> &sources = tableSources();
    for (int i = 0; i < sources.size(); ++i)
        if (sources[i].itemText.compare(itemText.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<SortItem> defaultSort(const QString &table)
{
    const QString name = table.trimmed().toUpper();
    // The collation stands after the second column, as the program always sorted.
    auto titleThenOwner = [](const char *title) {
        return QList<SortItem>{{QLatin1String(title), false, false}, {QStringLiteral("OWNER"), true, false}};
    };
    if (name == QLatin1String("SERIEN"))
        return titleThenOwner("TITEL");
    if (name == QLatin1String("HEFTE") || name == QLatin1String("GESCHICHTEN"))
        return {{QStringLiteral("SERIENTITEL"), false, false}, {QStringLiteral("OWNER"), false, false}};
    if (name == QLatin1String("HELDEN"))
        return titleThenOwner("NAME");
    if (name == QLatin1String("KUENSTLER"))
        return titleThenOwner("NACHNAME");
    if (name == QLatin1String("ZUBEHOER"))
        return titleThenOwner("BEZEICHNUNG");
    return {};
}

TableSelect sourceSelect(int index, const QList<SortItem> &sort)
{
    const TableSource &source = tableSource(index);
    TableSelect select(source.table);
    select.setCondition(source.condition);
    select.setOrder(sort.isEmpty() ? defaultSort(source.table) : sort);
    return select;
}

QString layoutSection(const QString &table)
{
    return table.trimmed().toUpper();
}

} // namespace tableview
