#include "mainwin/find/RecordSearch.h"

#include "core/datamodule/DMSkarb.h"
#include "core/sql/SqlText.h"
#include "mainwin/find/IncrementalSearchSetup.h"
#include "views/search/BaseSearchFrm.h"
#include "views/search/SearchQuery.h"

#include <QCoreApplication>

#include <memory>

namespace {

const QString kIssueIndex = QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG");

bool isOtherPage(Page page)
{
    return !IsTitlePage(page);
}

} // namespace

AfterSearchRule ChooseAfterSearchRule(Page page, bool extendedDown, bool memoDown)
{
    if (IsTitlePage(page) && extendedDown)
        return AfterSearchRule::ExtendedTitleSearch;
    if (IsTitlePage(page) && memoDown)
        return AfterSearchRule::MemoSearchSerien;
    if (memoDown && isOtherPage(page))
        return AfterSearchRule::MemoSearchOther;
    if (page == Page::Kuenstler && extendedDown)
        return AfterSearchRule::ExtendedKuenstlerSearch;
    if (page == Page::Zubehoer && extendedDown)
        return AfterSearchRule::ExtendedZubehoerSearch;
    if (page == Page::Helden && extendedDown)
        return AfterSearchRule::ExtendedHeldenSearch;
    return AfterSearchRule::None;
}

bool RecordSearch::AfterSearch(bool matchFound)
{
    const Page page = m_host.currentPage();
    const AfterSearchRule rule = ChooseAfterSearchRule(page, m_host.extendedSearchDown(), m_host.memoSearchDown());
    if (rule != AfterSearchRule::None) {
        // The search replaces the step: its text goes into the edit, and the step ends here.
        m_host.setSearchText(run(rule, m_host.searchText()));
        m_host.refreshRecordDisplays();
        return true;
    }
    if (!matchFound)
        return false;
    followMatch(page);
    m_host.refreshRecordDisplays();
    return false;
}

void RecordSearch::followMatch(Page page)
{
    data::LocateOptions likeTyped;
    likeTyped.caseInsensitive = true;
    likeTyped.partialKey = true;
    if (IsTitlePage(page)) {
        const QString title = m_dm.SDS_SearchIncTitel->fieldByName(QStringLiteral("TITEL")).asString();
        switch (page) {
        case Page::Serien:
            m_dm.TblSerien->locate(QStringLiteral("OWNER;TITEL"), QVariantList{CurrentOwner, title}, likeTyped);
            break;
        case Page::Hefte: {
            // The nearest issue of the owner's series of that title. The issues' key index
            // begins with owner and title, so it finds the issue a title index would.
            data::Table& issues = *m_dm.TblHefte;
            issues.setIndexName(kIssueIndex);
            issues.setKey();
            issues.fieldByName(QStringLiteral("OWNER")).setAsString(CurrentOwner);
            issues.fieldByName(QStringLiteral("SERIENTITEL")).setAsString(title);
            issues.gotoNearest();
            break;
        }
        default:
            m_dm.TblGeschichten->locate(QStringLiteral("OWNER;SERIENTITEL"), QVariantList{CurrentOwner, title},
                                        likeTyped);
            break;
        }
        return;
    }
    // The name list's table and field; the value is found whole, in any case, for any owner.
    Page listPage;
    if (!pageOfTable(GetSQLTableName(m_dm.SDS_KHZ_Search->commandText()), listPage) || IsTitlePage(listPage))
        return;
    data::CachedDataSet& names = *m_dm.SDS_KHZ_Search;
    if (!names.isActive() || names.isEmpty())
        return;
    const QString field = IncrementalSearchField(listPage);
    data::LocateOptions anyCase;
    anyCase.caseInsensitive = true;
    pageTable(m_dm, listPage)->locate(field, names.fieldByName(field).value(), anyCase);
}

QString RecordSearch::run(AfterSearchRule rule, const QString& typed)
{
    switch (rule) {
    case AfterSearchRule::ExtendedTitleSearch: return ExtendedTitleSearch(typed);
    case AfterSearchRule::MemoSearchSerien: return MemoSearchSerien(typed);
    case AfterSearchRule::MemoSearchOther: return MemoSearchOther(typed);
    case AfterSearchRule::ExtendedKuenstlerSearch: return ExtendedKuenstlerSearch(typed);
    case AfterSearchRule::ExtendedZubehoerSearch: return ExtendedZubehoerSearch(typed);
    case AfterSearchRule::ExtendedHeldenSearch: return ExtendedHeldenSearch(typed);
    case AfterSearchRule::None: break;
    }
    return typed;
}

QString RecordSearch::ExtendedTitleSearch(const QString& typed)
{
    return IsTitlePage(m_host.currentPage()) ? runSearch(SearchKind::Extended, typed) : typed;
}

QString RecordSearch::MemoSearchSerien(const QString& typed)
{
    return IsTitlePage(m_host.currentPage()) ? runSearch(SearchKind::Memo, typed) : typed;
}

QString RecordSearch::ExtendedKuenstlerSearch(const QString& typed)
{
    return m_host.currentPage() == Page::Kuenstler ? runSearch(SearchKind::Extended, typed) : typed;
}

QString RecordSearch::ExtendedZubehoerSearch(const QString& typed)
{
    return m_host.currentPage() == Page::Zubehoer ? runSearch(SearchKind::Extended, typed) : typed;
}

QString RecordSearch::ExtendedHeldenSearch(const QString& typed)
{
    return m_host.currentPage() == Page::Helden ? runSearch(SearchKind::Extended, typed) : typed;
}

QString RecordSearch::MemoSearchOther(const QString& typed)
{
    return isOtherPage(m_host.currentPage()) ? runSearch(SearchKind::Memo, typed) : typed;
}

QString RecordSearch::runSearch(SearchKind kind, const QString& typed)
{
    const Page page = m_host.currentPage();
    QString result = typed;
    const std::optional<SearchStatement> statement = BuildSearchStatement(kind, page, typed);
    if (!statement)
        return result;
    {
        // Freed on every way out, also when the statement fails.
        auto form = std::make_unique<TFrmBaseSearch>(m_host.searchFormOwner(), m_dm.SkarbSQLConnection);
        form->SetSearchSQL(statement->sql, 0, statement->params);
        if (m_host.runSearchForm(*form)) {
            SearchQuery& row = *form->QrySearch;
            data::Table& table = *pageTable(m_dm, page);
            QVariantList keys;
            for (const QString& name : SplitKeyFields(statement->locateFields))
                keys.append(row.fieldByName(name).value());
            table.locate(statement->locateFields, keys);
            result = statement->resultFromTable ? table.fieldByName(statement->resultField).asString()
                                                : row.fieldByName(statement->resultField).asString();
        }
    }
    QCoreApplication::processEvents();
    return result;
}
