#pragma once

#include <QString>

#include <memory>

namespace data {
class SqlConnection;
}

// The connections of the change export and import and of the catalogue-price
// exchange: from the connection factory, as the administrator with the
// default password.
std::unique_ptr<data::SqlConnection> CreateExchangeConnection(const QString &databasePath,
                                                              const QString &connectionName, bool showErrors);

// Connects; a failed attempt is tried once more. The second failure is
// handed to the application's exception handler when showErrors. True when
// the connection stands.
bool ConnectSQL(data::SqlConnection *connection, bool showErrors);
