#pragma once

#include "core/util/AppError.h"

#include "platform/system/AliasStore.h"

#include <QString>

// The alias through which the program's tables find the collection database
// (IBVUZURE). A new alias gets the driver INTRBASE and the parameters
// SERVER NAME, USER NAME, LANGDRIVER and ENABLE SCHEMA CACHE; an existing one
// gets only its SERVER NAME re-pointed.

// Raised when the alias must change but the alias store cannot be written.
class AliasRightsError : public AppError {
public:
    AliasRightsError();
};

// Creates or re-points the alias. Only a new alias or a changed path (compared
// exactly: file names have case here) is written, so an unchanged path needs no
// rights. Persistent aliases go to the store; others last for this process.
void SetupBdeAlias(const QString &alias, const QString &databasePath, const QString &userName, bool persistent,
                   sys::AliasStore &store);
void SetupBdeAlias(const QString &alias, const QString &databasePath, const QString &userName, bool persistent);

// The alias's SERVER NAME; empty when there is no such alias.
QString GetAliasServerName(const QString &alias, const sys::AliasStore &store);
QString GetAliasServerName(const QString &alias);

// True when this user may change the persistent aliases.
bool IsAdmin(const sys::AliasStore &store);
bool IsAdmin();
