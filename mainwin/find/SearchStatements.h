#pragma once

#include "mainwin/find/FindPage.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The two searches a switch turns the typed text into: the extended search
// in titles, subtitles and names, and the search in the memo fields.
enum class SearchKind { Extended, Memo };

// One search of a page: the select for the result grid with the typed text
// as a parameter, the fields by which the page's table is then located on
// the chosen row, and the field whose text becomes the edit's text.
struct SearchStatement {
    QString sql;
    QVariantMap params;
    QString locateFields;
    QString resultField;
    // The result is read from the page's table after the locate, else from the chosen row.
    bool resultFromTable = false;
};

// The search of that kind on that page for the text as typed (it is
// upper-cased here); nothing on a page the search does not serve.
std::optional<SearchStatement> BuildSearchStatement(SearchKind kind, Page page, const QString& typed);

// Upper case character by character, as the Windows-1252 text of the
// database knows it: "ß" stays, and so does a character whose upper case
// Windows-1252 cannot hold.
QString AnsiUpperCase(const QString& text);
