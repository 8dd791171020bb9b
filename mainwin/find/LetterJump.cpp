#include "mainwin/find/LetterJump.h"

#include "core/datamodule/DMSkarb.h"

namespace {

struct LetterRule {
    QString comparedField;
    QString indexFields; // empty: the table's current index
    bool withOwner;
    bool controlsOff;
};

LetterRule ruleOf(Page page)
{
    switch (page) {
    case Page::Serien: return {QStringLiteral("Titel"), QStringLiteral("TITEL;VON"), false, true};
    case Page::Hefte: return {QStringLiteral("SERIENTITEL"), QStringLiteral("SERIENTITEL;ERSCHEINUNGSDATUM"), false, false};
    case Page::Geschichten: return {QStringLiteral("SERIENTITEL"), QString(), true, false};
    case Page::Kuenstler: return {QStringLiteral("NachName"), QStringLiteral("Owner;NachName"), true, true};
    case Page::Helden: return {QStringLiteral("NAME"), QString(), true, false};
    case Page::Zubehoer: return {QStringLiteral("BEZEICHNUNG"), QString(), true, false};
    }
    return {};
}

void moveToLetter(TDMSkarb& dm, data::Table& table, const LetterRule& rule, const QVariantList& keys)
{
    if (rule.controlsOff)
        table.disableControls();
    // The index comes back and the controls come on again on every way out.
    struct Restore {
        TDMSkarb& dm;
        data::Table& table;
        bool index;
        bool controls;
        // A table in its key order has neither an index name nor index fields, and
        // the saved slots then bring nothing back: it returns to its key order here.
        bool keyOrder = table.indexName().isEmpty() && table.indexFieldNames().isEmpty();
        ~Restore()
        {
            try {
                if (index)
                    dm.RestoreTableIndex(table);
                if (index && keyOrder)
                    table.setIndexFieldNames(QString());
            } catch (...) {
            }
            if (controls)
                table.enableControls();
        }
    } restore{dm, table, !rule.indexFields.isEmpty(), rule.controlsOff};
    if (!rule.indexFields.isEmpty()) {
        dm.SaveTableIndex(table);
        table.setIndexFieldNames(rule.indexFields);
    }
    FindNearestOnPage(table, keys);
}

} // namespace

bool FindNearestOnPage(data::Table& table, const QVariantList& keys)
{
    try {
        const QStringList index = table.indexFields();
        if (keys.size() > index.size())
            return false;
        table.setKey();
        for (int k = 0; k < keys.size(); ++k)
            table.fieldByName(index[k]).setAsVariant(keys[k]);
        table.gotoNearest();
        return true;
    } catch (...) {
        try {
            if (table.state() == data::DataSetState::SetKey)
                table.cancel();
        } catch (...) {
        }
        return false;
    }
}

bool LetterJump(TDMSkarb& dm, FindHost& host, int selectedButton)
{
    if (selectedButton < 0 || selectedButton >= 26)
        return false;
    const QChar letter(u'A' + selectedButton);
    const Page page = host.currentPage();
    data::Table& table = *pageTable(dm, page);
    if (!table.isActive())
        return false;
    const LetterRule rule = ruleOf(page);
    const QString current = table.isEmpty() ? QString() : table.fieldByName(rule.comparedField).asString();
    if (!current.isEmpty() && current.at(0).toUpper() == letter)
        return false;

    const QVariantList keys = rule.withOwner ? QVariantList{CurrentOwner, QString(letter)} : QVariantList{QString(letter)};
    moveToLetter(dm, table, rule, keys);
    host.setSearchText(QString());
    host.refreshRecordDisplays();
    return true;
}
