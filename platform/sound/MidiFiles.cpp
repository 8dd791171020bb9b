#include "platform/sound/MidiFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

namespace snd {

namespace {

QString &shippedOverride()
{
    static QString folder;
    return folder;
}

// The folder of the binary this code is linked into.
QString binaryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&binaryFolder), &info) != 0 && info.dli_fname && *info.dli_fname) {
        const QFileInfo file(QString::fromLocal8Bit(info.dli_fname));
        if (file.isAbsolute())
            return file.absolutePath();
    }
    return QCoreApplication::applicationDirPath();
}

} // namespace

QString ShippedMidiFolder()
{
    if (!shippedOverride().isEmpty())
        return shippedOverride();
    return QDir::cleanPath(binaryFolder() + QStringLiteral("/../share/heftarchiv/midi"));
}

void SetShippedMidiFolder(const QString &folder)
{
    shippedOverride() = folder;
}

QString MidiCacheFolder()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base + QStringLiteral("/Heftarchiv/midi"));
}

bool HasMidiExtension(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("mid"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("midi"), Qt::CaseInsensitive) == 0;
}

bool DeleteHandedOutMidiFile(const QString &fileName, const QString &keepName)
{
    if (fileName.isEmpty() || fileName == keepName || !HasMidiExtension(fileName))
        return false;
    const QFileInfo file(fileName);
    if (!file.isAbsolute() || file.isSymLink() || !file.isFile())
        return false;
    // Compared after resolving the folders, so that "../" cannot step outside.
    const QString folder = QFileInfo(MidiCacheFolder()).canonicalFilePath();
    if (folder.isEmpty() || QFileInfo(file.absolutePath()).canonicalFilePath() != folder)
        return false;
    return QFile::remove(file.absoluteFilePath());
}

} // namespace snd
