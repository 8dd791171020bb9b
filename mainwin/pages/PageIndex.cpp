#include "mainwin/pages/PageIndex.h"

#include "core/datamodule/DMSkarb.h"

namespace {

const PageInfo kPages[PageCount] = {
    {Page::Serien, "TabSheetSerien", "fcButtonGroupRegisterfcImageBtnSerien", "Serien", "TITEL", "Suche Serientitel",
     "TITEL"},
    {Page::Hefte, "TabSheetHefte", "fcButtonGroupRegisterfcImageBtnHefte", "Hefte", "SERIENTITEL", "Suche Serientitel",
     "SERIENTITEL"},
    {Page::Geschichten, "TabSheetGeschichten", "fcButtonGroupRegisterfcImageBtnGeschichten", "Geschichten",
     "SERIENTITEL", "Suche Serientitel", "SERIENTITEL"},
    {Page::Kuenstler, "TabSheetKuenstler", "fcButtonGroupRegisterfcImageBtnKuenstler", "Künstler", "NACHNAME",
     "Suche Name", "NACHNAME"},
    {Page::Zubehoer, "TabSheetZubehoer", "fcButtonGroupRegisterfcImageBtnZubehoer", "Zubehör", "BEZEICHNUNG",
     "Suche Bezeichnung", "BEZEICHNUNG"},
    {Page::Helden, "TabSheetHelden", "fcButtonGroupRegisterfcImageBtnHelden", "Helden", "NAME", "Suche Name", "NAME"},
};

} // namespace

const PageInfo &pageInfo(Page page)
{
    return kPages[pageIndex(page)];
}

Page pageAt(int index)
{
    return index >= 0 && index < PageCount ? AllPages[size_t(index)] : Page::Serien;
}

data::DataSource *pageSource(const TDMSkarb &module, Page page)
{
    switch (page) {
    case Page::Serien: return module.DSSerien;
    case Page::Hefte: return module.DSHefte;
    case Page::Geschichten: return module.DSGeschichten;
    case Page::Kuenstler: return module.DSKuenstler;
    case Page::Zubehoer: return module.DSZubehoer;
    case Page::Helden: return module.DSHelden;
    }
    return module.DSSerien;
}

data::Table *pageTable(const TDMSkarb &module, Page page)
{
    switch (page) {
    case Page::Serien: return module.TblSerien;
    case Page::Hefte: return module.TblHefte;
    case Page::Geschichten: return module.TblGeschichten;
    case Page::Kuenstler: return module.TblKuenstler;
    case Page::Zubehoer: return module.TblZubehoer;
    case Page::Helden: return module.TblHelden;
    }
    return module.TblSerien;
}

bool pageOfTable(const QString &tableName, Page &page)
{
    static const char *const tables[PageCount] = {"SERIEN", "HEFTE", "GESCHICHTEN", "KUENSTLER", "ZUBEHOER", "HELDEN"};
    const QString upper = tableName.trimmed().toUpper();
    for (int i = 0; i < PageCount; ++i) {
        if (upper == QLatin1String(tables[i])) {
            page = pageAt(i);
            return true;
        }
    }
    return false;
}
