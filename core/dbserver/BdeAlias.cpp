#include "core/dbserver/BdeAlias.h"

#include "core/dbserver/ParamList.h"

#include <QHash>

namespace {

struct SessionAlias {
    QString driver;
    QStringList params;
};

// Aliases set up for this process only.
QHash<QString, SessionAlias> &sessionAliases()
{
    static QHash<QString, SessionAlias> aliases;
    return aliases;
}

QString sessionKey(const QString &alias)
{
    return alias.trimmed().toUpper();
}

} // namespace

AliasRightsError::AliasRightsError()
    : AppError(QStringLiteral("BDE Datenbankpfad kann nur mit ADMIN Rechten gesetzt werden.\r\n"
                              "Bitte das Programm 1x ( rechte Maustaste) als Administrator ausführen"))
{
}

void SetupBdeAlias(const QString &alias, const QString &databasePath, const QString &userName, bool persistent,
                   sys::AliasStore &store)
{
    const auto session = sessionAliases().constFind(sessionKey(alias));
    SessionAlias current;
    bool exists = false;
    if (!persistent && session != sessionAliases().constEnd()) {
        current = *session;
        exists = true;
    } else if (store.aliasExists(alias)) {
        current = {store.driverName(alias), store.aliasParams(alias)};
        exists = true;
    }

    bool changed = true;
    if (exists) {
        changed = GetServerNameParam(current.params) != databasePath;
        SetServerNameParam(current.params, databasePath);
    } else {
        current.driver = QStringLiteral("INTRBASE");
        current.params = {QStringLiteral("SERVER NAME=") + databasePath, QStringLiteral("USER NAME=") + userName,
                          QStringLiteral("LANGDRIVER=intl850"), QStringLiteral("ENABLE SCHEMA CACHE=FALSE")};
    }
    if (!changed)
        return;
    if (!persistent) {
        sessionAliases().insert(sessionKey(alias), current);
        return;
    }
    if (!store.canWrite())
        throw AliasRightsError();
    store.writeAlias(alias, current.driver, current.params);
}

void SetupBdeAlias(const QString &alias, const QString &databasePath, const QString &userName, bool persistent)
{
    sys::AliasStore store;
    SetupBdeAlias(alias, databasePath, userName, persistent, store);
}

QString GetAliasServerName(const QString &alias, const sys::AliasStore &store)
{
    const auto session = sessionAliases().constFind(sessionKey(alias));
    if (session != sessionAliases().constEnd())
        return GetServerNameParam(session->params);
    if (!store.aliasExists(alias))
        return {};
    return GetServerNameParam(store.aliasParams(alias));
}

QString GetAliasServerName(const QString &alias)
{
    return GetAliasServerName(alias, sys::AliasStore());
}

bool IsAdmin(const sys::AliasStore &store)
{
    return store.canWrite();
}

bool IsAdmin()
{
    return IsAdmin(sys::AliasStore());
}
