#pragma once

#include "platform/data/Connection.h"
#include "platform/data/Table.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace data {
class DataSet;
class Query;
}

// Key fields and table of a query, and temporary table connections.

// The fields of the ORDER BY part ("A;B"): each item's column name without
// its table qualifier, direction and collation. Nothing without ORDER BY.
std::optional<data::IndexDef> GetOrderByIndexDef(const QString &sql);
// Upper-cased name of the first table after FROM.
void GetTableNameOfSQL(const QString &sql, QString &tableName);

// The query's ORDER BY fields; raises "[KeyFields Empty Order by is needed]"
// for a dataset that is no query and for a query without ORDER BY.
void GetQueryKeyFields(data::DataSet &dataSet, QString &fields);
// Adds each ";"-separated name to the list (nothing without a list).
void SplitFieldNames(QStringList *list, const QString &fields);
// The current row's values of the fields (the ORDER BY fields when none are
// given); without any field the call ends with the silent abort.
void GetQueryKeyValues(data::DataSet &dataSet, QString fields, QVariantList &values);

// A table connection owned by the application, opened; nullptr when it
// cannot be opened (the error is shown only when asked to). The caller frees it.
data::Database *OpenBdeIBDatabase(const QString &server, const QString &userName, const QString &password,
                               const QString &databaseName, bool showError);
// True when a connection to the database can be opened.
bool TestBdeIBDatabase(const QString &server, const QString &userName, const QString &password);
