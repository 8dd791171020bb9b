#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace sys {

// Raised when a settings file cannot be written.
class IniFileError : public std::runtime_error
{
public:
    explicit IniFileError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Reads an integer the way the settings always have: decimal with an optional
// sign, or hexadecimal with "$", "0x" or "x" in front ("$FF", "-0x10").
// Nothing for anything else, and for values outside the 32-bit range.
std::optional<int> parseInteger(QStringView text);

// A settings file in the Windows profile format ("[Section]", "Key=Value").
//
// Section and key names are compared without regard to case, and nothing is
// cached: every read opens the file and every write rewrites it at once, so
// two objects (or two programs) on the same file always see each other's
// writes. Values are trimmed on read; a value enclosed in a pair of quotes
// loses the quotes.
//
// The file is written in UTF-8; a file that is not valid UTF-8 is read as
// Windows-1252. A file created by a write is readable only by its owner,
// since it may hold passwords.
class IniFile
{
public:
    explicit IniFile(QString fileName);

    const QString &fileName() const { return m_fileName; }
    bool exists() const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // True for any integer other than 0; the default when the value is not an integer.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value); // "1" or "0"

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSections() const;
    // Key names of a section, in file order.
    QStringList readSection(const QString &section) const;
    // "Key=Value" lines of a section, in file order, values trimmed.
    QStringList readSectionValues(const QString &section) const;

    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

private:
    struct Content;
    Content load() const;
    void save(const Content &content) const;

    QString m_fileName;
};

} // namespace sys
