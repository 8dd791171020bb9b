#include "mainwin/find/SearchStatements.h"

#include "core/sql/SqlText.h"
#include "platform/fb/Cp1252.h"

namespace {

// The pattern "%TEXT%" and the text itself, as parameters. The pattern is
// cast, so that a text longer than the column finds nothing instead of
// failing on the column's length.
const QString P = QStringLiteral("CAST(:MUSTER AS VARCHAR(32765))");
const QString Q = QStringLiteral(":TEXT");

QString U(const QString& expression)
{
    return UpperCollateDE(expression);
}

const QString kSeriesSelect = QStringLiteral("select TITEL, VON, VERLAG, SERIENUNTERTITEL, OWNER from serien  where ");
const QString kIssueSelect = QStringLiteral(
    "select SERIENTITEL, SERIENERSCHDATUM, VERLAG, SERIENUNTERTITEL, HEFTNR, AUSGABE,OWNER  from hefte  where ");
const QString kStorySelect = QStringLiteral("select SERIENTITEL, SERIENERSCHDATUM, VERLAG, SERIENUNTERTITEL, HEFTNUMMER, "
                                            "AUSGABE, GESCHICHTENNR,OWNER from Geschichten  where ");
const QString kArtistSelect = QStringLiteral("select NachName,Vorname,Kuenstlername,Owner from kuenstler  where ");
const QString kOrder = QStringLiteral(" order by 1");

const QString kSeriesKey = QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL");
const QString kIssueKey = QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNR;AUSGABE");
const QString kStoryKey =
    QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL;HEFTNUMMER;AUSGABE;GESCHICHTENNR");
// Artists are found by name alone: the first of that name in the table wins.
const QString kArtistKey = QStringLiteral("NachName;Vorname;Kuenstlername");

SearchStatement fromTable(const QString& sql, const QString& key, const QString& result)
{
    return {sql, {}, key, result, true};
}

SearchStatement fromRow(const QString& sql, const QString& key, const QString& result)
{
    return {sql, {}, key, result, false};
}

std::optional<SearchStatement> extended(Page page)
{
    const QString titles = U(QStringLiteral("titel")) + QStringLiteral(" like ") + P + QStringLiteral(" or ")
        + U(QStringLiteral("serienuntertitel")) + QStringLiteral(" like ") + P + kOrder;
    const QString seriesTitles = U(QStringLiteral("serientitel")) + QStringLiteral(" like ") + P + QStringLiteral(" or ")
        + U(QStringLiteral("serienuntertitel")) + QStringLiteral(" like ") + P + kOrder;
    switch (page) {
    case Page::Serien: return fromTable(kSeriesSelect + titles, kSeriesKey, QStringLiteral("TITEL"));
    case Page::Hefte: return fromTable(kIssueSelect + seriesTitles, kIssueKey, QStringLiteral("SERIENTITEL"));
    case Page::Geschichten: return fromTable(kStorySelect + seriesTitles, kStoryKey, QStringLiteral("SERIENTITEL"));
    case Page::Kuenstler:
        return fromRow(kArtistSelect + U(QStringLiteral("Nachname")) + QStringLiteral(" like ") + P + QStringLiteral(" or ")
                           + U(QStringLiteral("kuenstlername")) + QStringLiteral(" like ") + P + kOrder,
                       kArtistKey, QStringLiteral("NachName"));
    case Page::Zubehoer:
        return fromRow(QStringLiteral("select Bezeichnung,kategorie,Owner from zubehoer  where ")
                           + U(QStringLiteral("bezeichnung")) + QStringLiteral(" like ") + P + kOrder,
                       QStringLiteral("owner;bezeichnung;Kategorie"), QStringLiteral("bezeichnung"));
    case Page::Helden:
        return fromRow(QStringLiteral("select Name,Owner from helden  where ") + U(QStringLiteral("name"))
                           + QStringLiteral(" like ") + P + kOrder,
                       QStringLiteral("owner;name"), QStringLiteral("name"));
    }
    return std::nullopt;
}

std::optional<SearchStatement> memo(Page page)
{
    const QString containing = QStringLiteral(" containing ") + Q;
    switch (page) {
    case Page::Serien:
        return fromTable(kSeriesSelect + QStringLiteral("besonderheiten") + containing + QStringLiteral(" or querverweise")
                             + containing + kOrder,
                         kSeriesKey, QStringLiteral("TITEL"));
    case Page::Hefte:
        return fromTable(kIssueSelect + QStringLiteral("besonderheiten") + containing + kOrder, kIssueKey,
                         QStringLiteral("SERIENTITEL"));
    case Page::Geschichten:
        return fromTable(kStorySelect + QStringLiteral("bemerkung") + containing + kOrder, kStoryKey,
                         QStringLiteral("SERIENTITEL"));
    case Page::Kuenstler:
        return fromRow(kArtistSelect + QStringLiteral("werdegang") + containing + QStringLiteral(" or bibliographie")
                           + containing + kOrder,
                       kArtistKey, QStringLiteral("NachName"));
    case Page::Zubehoer:
        return fromRow(QStringLiteral("select BEZEICHNUNG,KATEGORIE,OWNER from zubehoer  where besonderheiten") + containing
                           + kOrder,
                       QStringLiteral("OWNER;BEZEICHNUNG;KATEGORIE"), QStringLiteral("BEZEICHNUNG"));
    case Page::Helden:
        return fromRow(QStringLiteral("select Name,OWNER from helden  where bemerkungen") + containing
                           + QStringLiteral(" or querverweis") + containing + kOrder,
                       QStringLiteral("OWNER;Name"), QStringLiteral("Name"));
    }
    return std::nullopt;
}

} // namespace

QString AnsiUpperCase(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        const QChar u = c.toUpper();
        if (u != c && fb::cp1252::canEncode(QString(u)))
            c = u;
    }
    return upper;
}

std::optional<SearchStatement> BuildSearchStatement(SearchKind kind, Page page, const QString& typed)
{
    std::optional<SearchStatement> statement = kind == SearchKind::Extended ? extended(page) : memo(page);
    if (!statement)
        return statement;
    const QString text = AnsiUpperCase(typed);
    if (kind == SearchKind::Extended)
        statement->params.insert(QStringLiteral("MUSTER"), QString(QLatin1Char('%') + text + QLatin1Char('%')));
    else
        statement->params.insert(QStringLiteral("TEXT"), text);
    return statement;
}
