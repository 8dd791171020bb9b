#include "mainwin/find/FindPage.h"

#include "core/datamodule/DMSkarb.h"

bool IsTitlePage(FindPage page)
{
    return page == FindPage::Serien || page == FindPage::Hefte || page == FindPage::Geschichten;
}

data::Table& PageTable(TDMSkarb& dm, FindPage page)
{
    switch (page) {
    case FindPage::Serien: return *dm.TblSerien;
    case FindPage::Hefte: return *dm.TblHefte;
    case FindPage::Geschichten: return *dm.TblGeschichten;
    case FindPage::Kuenstler: return *dm.TblKuenstler;
    case FindPage::Zubehoer: return *dm.TblZubehoer;
    case FindPage::Helden: return *dm.TblHelden;
    }
    return *dm.TblSerien;
}

std::optional<FindPage> PageOfTable(const QString& tableName)
{
    const QString name = tableName.trimmed().toUpper();
    if (name == u"SERIEN")
        return FindPage::Serien;
    if (name == u"HEFTE")
        return FindPage::Hefte;
    if (name == u"GESCHICHTEN")
        return FindPage::Geschichten;
    if (name == u"KUENSTLER")
        return FindPage::Kuenstler;
    if (name == u"ZUBEHOER")
        return FindPage::Zubehoer;
    if (name == u"HELDEN")
        return FindPage::Helden;
    return std::nullopt;
}
