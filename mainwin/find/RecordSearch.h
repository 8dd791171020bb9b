#pragma once

#include "mainwin/find/FindHost.h"
#include "mainwin/find/SearchStatements.h"

#include <QString>

class TDMSkarb;

// Which search follows an incremental search step, in the order the rules
// are tried: the first that applies runs, and the step ends with it.
enum class AfterSearchRule {
    None,
    ExtendedTitleSearch, // Serien, Hefte, Geschichten with the extended search down
    MemoSearchSerien,    // the same pages with the memo search down
    MemoSearchOther,     // Kuenstler, Zubehoer, Helden with the memo search down
    ExtendedKuenstlerSearch,
    ExtendedZubehoerSearch,
    ExtendedHeldenSearch,
};
AfterSearchRule ChooseAfterSearchRule(Page page, bool extendedDown, bool memoDown);

// Finding a record from the incremental search edit: after each search step
// either the extended or memo search of the page runs through the result
// grid, or the page's table moves to the record the edit found.
class RecordSearch {
public:
    RecordSearch(TDMSkarb& dm, FindHost& host) : m_dm(dm), m_host(host) {}

    // Follows a search step of the edit. True when a search through the result
    // grid took the step's place (the edit's step ends then, silently).
    bool AfterSearch(bool matchFound);

    // Each shows the grid for the typed text on the pages it serves, moves the
    // page's table to the row taken over and returns the text for the edit:
    // the record's title or name, or the typed text as it was when nothing
    // was taken over (or on a page the search does not serve).
    QString ExtendedTitleSearch(const QString& typed);
    QString MemoSearchSerien(const QString& typed);
    QString ExtendedKuenstlerSearch(const QString& typed);
    QString ExtendedZubehoerSearch(const QString& typed);
    QString ExtendedHeldenSearch(const QString& typed);
    QString MemoSearchOther(const QString& typed);

private:
    QString runSearch(SearchKind kind, const QString& typed);
    QString run(AfterSearchRule rule, const QString& typed);
    void followMatch(Page page);

    TDMSkarb& m_dm;
    FindHost& m_host;
};
