#include "core/exchange/ExchangeConnection.h"

#include "core/settings/ProgIni.h"

#include "platform/widgets/ApplicationObject.h"

fb::ConnectParams ExchangeConnectParams(const QString &databasePath)
{
    fb::ConnectParams params;
    params.database = databasePath;
    params.user = QStringLiteral("SYSDBA");
    params.password = DefaultSysdbaPassword();
    params.charset = QStringLiteral("WIN1252");
    params.dialect = 1;
    return params;
}

fb::Attachment ConnectExchangeDatabase(const QString &databasePath, bool showErrors)
{
    const fb::ConnectParams params = ExchangeConnectParams(databasePath);
    try {
        return fb::Attachment::attach(params);
    } catch (const std::exception &) {
    }
    try {
        return fb::Attachment::attach(params);
    } catch (const std::exception &) {
        if (showErrors)
            ui::reportException();
    }
    return {};
}
