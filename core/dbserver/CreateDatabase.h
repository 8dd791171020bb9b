#pragma once

#include <QString>

// Creates an empty database file and disconnects again. Everything goes to the
// server in the connection's parameter block, so a path or password with a
// quote in it is passed as it is. An empty character set leaves the server's
// default (NONE), an empty page size the server's default page size. Raises
// fb::Error with the server's message (an existing file, say), and
// UnsupportedDatabasePath for a path form this platform cannot reach.
void CreateIBDatabase(const QString &databaseName, const QString &charSet, const QString &userName,
                      const QString &password, const QString &pageSize, int dialect);
