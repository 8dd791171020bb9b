#include "mainwin/find/WebSearch.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/fb/Cp1252.h"

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString quotedField(data::DataSet& dataSet, const char* field)
{
    return quoted(dataSet.fieldByName(QLatin1String(field)).asString());
}

bool passesUnchanged(unsigned char byte)
{
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9'))
        return true;
    switch (byte) {
    case '!':
    case '$':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '-':
    case '.':
    case '@':
    case '_': return true;
    default: return false;
    }
}

} // namespace

QString SlashToBlank(const QString& text)
{
    return QString(text).replace(QLatin1Char('/'), QLatin1Char(' '));
}

QString EncodeQueryText(const QString& text)
{
    QString encoded;
    for (const QChar c : text) {
        // A character Windows-1252 cannot hold cannot come from the database; it is sent as "?".
        const QByteArray bytes = fb::cp1252::canEncode(QString(c)) ? fb::cp1252::encode(QString(c)) : QByteArray("?");
        for (const char b : bytes) {
            const auto byte = static_cast<unsigned char>(b);
            if (byte == ' ')
                encoded += QLatin1Char('+');
            else if (passesUnchanged(byte))
                encoded += QLatin1Char(char(byte));
            else
                encoded += QStringLiteral("%%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
        }
    }
    return encoded;
}

QString WebSearchQuery(TDMSkarb& dm, Page page)
{
    QStringList parts;
    switch (page) {
    case Page::Serien: {
        data::Table& series = *dm.TblSerien;
        parts << quotedField(series, "TITEL") << quotedField(series, "SERIENUNTERTITEL")
              << SlashToBlank(quotedField(series, "VERLAG"));
        break;
    }
    case Page::Geschichten:
        dm.SyncHefte(true);
        [[fallthrough]];
    case Page::Hefte: {
        data::Table& issues = *dm.TblHefte;
        parts << quotedField(issues, "SERIENTITEL") << quotedField(issues, "SERIENUNTERTITEL")
              << SlashToBlank(quotedField(issues, "VERLAG")) << quotedField(issues, "HEFTTITEL")
              << quotedField(issues, "NRBEZ");
        break;
    }
    case Page::Kuenstler: {
        data::Table& artists = *dm.TblKuenstler;
        parts << quotedField(artists, "VORNAME") << quotedField(artists, "NACHNAME")
              << quotedField(artists, "KUENSTLERNAME");
        break;
    }
    case Page::Zubehoer: {
        data::Table& accessories = *dm.TblZubehoer;
        parts << quotedField(accessories, "BEZEICHNUNG") << quotedField(accessories, "HERSTELLER")
              << quotedField(accessories, "ARTIKELNR") << quotedField(accessories, "SERIENTITEL");
        break;
    }
    case Page::Helden: parts << quotedField(*dm.TblHelden, "NAME"); break;
    }
    parts << quoted(QStringLiteral("comic"));
    return parts.join(QLatin1Char(' '));
}

void OpenSearchAddress(FindHost& host, const QString& address, const QString& query)
{
    host.openAddress(address + EncodeQueryText(query));
}

void WebSearch(TDMSkarb& dm, FindHost& host)
{
    OpenSearchAddress(host, WebSearchAddress, WebSearchQuery(dm, host.currentPage()));
}
