#include "core/exchange/ExportTarget.h"

#include "core/dbserver/DatabasePath.h"
#include "core/sql/SqlText.h"
#include "core/util/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <sys/stat.h>

namespace {

// The extension of the last component of a path, dot included.
QString fileExtension(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype delimiter = std::max({path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'), path.lastIndexOf(u':')});
    return dot > delimiter ? path.mid(dot) : QString();
}

QString localIdentity(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    const QFileInfo folder(file.absolutePath());
    if (folder.exists())
        return QDir(folder.canonicalFilePath()).filePath(file.fileName());
    return QDir::cleanPath(file.absoluteFilePath());
}

// Two names of one existing file: links, hard links, bind mounts.
bool sameLocalFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

struct SplitPath {
    QString host; // empty: this machine
    QString path;
};

// "host:path", "host/port:path"; a local path has no host.
SplitPath splitServer(const QString &databasePath)
{
    const QString path = databasePath.trimmed();
    if (GetConnectionProtocol(path) != ProtocolTcpIp)
        return {QString(), path};
    const qsizetype colon = path.indexOf(u':');
    const QString server = path.left(colon);
    const QString host = server.section(u'/', 0, 0);
    const bool local = StripLocalHost(host).isEmpty()
                       || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
    return {local ? QString() : server.toLower(), path.mid(colon + 1)};
}

} // namespace

void CheckExportFileNames(const QString &sourcePath, const QString &destFileName)
{
    if (sourcePath.isEmpty())
        throw AppError(QString::fromUtf8(exportmsg::MissingParameter).arg(QStringLiteral("SourceDBFile-Database")));
    if (destFileName.isEmpty())
        throw AppError(QString::fromUtf8(exportmsg::MissingParameter).arg(QStringLiteral("DestFileName-Database")));
    const QString extension = fileExtension(destFileName).toUpper();
    if (extension != QStringLiteral(".GDB") && extension != QStringLiteral(".FDB") && extension != QStringLiteral(".IB"))
        throw AppError(QString::fromUtf8(exportmsg::InvalidFileName)
                           .arg(destFileName + QString::fromUtf8(exportmsg::WrongExtension)));
    if (destFileName.size() < 5 || destFileName.contains(u'*'))
        throw AppError(QString::fromUtf8(exportmsg::InvalidFileName)
                           .arg(destFileName + QString::fromUtf8(exportmsg::ForExportFileName)));
    if (sourcePath == destFileName)
        throw AppError(QString::fromUtf8(exportmsg::Circular));
}

QString CompleteDestFileName(const QString &sourcePath, const QString &destFileName)
{
    if (destFileName.contains(QStringLiteral("\\\\")) || destFileName.contains(u':') || destFileName.startsWith(u'/'))
        return destFileName;
    return ExtractDBFilePath(sourcePath) + destFileName;
}

QString DatabaseIdentity(const QString &path)
{
    const SplitPath split = splitServer(path);
    if (!split.host.isEmpty())
        return split.host + u':' + (split.path.startsWith(u'/') ? QDir::cleanPath(split.path) : split.path);
    // "localhost:employee" names an alias of the local server, not a file.
    if (path.trimmed() != split.path && !split.path.startsWith(u'/'))
        return QStringLiteral("localhost:") + split.path;
    return localIdentity(split.path);
}

bool SameReportedDatabase(const QString &sourcePath, const QString &sourceReported, const QString &destPath,
                          const QString &destReported)
{
    const bool sourceLocal = splitServer(sourcePath).host.isEmpty();
    const bool destLocal = splitServer(destPath).host.isEmpty();
    if (sourceLocal && destLocal)
        return localIdentity(sourceReported) == localIdentity(destReported) || sameLocalFile(sourceReported, destReported);
    // Two server names may stand for one machine: the same file name counts as the same database.
    if (!sourceLocal && !destLocal)
        return QDir::cleanPath(sourceReported) == QDir::cleanPath(destReported);
    return false;
}

void RequireDifferentDatabases(const QString &sourcePath, const QString &destFileName)
{
    bool same = DatabaseIdentity(sourcePath) == DatabaseIdentity(destFileName);
    const SplitPath source = splitServer(sourcePath);
    const SplitPath dest = splitServer(destFileName);
    if (!same && source.host.isEmpty() && dest.host.isEmpty())
        same = sameLocalFile(source.path, dest.path);
    if (same)
        throw AppError(QString::fromUtf8(exportmsg::Circular));
}
