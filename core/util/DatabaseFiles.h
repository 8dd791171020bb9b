#pragma once

#include <QString>

// True for a path that names this machine ("localhost", "127.0.0.1", in any
// case) and for any existing local file.
bool IsLocalDatabasePath(const QString &path);

// On a system that slows down ".gdb" files, offers to rename a local ".gdb"
// database to ".fdb" and returns the path to use (the caller writes a
// changed path back into the settings). This platform has no such
// slowdown, so the path comes back unchanged without a question.
QString OfferFdbRename(const QString &databasePath);

// Size in bytes of a database (page size times allocated pages), asked as
// the administrator with the default password. Errors go to the
// application's exception handling; then 0.
qint64 GetIBDatabaseSize(const QString &databasePath);
