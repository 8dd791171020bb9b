#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace data {
class SqlConnection;
}
namespace fb {
class Attachment;
}

// The catalogue-price exchange: the export writes the key and the catalogue
// value of every issue into the side database "skarbkpexport.fdb" beside the
// collection database; the import takes those values into the current
// owner's issues with the same key and marks them with KPIMPORT = 1.

namespace katalogmsg {
inline constexpr char SideDatabaseName[] = "skarbkpexport.fdb";
inline constexpr char Generator[] = "GENKATALOGPREIS";
inline constexpr char NotSuitable[] = "Die Export Datenbank ist nicht für Katalogpreise geeignet.";
} // namespace katalogmsg

// What the exchange shows while it works: by default the wait window, the
// refresh of the data module's issues table and, for the unmatched rows, a
// plain grid; the main program puts its search-result grid in showUnmatched.
struct KatalogPreisView {
    std::function<void(const QString &text)> showWait; // the stay-on-top wait window with this text
    std::function<void(const QString &text)> waitText; // a new text for the shown wait window
    std::function<void()> hideWait;
    std::function<void()> refreshHefte;                // the issues table of the data module
    // The rows of the SELECT (on the collection connection), modal; result column 0.
    std::function<void(data::SqlConnection &collection, const QString &sql)> showUnmatched;
};
KatalogPreisView &katalogPreisView();

// Both raise AppError "Die Export Datenbank ist nicht für Katalogpreise
// geeignet." for a side database without the generator GENKATALOGPREIS.
void ExportKatalogPreise(data::SqlConnection &collection);
void ImportKatalogPreise(data::SqlConnection &collection, const QString &owner);

// Today as YYYYMMDD. Tests give another day with SetKatalogToday.
int TodayAsKatalogDate();
void SetKatalogToday(const QDate &day); // an invalid date gives the real one back
// YYYYMMDD as "DD.MM.YYYY".
QString KatalogDateText(int date);

// The side database's path: the collection's folder, a server prefix kept.
QString KatalogDatabasePath(const QString &collectionPath);
// "select <key fields>, KATALOGWERT,KPIMPORT from hefte"; empty without key fields.
QString BuildKatalogSelect(fb::Attachment &collection);
// The wait window's progress text of the copy.
QString KatalogProgressText(const QString &prefix, int current, int total, const QString &table);
