#include "mainwin/find/HefteGroupJump.h"

#include "core/datamodule/DMSkarb.h"

namespace {

const QString kIssueSeries = QStringLiteral("OWNER;SERIENTITEL;SERIENERSCHDATUM;VERLAG;SERIENUNTERTITEL");
const QString kIssueKey = kIssueSeries + QStringLiteral(";HEFTNR;AUSGABE");
const QString kSeriesKey = QStringLiteral("OWNER;TITEL;VON;VERLAG;SERIENUNTERTITEL");

bool sameValues(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

void HefteGroupJump::JumpHefteGroup(int button, bool filterOn)
{
    if (m_host.currentPage() != Page::Hefte || (button != NextGroup && button != PriorGroup))
        return;
    const bool forward = button == NextGroup;
    data::Table& issues = *m_dm.TblHefte;
    data::Table& series = *m_dm.TblSerien;
    if (!issues.isActive() || (forward ? issues.eof() : issues.bof()))
        return;

    if (filterOn) {
        // Already in the last group the filter shows: its last (first) issue becomes current.
        const QVariantList issue = issues.fieldValues(kIssueKey);
        const QVariantList ownSeries = issues.fieldValues(kIssueSeries);
        if (forward)
            issues.last();
        else
            issues.first();
        if (sameValues(issues.fieldValues(kIssueSeries), ownSeries))
            return;
        issues.locate(kIssueKey, issue);
    }

    m_found = false;
    [&] {
        if (!series.locate(kSeriesKey, issues.fieldValues(kIssueSeries)))
            return;
        if (filterOn) {
            // The filter shows one issue, or all of the series: no other group to go to.
            const int shown = issues.recordCount();
            const int ofSeries = series.fieldByName(QStringLiteral("ANZAHLHEFTE")).asInteger()
                + series.fieldByName(QStringLiteral("ANZVARIANTCOVER")).asInteger();
            if (shown < 2 || shown == ofSeries)
                return;
        }
        for (;;) {
            if (forward)
                series.next();
            else
                series.prior();
            // At the end of the series nothing moves: the issue stays.
            if (forward ? series.eof() : series.bof())
                return;
            // The series' own issues: matched whole, so that a title that begins like
            // another's does not lead into that series.
            m_found = issues.locate(kIssueSeries, series.fieldValues(kSeriesKey));
            if (m_found)
                return;
        }
    }();
    m_host.updateLetterButton();
}
