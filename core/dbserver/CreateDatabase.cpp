#include "core/dbserver/CreateDatabase.h"

#include "core/dbserver/DatabasePath.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"

void CreateIBDatabase(const QString &databaseName, const QString &charSet, const QString &userName,
                      const QString &password, const QString &pageSize, int dialect)
{
    RequireSupportedDatabasePath(databaseName);
    fb::ConnectParams params;
    params.database = databaseName;
    params.user = userName;
    params.password = password;
    params.charset = charSet.trimmed().isEmpty() ? QStringLiteral("NONE") : charSet.trimmed();
    params.dialect = dialect;

    int pages = 0;  // the server's default
    if (!pageSize.trimmed().isEmpty()) {
        bool ok = false;
        pages = pageSize.trimmed().toInt(&ok);
        if (!ok)
            throw fb::Error(QStringLiteral("Ungültige Seitengröße \"%1\".").arg(pageSize));
    }
    fb::Attachment created = fb::Attachment::create(params, pages);
    created.detach();
}
