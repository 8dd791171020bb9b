#include "platform/system/AliasStore.h"

#include "platform/system/AppDataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace sys {

namespace {

const QString driverKey = QStringLiteral("DRIVER");

} // namespace

QString AliasStore::defaultFileName()
{
    return QDir(appDataFolder()).filePath(QStringLiteral("aliases.ini"));
}

AliasStore::AliasStore(QString fileName)
    : m_file(std::move(fileName))
{
}

bool AliasStore::aliasExists(const QString &alias) const
{
    return m_file.sectionExists(alias);
}

QString AliasStore::driverName(const QString &alias) const
{
    return m_file.readString(alias, driverKey);
}

QStringList AliasStore::aliasParams(const QString &alias) const
{
    QStringList params;
    for (const QString &line : m_file.readSectionValues(alias)) {
        if (line.section(u'=', 0, 0).trimmed().compare(driverKey, Qt::CaseInsensitive) != 0)
            params.append(line);
    }
    return params;
}

void AliasStore::writeAlias(const QString &alias, const QString &driver, const QStringList &params)
{
    if (!canWrite())
        throw IniFileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(fileName()));
    QDir().mkpath(QFileInfo(fileName()).absolutePath());
    m_file.eraseSection(alias);
    m_file.writeString(alias, driverKey, driver);
    for (const QString &line : params) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            m_file.writeString(alias, line.left(equals).trimmed(), line.mid(equals + 1));
    }
}

bool AliasStore::canWrite() const
{
    QFileInfo info(fileName());
    if (info.exists())
        return info.isFile() && info.isWritable();
    // The nearest folder that exists must let us create what is missing below it.
    QString folder = info.absolutePath();
    for (;;) {
        const QFileInfo dir(folder);
        if (dir.exists())
            return dir.isDir() && dir.isWritable();
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return false;
        folder = parent;
    }
}

} // namespace sys
