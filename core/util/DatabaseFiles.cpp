#include "core/util/DatabaseFiles.h"

#include "core/settings/ProgIni.h"
#include "core/util/SystemInfo.h"
#include "platform/fb/Attachment.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr char kHomepage[] = "https://heftarchiv.example.org";

QString withoutLocalPrefix(QString path)
{
    static const QRegularExpression prefix(QStringLiteral("LOCALHOST:|127\\.0\\.0\\.1:"),
                                           QRegularExpression::CaseInsensitiveOption);
    return path.remove(prefix);
}

// Where the file name's extension begins (its dot), -1 when it has none.
qsizetype extensionDot(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype folder = std::max({path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'), path.lastIndexOf(u':')});
    return dot > folder ? dot : -1;
}

QString withFdbExtension(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    return (dot >= 0 ? path.left(dot) : path) + QStringLiteral(".fdb");
}

QString extensionOf(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    return dot >= 0 ? path.mid(dot) : QString();
}

} // namespace

bool IsLocalDatabasePath(const QString &path)
{
    const QString lower = path.toLower();
    if (lower.contains(QLatin1String("localhost")) || lower.contains(QLatin1String("127.0.0.1")))
        return true;
    return QFileInfo::exists(path);
}

QString OfferFdbRename(const QString &databasePath)
{
    const SystemVersion &system = CurrentSystemVersion();
    if (!system.slowsGdbFiles || !(system.winXP || system.winME || system.vista))
        return databasePath;
    QString systemName = QStringLiteral("Windows VISTA");
    if (system.winME)
        systemName = QStringLiteral("Windows ME");
    if (system.winXP)
        systemName = QStringLiteral("Windows XP");
    if (extensionOf(databasePath).toLower() != QLatin1String(".gdb") || !IsLocalDatabasePath(databasePath))
        return databasePath;

    const QString question = QStringLiteral("ACHTUNG!\r") + systemName + QStringLiteral(" wurde erkannt.\r")
                             + QStringLiteral("Für einen schnelleren Datenzugriff sollte\r")
                             + QStringLiteral("die Datenbank umbenannt werden.\r")
                             + QStringLiteral("Nähere Informationen auf unserer Homepage:\r")
                             + QString::fromLatin1(kHomepage) + u'\r'
                             + QStringLiteral("Soll die Änderung jetzt durchgeführt werden?");
    if (ui::MessageService::show(ui::MessageType::Confirmation, question, ui::MessageButton::Yes | ui::MessageButton::No)
        != ui::MessageButton::Yes)
        return databasePath;

    const QString renamed = withFdbExtension(databasePath);
    const QString newFile = withoutLocalPrefix(renamed);
    const QString oldFile = withoutLocalPrefix(databasePath);
    if (QFile::exists(oldFile) && !QFile::exists(newFile) && QFile::rename(oldFile, newFile))
        return renamed;
    ui::MessageService::show(ui::MessageType::Error,
                             QStringLiteral("Datenbank konnte nicht umbenannt werden!\rAlter Name :") + oldFile
                                 + QStringLiteral("\rNeuer Name :") + newFile,
                             ui::MessageButton::Ok);
    return databasePath;
}

qint64 GetIBDatabaseSize(const QString &databasePath)
{
    try {
        fb::ConnectParams params;
        params.database = databasePath;
        params.user = QStringLiteral("SYSDBA");
        params.password = DefaultSysdbaPassword();
        fb::Attachment attachment = fb::Attachment::attach(params);
        const qint64 size = attachment.info().sizeInBytes();
        attachment.detach();
        return size;
    } catch (...) {
        ui::reportException();
        return 0;
    }
}
