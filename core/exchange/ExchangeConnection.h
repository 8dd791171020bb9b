#pragma once

#include "platform/fb/Attachment.h"

#include <QString>

// The connections of the change export and import and of the catalogue-price
// exchange: the administrator with the default password, WIN1252, dialect 1.
fb::ConnectParams ExchangeConnectParams(const QString &databasePath);

// Connects; a failed attempt is tried once more. The second failure is
// handed to the application's exception handler when showErrors, and then
// the result is an unattached attachment.
fb::Attachment ConnectExchangeDatabase(const QString &databasePath, bool showErrors);
