#include "core/exchange/ExchangeConnection.h"

#include "core/connection/ConnectionFactory.h"
#include "core/settings/ProgIni.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ApplicationObject.h"

std::unique_ptr<data::SqlConnection> CreateExchangeConnection(const QString &databasePath,
                                                              const QString &connectionName, bool showErrors)
{
    return CreateIBSQLConnection(databasePath, QStringLiteral("SYSDBA"), DefaultSysdbaPassword(), connectionName,
                                 showErrors);
}

bool ConnectSQL(data::SqlConnection *connection, bool showErrors)
{
    if (!connection)
        return false;
    try {
        connection->open();
        return true;
    } catch (const std::exception &) {
    }
    try {
        connection->open();
        return true;
    } catch (const std::exception &) {
        if (showErrors)
            ui::reportException();
    }
    return false;
}
