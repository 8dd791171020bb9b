#include "views/search/SearchQuery.h"

#include "platform/fb/Statement.h"

SearchQuery::SearchQuery(QObject* parent) : data::Query(parent)
{
    setPacketRecords(PacketRecords);
    setReadOnly(true);
}

SearchQuery::~SearchQuery()
{
    closeForDestruction();
}

QVector<SearchQuery::Column> SearchQuery::statementColumns() const
{
    QVector<Column> columns;
    const fb::Statement* prepared = statement();
    if (!prepared)
        return columns;
    for (int c = 0; c < prepared->columnCount(); ++c) {
        const fb::Column& column = prepared->column(c);
        columns.append({column.alias.isEmpty() ? column.name : column.alias, fieldTypeOf(column)});
    }
    return columns;
}

data::Field* SearchQuery::fieldOfColumn(int column)
{
    if (!isActive())
        return nullptr;
    const std::vector<int>& map = ServerDataSet::fieldOfColumn();
    if (column < 0 || size_t(column) >= map.size() || map[size_t(column)] < 0)
        return nullptr;
    return &fieldAt(map[size_t(column)]);
}

int SearchQuery::columnPositionOf(const data::Field& field)
{
    const std::vector<int>& map = ServerDataSet::fieldOfColumn();
    for (size_t c = 0; c < map.size(); ++c)
        if (map[c] == field.index())
            return int(c) + 1;
    return 0;
}
