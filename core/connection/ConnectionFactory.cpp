#include "core/connection/ConnectionFactory.h"

#include "core/dbserver/DatabasePath.h"
#include "core/util/AppError.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ApplicationObject.h"

#include <utility>

namespace {

void handle(bool showErrors)
{
    if (showErrors)
        ui::reportException();
}

} // namespace

std::unique_ptr<data::SqlConnection> CreateIBSQLConnection(const QString &database, const QString &userName,
                                                           const QString &password, const QString &connectionName,
                                                           bool showErrors)
{
    std::unique_ptr<data::SqlConnection> connection;
    try {
        RequireSupportedDatabasePath(database);
        connection = std::make_unique<data::SqlConnection>();
        connection->setConnectionName(connectionName);
        connection->setComponentName(connectionName);
        const std::pair<const char *, QString> params[] = {
            {"BlobSize", QStringLiteral("-1")},
            {"CommitRetain", QStringLiteral("False")},
            {"Database", database},
            {"LocaleCode", QStringLiteral("1031")},
            {"Password", password},
            {"User_Name", userName},
            {"ServerCharSet", QStringLiteral("WIN1252")},
            {"SQLDialect", QStringLiteral("1")},
            {"Interbase TransIsolation", QStringLiteral("ReadCommited")},
            {"WaitOnLocks", QStringLiteral("True")},
            {"Trim Char", QStringLiteral("False")},
        };
        for (const auto &[key, value] : params)
            connection->setParam(QString::fromLatin1(key), value);
    } catch (...) {
        handle(showErrors);
    }
    return connection;
}

void SetSQLConnectionParams(data::SqlConnection &connection, const QString &database, const QString &userName,
                            const QString &password)
{
    const bool same = connection.param(QStringLiteral("Database")) == database
                      && connection.param(QStringLiteral("User_Name")).toUpper() == userName.toUpper()
                      && connection.param(QStringLiteral("Password")) == password;
    if (same)
        return;
    if (connection.isConnected())
        throw AppError(QStringLiteral("SqlConnection [%1] just connected.").arg(connection.componentName()));
    RequireSupportedDatabasePath(database);
    connection.setParam(QStringLiteral("Database"), database);
    connection.setParam(QStringLiteral("User_Name"), userName);
    connection.setParam(QStringLiteral("Password"), password);
}

bool CheckIBSQLConnection(const QString &database, const QString &userName, const QString &password,
                          bool showErrors)
{
    std::unique_ptr<data::SqlConnection> connection =
        CreateIBSQLConnection(database, userName, password, QStringLiteral("TEMPCheckIBSQLConnection"), showErrors);
    if (!connection)
        return false;
    try {
        connection->open();
        return true;
    } catch (...) {
        handle(showErrors);
        return false;
    }
}
