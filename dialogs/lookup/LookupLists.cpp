#include "dialogs/lookup/LookupLists.h"

#include "platform/fb/Catalogue.h"

namespace dlg {

const QList<LookupList> &LookupLists()
{
    // List 4 holds the accessories' categories (ZUBEHOER.KATEGORIE); list 2 has no button.
    static const QList<LookupList> lists{
        {4, QStringLiteral("HefteBeilagenBtn"), QStringLiteral("Zubehör-Kategorie"), QStringLiteral("ZUBEHOER"),
         QStringLiteral("KATEGORIE")},
        {1, QStringLiteral("GenreBtn"), QStringLiteral("Genre"), QStringLiteral("SERIEN"), QStringLiteral("GENRE")},
        {3, QStringLiteral("HefteFormatBtn"), QStringLiteral("Formate"), QStringLiteral("HEFTE"),
         QStringLiteral("FORMAT")},
        {8, QStringLiteral("HefteAusgabeBtn"), QStringLiteral("Ausgaben"), QStringLiteral("HEFTE"),
         QStringLiteral("AUSGABE")},
        {7, QStringLiteral("KuenstlerNationalitaetBtn"), QStringLiteral("Nationalität"), QStringLiteral("KUENSTLER"),
         QStringLiteral("NATIONALITAET")},
        {6, QStringLiteral("KuenstlerBerufBtn"), QStringLiteral("Berufe"), QString(), QString()},
        {5, QStringLiteral("SpracheBtn"), QStringLiteral("Sprachen"), QStringLiteral("GESCHICHTEN"),
         QStringLiteral("SPRACHE")},
        {9, QStringLiteral("VerlagBtn"), QStringLiteral("Verlage"), QStringLiteral("SERIEN"), QStringLiteral("VERLAG")},
    };
    return lists;
}

const LookupList *FindLookupList(int code)
{
    for (const LookupList &list : LookupLists()) {
        if (list.code == code)
            return &list;
    }
    return nullptr;
}

QString RenameStatement(int code)
{
    const LookupList *list = FindLookupList(code);
    if (!list || list->table.isEmpty())
        return {};
    const QString table = fb::catalogue::checkedName(list->table);
    const QString column = fb::catalogue::checkedName(list->column);
    return QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column);
}

} // namespace dlg
