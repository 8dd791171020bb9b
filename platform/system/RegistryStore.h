#pragma once

#include "platform/system/IniFile.h"

#include <QString>
#include <QStringList>

namespace sys {

// The user's registry: keys under HKEY_CURRENT_USER kept in one INI file.
//
// A key is a path such as "Software\VarnekDrosta\Skarb\Grids" (a leading or
// trailing backslash is ignored, case does not matter). Each key that holds
// values is one section of the file, named by its full path; its values are
// the section's entries. A key exists while it or one of its sub-keys holds a
// value, so a key that was only opened leaves no trace in the file.
//
// Values are read from and written to the open key, as with the Windows
// registry; every call goes straight to the file.
class RegistryStore
{
public:
    // registry.ini in the application-data folder.
    static QString defaultFileName();

    explicit RegistryStore(QString fileName = defaultFileName());

    const QString &fileName() const { return m_file.fileName(); }

    // Makes the key the open one. Without canCreate a key that does not
    // exist is not opened and the result is false.
    bool openKey(const QString &key, bool canCreate);
    void closeKey();
    const QString &currentKey() const { return m_currentKey; }
    bool hasOpenKey() const { return !m_currentKey.isEmpty(); }

    bool keyExists(const QString &key) const;
    // Deletes the key with all its sub-keys and values; false when there was none.
    bool deleteKey(const QString &key);

    // Values of the open key. Reading without an open key gives the default,
    // writing without one raises IniFileError.
    QString readString(const QString &name, const QString &defaultValue = {}) const;
    void writeString(const QString &name, const QString &value);
    bool valueExists(const QString &name) const;
    QStringList valueNames() const;
    void deleteValue(const QString &name);

    static QString normalizedKey(const QString &key);

private:
    QStringList sectionsOf(const QString &key) const;

    IniFile m_file;
    QString m_currentKey;
};

} // namespace sys
