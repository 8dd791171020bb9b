#include "platform/system/RegistryStore.h"

#include "platform/system/AppDataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace sys {

namespace {

const QChar kSeparator = u'\\';

bool isSameOrSubKey(const QString &section, const QString &key)
{
    const QString name = RegistryStore::normalizedKey(section);
    if (name.compare(key, Qt::CaseInsensitive) == 0)
        return true;
    return name.size() > key.size() && name.at(key.size()) == kSeparator
        && name.startsWith(key, Qt::CaseInsensitive);
}

} // namespace

QString RegistryStore::defaultFileName()
{
    return QDir(appDataFolder()).filePath(QStringLiteral("registry.ini"));
}

RegistryStore::RegistryStore(QString fileName)
    : m_file(std::move(fileName))
{
}

QString RegistryStore::normalizedKey(const QString &key)
{
    QString path = key.trimmed();
    path.replace(u'/', kSeparator);
    while (path.startsWith(kSeparator))
        path.remove(0, 1);
    while (path.endsWith(kSeparator))
        path.chop(1);
    return path;
}

QStringList RegistryStore::sectionsOf(const QString &key) const
{
    QStringList sections;
    const QString path = normalizedKey(key);
    if (path.isEmpty())
        return sections;
    const QStringList all = m_file.readSections();
    for (const QString &section : all) {
        if (isSameOrSubKey(section, path))
            sections.append(section);
    }
    return sections;
}

bool RegistryStore::openKey(const QString &key, bool canCreate)
{
    const QString path = normalizedKey(key);
    if (path.isEmpty() || (!canCreate && !keyExists(path)))
        return false;
    m_currentKey = path;
    return true;
}

void RegistryStore::closeKey()
{
    m_currentKey.clear();
}

bool RegistryStore::keyExists(const QString &key) const
{
    return !sectionsOf(key).isEmpty();
}

bool RegistryStore::deleteKey(const QString &key)
{
    const QStringList sections = sectionsOf(key);
    for (const QString &section : sections)
        m_file.eraseSection(section);
    const QString path = normalizedKey(key);
    if (!m_currentKey.isEmpty() && isSameOrSubKey(m_currentKey, path))
        m_currentKey.clear();
    return !sections.isEmpty();
}

QString RegistryStore::readString(const QString &name, const QString &defaultValue) const
{
    if (m_currentKey.isEmpty())
        return defaultValue;
    return m_file.readString(m_currentKey, name, defaultValue);
}

void RegistryStore::writeString(const QString &name, const QString &value)
{
    if (m_currentKey.isEmpty())
        throw IniFileError(QStringLiteral("Kein Registrierungsschlüssel geöffnet."));
    QDir().mkpath(QFileInfo(m_file.fileName()).absolutePath());
    m_file.writeString(m_currentKey, name, value);
}

bool RegistryStore::valueExists(const QString &name) const
{
    return !m_currentKey.isEmpty() && m_file.valueExists(m_currentKey, name);
}

QStringList RegistryStore::valueNames() const
{
    if (m_currentKey.isEmpty())
        return {};
    return m_file.readSection(m_currentKey);
}

void RegistryStore::deleteValue(const QString &name)
{
    if (!m_currentKey.isEmpty())
        m_file.deleteKey(m_currentKey, name);
}

} // namespace sys
