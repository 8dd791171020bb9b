#include "platform/system/IniFile.h"

#include "platform/system/TextFile.h"

#include <QFile>
#include <QSaveFile>

namespace sys {

namespace {

std::optional<QString> sectionNameOf(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

struct Entry
{
    QString key;
    QString value;
};

std::optional<Entry> entryOf(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    QString value = trimmed.mid(equals + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return Entry{trimmed.left(equals).trimmed(), value};
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Line breaks in a value would end the entry and start new ones in the file.
QString singleLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

IniFileError::IniFileError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

std::optional<int> parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    } else if (i < text.size() && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;

    qint64 value = 0;
    const qint64 limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    if (base == 16)
        value = static_cast<qint32>(static_cast<quint32>(value)); // "$FFFFFFFF" is -1
    return static_cast<int>(negative ? -value : value);
}

struct IniFile::Content
{
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
    bool existed = false;

    // The lines [first, end) of the first section of that name; first is the header.
    struct Range
    {
        qsizetype first = -1;
        qsizetype end = -1;
        bool found() const { return first >= 0; }
    };

    Range find(const QString &section) const
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto name = sectionNameOf(lines[i]);
            if (!name || !sameName(*name, section))
                continue;
            qsizetype end = i + 1;
            while (end < lines.size() && !sectionNameOf(lines[end]))
                ++end;
            return {i, end};
        }
        return {};
    }

    qsizetype findKey(const Range &range, const QString &key) const
    {
        for (qsizetype i = range.first + 1; i < range.end; ++i) {
            const auto entry = entryOf(lines[i]);
            if (entry && sameName(entry->key, key))
                return i;
        }
        return -1;
    }

    template <typename Visit>
    void forEachEntry(const QString &section, Visit visit) const
    {
        const Range range = find(section);
        if (!range.found())
            return;
        for (qsizetype i = range.first + 1; i < range.end; ++i) {
            if (const auto entry = entryOf(lines[i]))
                visit(*entry);
        }
    }
};

IniFile::IniFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

bool IniFile::exists() const
{
    return QFile::exists(m_fileName);
}

IniFile::Content IniFile::load() const
{
    Content content;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    content.existed = true;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.contains("\r\n"))
        content.lineEnd = QStringLiteral("\r\n");
    QString text = decodeText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    content.lines = text.split(u'\n');
    if (!content.lines.isEmpty() && content.lines.back().isEmpty())
        content.lines.removeLast();
    return content;
}

void IniFile::save(const Content &content) const
{
    QSaveFile file(m_fileName);
    // Where the folder does not allow the replace, the file is written in place.
    file.setDirectWriteFallback(true);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && !content.existed)
        ok = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (ok) {
        QString text;
        for (const QString &line : content.lines)
            text += line + content.lineEnd;
        ok = file.write(text.toUtf8()) >= 0 && file.commit();
    }
    if (!ok)
        throw IniFileError(QStringLiteral("In die Datei %1 kann nicht geschrieben werden.").arg(m_fileName));
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Content content = load();
    const auto range = content.find(section);
    if (!range.found())
        return defaultValue;
    const qsizetype line = content.findKey(range, key);
    return line < 0 ? defaultValue : entryOf(content.lines[line])->value;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return parseInteger(readString(section, key)).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Content content = load();
    const QString line = key + u'=' + singleLine(value);
    const auto range = content.find(section);
    if (!range.found()) {
        if (!content.lines.isEmpty() && !content.lines.back().trimmed().isEmpty())
            content.lines.append(QString());
        content.lines.append(u'[' + section + u']');
        content.lines.append(line);
    } else if (const qsizetype existing = content.findKey(range, key); existing >= 0) {
        content.lines[existing] = entryOf(content.lines[existing])->key + u'=' + singleLine(value);
    } else {
        qsizetype insertAt = range.end;
        while (insertAt > range.first + 1 && content.lines[insertAt - 1].trimmed().isEmpty())
            --insertAt;
        content.lines.insert(insertAt, line);
    }
    save(content);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString &section) const
{
    return load().find(section).found();
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const Content content = load();
    const auto range = content.find(section);
    return range.found() && content.findKey(range, key) >= 0;
}

QStringList IniFile::readSections() const
{
    QStringList sections;
    for (const QString &line : load().lines) {
        if (const auto name = sectionNameOf(line))
            sections.append(*name);
    }
    return sections;
}

QStringList IniFile::readSection(const QString &section) const
{
    QStringList keys;
    load().forEachEntry(section, [&](const Entry &entry) { keys.append(entry.key); });
    return keys;
}

QStringList IniFile::readSectionValues(const QString &section) const
{
    QStringList values;
    load().forEachEntry(section, [&](const Entry &entry) { values.append(entry.key + u'=' + entry.value); });
    return values;
}

void IniFile::eraseSection(const QString &section)
{
    Content content = load();
    bool changed = false;
    for (auto range = content.find(section); range.found(); range = content.find(section)) {
        content.lines.remove(range.first, range.end - range.first);
        changed = true;
    }
    if (changed)
        save(content);
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Content content = load();
    const auto range = content.find(section);
    if (!range.found())
        return;
    const qsizetype line = content.findKey(range, key);
    if (line < 0)
        return;
    content.lines.removeAt(line);
    save(content);
}

} // namespace sys
