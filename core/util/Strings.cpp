#include "core/util/Strings.h"

QString ReplaceChar(const QString &text, QChar oldChar, QChar newChar)
{
    QString result = text;
    result.replace(oldChar, newChar);
    return result;
}

QString PadLeft(const QString &text, QChar fill, int length)
{
    return text.rightJustified(length, fill, false);
}

QString ZeroPad(const QString &text, int length)
{
    return PadLeft(text.trimmed(), u'0', length);
}

QString ReplicateChar(QChar c, int count)
{
    return count > 0 ? QString(count, c) : QString();
}

QString CapitalizeFirst(const QString &text)
{
    QString result = text.trimmed();
    if (!result.isEmpty())
        result.replace(0, 1, result.at(0).toUpper());
    return result;
}

namespace {
QString folderPart(const QString &fileName)
{
    const qsizetype cut = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u':'));
    return fileName.left(cut + 1);
}
} // namespace

QString ExtractFilePathSlash(const QString &fileName)
{
    if (!fileName.contains(u'/'))
        return folderPart(fileName);
    return ReplaceChar(folderPart(ReplaceChar(fileName, u'/', u'\\')), u'\\', u'/');
}

bool IsValidDateValue(const QDate &date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

bool IsValidDateValue(const QDateTime &dateTime)
{
    return dateTime.isValid() && IsValidDateValue(dateTime.date());
}
