#pragma once

#include <QString>

#include <memory>

namespace data {
class SqlConnection;
}

// The SQL connections the program makes at run time all come from here, with
// one parameter set: dialect 1, WIN1252, read committed, waiting on locks.

// A new, unconnected connection to the database. An error while it is built
// is shown when showErrors and swallowed otherwise; the result is then the
// connection as far as it was built, or nothing when it could not be created
// at all (so for a path form this platform cannot reach).
std::unique_ptr<data::SqlConnection> CreateIBSQLConnection(const QString &database, const QString &userName,
                                                           const QString &password, const QString &connectionName,
                                                           bool showErrors);

// Points the connection at a database. Nothing changes when it points there
// already (the path compared exactly, since file names have case here; the
// user without case; the password exactly). A connected connection that would
// change raises "SqlConnection [%s] just connected." with its component name.
void SetSQLConnectionParams(data::SqlConnection &connection, const QString &database, const QString &userName,
                            const QString &password);

// Whether the database can be opened with these credentials; the error of a
// failed attempt is shown when showErrors.
bool CheckIBSQLConnection(const QString &database, const QString &userName, const QString &password,
                          bool showErrors);
