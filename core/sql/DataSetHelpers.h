#pragma once

#include <QString>

namespace data {
class DataSet;
class DataSource;
class Field;
class Query;
}

// Small tests and texts around the datasets of the dataset layer.

// "geschlossen", "ansehen", "Datensatz bearbeiten", "Datensatz einfügen";
// empty for any other state.
QString GetDataSourceStateText(const data::DataSource *source);

// True for the types whose literals are written quoted: text and date-time.
bool IsQuotedFieldType(const data::Field &field);

// True when the dataset is closed or holds no row.
bool IsDataSetEmpty(const data::DataSet *dataSet);
bool IsQueryEmpty(const data::Query *query);

// The SQL text of a query or cached dataset; empty for other datasets.
QString GetDataSetSQL(const data::DataSet &dataSet);
// The upper-cased table of that text.
QString GetDataSetTableName(const data::DataSet &dataSet);

// Rows that the dataset's own SQL selects: its table counted with its WHERE
// part (without ORDER BY) on its connection. -1 for a dataset without SQL or
// connection.
int CountDataSetRecords(const data::DataSet &dataSet);
