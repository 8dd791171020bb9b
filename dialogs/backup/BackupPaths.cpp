#include "dialogs/backup/BackupPaths.h"

#include "core/dbserver/DatabasePath.h"
#include "core/sql/SqlText.h"
#include "core/util/DataFiles.h"
#include "platform/data/GermanFormat.h"

namespace dlg {

namespace {

// The path with "server:" cut off when it begins with it.
QString onServer(const QString &path, const QString &server)
{
    const QString prefix = server + u':';
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

} // namespace

QChar PathSeparator(const QString &databasePath)
{
    return databasePath.contains(u'/') ? u'/' : u'\\';
}

QString BackupFileName(const QString &databasePath)
{
    const QString path = databasePath.trimmed();
    const QString name = path.mid(ExtractDBFilePath(path).size());
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.left(dot) : name) + QStringLiteral(".gbk");
}

QString WithFinalSeparator(const QString &folder, const QString &databasePath)
{
    // A folder written with its own separators keeps them.
    const bool ownForm = folder.contains(u'/') || folder.contains(u'\\');
    const QChar separator = PathSeparator(ownForm ? folder : databasePath.trimmed());
    return folder.endsWith(separator) ? folder : folder + separator;
}

BackupTarget PlanBackup(const QString &databasePath, const QString &folder)
{
    const QString path = databasePath.trimmed();
    RequireSupportedDatabasePath(path);
    BackupTarget target;
    target.backupFile = WithFinalSeparator(folder, path) + BackupFileName(path);
    target.server = ExtractServerName(path);
    if (target.server.isEmpty()) {
        target.protocol = QString::fromLatin1(kProtocolLocal);
        target.database = path;
        target.serviceBackupFile = target.backupFile;
    } else {
        target.protocol = QString::fromLatin1(kProtocolTcp);
        target.database = onServer(path, target.server);
        target.serviceBackupFile = onServer(target.backupFile, target.server);
    }
    return target;
}

qint64 RecordedBackupSize(const BackupTarget &target)
{
    if (!target.server.isEmpty() && !StripLocalHost(target.server).isEmpty())
        return 0;
    return FileSizeByName(target.serviceBackupFile);
}

QString LastBackupText(const QString &backupFile, qint64 size, const QDate &date)
{
    return backupFile + u' ' + QString::number(size) + u' ' + data::german::formatDate(date);
}

} // namespace dlg
