#pragma once

namespace data {
class Connection;
}

// Starts a new explicit transaction on the connection. A running one is
// committed first; when that commit fails, the error is shown, the
// transaction rolled back and the error raised again.
void StartSQLTransaction(data::Connection &connection);
