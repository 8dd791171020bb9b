#pragma once

#include "mainwin/find/FindHost.h"

#include <QString>

class TDMSkarb;

// The address of the web search engine; the encoded query follows it. The
// query is encoded in Windows-1252 (of which ISO-8859-1 is the web's name), so
// the address says so.
inline const QString WebSearchAddress = QStringLiteral("https://www.google.de/search?ie=ISO-8859-1&q=");

// Every "/" made a blank.
QString SlashToBlank(const QString& text);
// The query part of an address, byte by byte of the Windows-1252 text: the
// letters, digits, "_" and ! $ ' ( ) * - . @ stay, a blank becomes "+", any
// other byte "%" and two lower-case hexadecimal digits ("ä" gives "%e4").
QString EncodeQueryText(const QString& text);
// The quoted texts of the current record of the page, ending with 'comic'.
// On the stories page the story's issue becomes current first.
QString WebSearchQuery(TDMSkarb& dm, Page page);
// Opens the address followed by the encoded query; nothing is reported.
void OpenSearchAddress(FindHost& host, const QString& address, const QString& query);
// The web search button: the current record of the working page.
void WebSearch(TDMSkarb& dm, FindHost& host);
