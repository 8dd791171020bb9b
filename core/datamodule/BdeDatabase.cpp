#include "core/datamodule/BdeDatabase.h"

#include "core/dbserver/BdeAlias.h"
#include "core/dbserver/ParamList.h"

namespace {

void changeParam(BdeDatabase &database, const QString &name, const QString &value)
{
    const bool connected = database.isConnected();
    if (connected)
        database.disconnect();
    database.setParam(name, value);
    if (connected)
        database.connect();
}

} // namespace

BdeDatabase::BdeDatabase(QObject *parent)
    : data::Database(parent)
{
}

QString BdeDatabase::param(const QString &name) const
{
    return ParamValue(m_params, name);
}

void BdeDatabase::setParam(const QString &name, const QString &value)
{
    SetParamAtEnd(m_params, name, value);
}

QString BdeDatabase::serverName() const
{
    if (!m_aliasName.isEmpty()) {
        const QString aliasPath = GetAliasServerName(m_aliasName);
        if (!aliasPath.isEmpty())
            return aliasPath;
    }
    return GetServerNameParam(m_params);
}

void BdeDatabase::applyParams()
{
    fb::ConnectParams params = connectParams();
    params.database = serverName();
    params.user = param(QStringLiteral("USER NAME"));
    params.password = param(QStringLiteral("PASSWORD"));
    const fb::ConnectParams &current = connectParams();
    if (params.database != current.database || params.user != current.user || params.password != current.password)
        setConnectParams(params);
}

void BdeDatabase::connect()
{
    applyParams();
    open();
}

void SetBdeDatabasePassword(BdeDatabase &database, const QString &password)
{
    changeParam(database, QStringLiteral("PASSWORD"), password);
}

void DisableSchemaCache(BdeDatabase &database)
{
    changeParam(database, QStringLiteral("ENABLE SCHEMA CACHE"), QStringLiteral("FALSE"));
}
