#pragma once

#include <QString>

namespace data {
class Connection;
class Query;
}

// Settings of the table connection (the data module's database component).

// Gives the connection a new password; a connected one is disconnected before
// and connected again after.
void SetBdeDatabasePassword(data::Connection &database, const QString &password);

// The database path of the open connection; empty while it is closed.
QString GetDBOpenServerName(const data::Connection &database);

// The table the query reads: the first table after FROM of its text.
QString GetQueryBaseTableName(const data::Query &query);
