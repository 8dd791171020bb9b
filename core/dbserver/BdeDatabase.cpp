#include "core/dbserver/BdeDatabase.h"

#include "core/sql/SqlText.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

void SetBdeDatabasePassword(data::Connection &database, const QString &password)
{
    const bool wasConnected = database.isConnected();
    if (wasConnected)
        database.close();
    fb::ConnectParams params = database.connectParams();
    params.password = password;
    database.setConnectParams(params);
    if (wasConnected)
        database.open();
}

QString GetDBOpenServerName(const data::Connection &database)
{
    return database.isConnected() ? database.connectParams().database : QString();
}

QString GetQueryBaseTableName(const data::Query &query)
{
    return GetSQLTableName(query.sql());
}
