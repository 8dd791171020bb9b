#include "core/sql/DataSetHelpers.h"

#include "core/sql/SqlMetadata.h"
#include "core/sql/SqlText.h"

#include "platform/data/CachedDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

QString GetDataSourceStateText(const data::DataSource *source)
{
    const data::DataSetState state = source ? source->state() : data::DataSetState::Inactive;
    switch (state) {
    case data::DataSetState::Inactive: return QStringLiteral("geschlossen");
    case data::DataSetState::Browse: return QStringLiteral("ansehen");
    case data::DataSetState::Edit: return QStringLiteral("Datensatz bearbeiten");
    case data::DataSetState::Insert: return QStringLiteral("Datensatz einfügen");
    default: return {};
    }
}

bool IsQuotedFieldType(const data::Field &field)
{
    return field.dataType() == data::FieldType::String || field.dataType() == data::FieldType::DateTime;
}

bool IsDataSetEmpty(const data::DataSet *dataSet)
{
    return !dataSet || !dataSet->isActive() || (dataSet->bof() && dataSet->eof());
}

bool IsQueryEmpty(const data::Query *query)
{
    return IsDataSetEmpty(query);
}

QString GetDataSetSQL(const data::DataSet &dataSet)
{
    if (const auto *query = dynamic_cast<const data::Query *>(&dataSet))
        return query->sql();
    if (const auto *cached = dynamic_cast<const data::CachedDataSet *>(&dataSet))
        return cached->commandText();
    return {};
}

QString GetDataSetTableName(const data::DataSet &dataSet)
{
    return GetSQLTableName(GetDataSetSQL(dataSet)).toUpper();
}

int CountDataSetRecords(const data::DataSet &dataSet)
{
    const auto *server = dynamic_cast<const data::ServerDataSet *>(&dataSet);
    const QString sql = GetDataSetSQL(dataSet);
    if (!server || !server->connection() || sql.isEmpty())
        return -1;
    return CountRecords(*server->connection(), GetDataSetTableName(dataSet), GetWhereClause(sql, false));
}
