#pragma once

#include "core/util/AppError.h"

#include <QString>

// Forms of a Firebird database path, as stored in the settings file and the
// alias store.
enum ConnectionProtocol : int {
    ProtocolUnknown = -1,
    ProtocolTcpIp = 1,    // server:/path, server:C:\path, server:alias
    ProtocolNetBeui = 2,  // \\server\path
    ProtocolSpx = 3,      // server@path
    ProtocolLocal = 4,    // /path, or C:\path
};

int CountColons(const QString &text);

int GetConnectionProtocol(const QString &databasePath);

// The server part of a path; empty for a local or unknown path.
QString ExtractServerName(const QString &databasePath);

// Empty for the local machine's names LOCALHOST (any case) and 127.0.0.1.
QString StripLocalHost(const QString &serverName);

// NetBEUI and SPX paths cannot be reached with this platform's client.
class UnsupportedDatabasePath : public AppError {
public:
    explicit UnsupportedDatabasePath(const QString &message);
};

// The German message for a path this platform cannot reach; empty when it can.
QString UnsupportedPathMessage(const QString &databasePath);

// Raises UnsupportedDatabasePath for a NetBEUI or SPX path.
void RequireSupportedDatabasePath(const QString &databasePath);
