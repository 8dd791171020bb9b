#include "core/util/DataFiles.h"

#include "platform/system/AppDataFolder.h"

#include "core/util/AppError.h"
#include "core/util/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifndef HEFT_VERSION_TEXT
#define HEFT_VERSION_TEXT "0.0.0.0"
#endif

namespace {

QString withExtension(const QString &fileName, const QString &extension)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return (dot > slash ? fileName.left(dot) : fileName) + extension;
}

QString openError(const QString &fileName)
{
    return QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(fileName);
}

QString createError(const QString &fileName)
{
    return QStringLiteral("Datei %1 kann nicht erstellt werden").arg(fileName);
}

} // namespace

QString GetDataFileName(const QString &extension)
{
    return GetDataFileName(extension, QCoreApplication::applicationFilePath());
}

QString GetDataFileName(const QString &extension, const QString &programFile)
{
    const QString name = withExtension(programFile, extension);
    if (name.startsWith(QLatin1String("//")) || name.startsWith(QLatin1String("\\\\")))
        return name;
    if (IsNetworkDrive(QFileInfo(name).absolutePath()))
        return name;
    if (!IsVista())
        return name;
    const QString moved = GetCommonAppDataDir() + QFileInfo(name).fileName();
    if (!QFile::exists(moved) && QFile::exists(name)) {
        try {
            MoveFileByStream(name, moved, true);
        } catch (const AppError &) {
            // Better the old file where it is than none.
            return name;
        }
    }
    return moved;
}

QString GetCommonAppDataDir()
{
    const QString folder = sys::appDataFolder();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder + u'/';
}

QString GetTempDir()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString GetProgramDir()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

bool IsNetworkDrive(const QString &path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid())
        return false;
    const QByteArray type = storage.fileSystemType().toLower();
    static const QByteArrayList networkTypes = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "afs", "ncpfs", "9p",
                                                "ceph", "glusterfs", "fuse.sshfs", "davfs", "fuse.davfs2"};
    return networkTypes.contains(type);
}

bool MoveFileByStream(const QString &source, const QString &target, bool deleteSource)
{
    if (QFile::exists(target))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw AppError(openError(source));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw AppError(createError(target));
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto fail = [&](const QString &message) {
        // A half-written target would be taken for the moved file next time.
        out.remove();
        throw AppError(message);
    };
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            fail(openError(source));
        if (out.write(chunk) != chunk.size())
            fail(createError(target));
    }
    if (!out.flush())
        fail(createError(target));
    out.close();
    in.close();
    if (deleteSource)
        QFile::remove(source);
    return true;
}

qint64 FileSizeByName(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(openError(fileName));
    return file.size();
}

QString GetFileVersionStr(const QString &fileName)
{
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString asked = QFileInfo(fileName).canonicalFilePath();
    if (own.isEmpty() || asked != own)
        return QStringLiteral("0");
    return QStringLiteral(HEFT_VERSION_TEXT);
}
