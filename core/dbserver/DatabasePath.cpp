#include "core/dbserver/DatabasePath.h"

namespace {

// Extension of the last path component, with the Windows delimiters "\" and
// ":" as they separate a path on the server.
bool hasFileExtension(const QString &path)
{
    const qsizetype delimiter = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u':'));
    return path.lastIndexOf(u'.') > delimiter;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

int CountColons(const QString &text)
{
    return int(text.count(u':'));
}

int GetConnectionProtocol(const QString &databasePath)
{
    const QString path = databasePath.trimmed();
    if (path.isEmpty())
        return ProtocolUnknown;
    if (path.contains(u'@'))
        return ProtocolSpx;
    if (path.startsWith(QStringLiteral("\\\\")))
        return ProtocolNetBeui;
    const int colons = CountColons(path);
    if (colons == 2)
        return ProtocolTcpIp;
    if (path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == u':')
        return ProtocolLocal;
    if (colons == 1 && path.contains(u'/'))
        return ProtocolTcpIp;
    if (path.startsWith(u'/'))
        return ProtocolLocal;
    if (colons == 1 && !hasFileExtension(path))
        return ProtocolTcpIp;
    return ProtocolUnknown;
}

QString ExtractServerName(const QString &databasePath)
{
    const QString path = databasePath.trimmed();
    switch (GetConnectionProtocol(path)) {
    case ProtocolTcpIp:
        return path.left(path.indexOf(u':'));
    case ProtocolNetBeui: {
        const qsizetype end = path.indexOf(u'\\', 2);
        return end < 0 ? QString() : path.mid(2, end - 2);
    }
    case ProtocolSpx:
        return path.left(path.indexOf(u'@'));
    default:
        return {};
    }
}

QString StripLocalHost(const QString &serverName)
{
    if (serverName.compare(QStringLiteral("LOCALHOST"), Qt::CaseInsensitive) == 0
        || serverName == QStringLiteral("127.0.0.1"))
        return {};
    return serverName;
}

UnsupportedDatabasePath::UnsupportedDatabasePath(const QString &message)
    : AppError(message)
{
}

QString UnsupportedPathMessage(const QString &databasePath)
{
    QString kind;
    switch (GetConnectionProtocol(databasePath)) {
    case ProtocolNetBeui:
        kind = QStringLiteral("NetBEUI (\\\\Server\\Pfad)");
        break;
    case ProtocolSpx:
        kind = QStringLiteral("SPX (Server@Pfad)");
        break;
    default:
        return {};
    }
    return QStringLiteral("Der Datenbankpfad \"%1\" verwendet %2.\r\n"
                          "Diese Verbindungsart wird nicht unterstützt, bitte den Pfad als Server:Pfad angeben.")
        .arg(databasePath.trimmed(), kind);
}

void RequireSupportedDatabasePath(const QString &databasePath)
{
    const QString message = UnsupportedPathMessage(databasePath);
    if (!message.isEmpty())
        throw UnsupportedDatabasePath(message);
}
