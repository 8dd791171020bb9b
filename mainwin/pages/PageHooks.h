#pragma once

#include "platform/widgets/navigator/NavFunction.h"

#include <QString>

// The parts that other units of the main window add to its pages. The page
// navigation calls them at the points where they belong; a unit installs its
// part with TFrmMain::setPageFinding() or setPageAids(). Until it does, the
// calls do nothing.

// Finding records: the incremental search of the working page, the
// issue-number search, the extended-search switch and the group jumps of the
// issues page. Its edits and switches go into the toolbar's search place
// (TFrmMain::SearchPlace).
class PageFinding
{
public:
    virtual ~PageFinding() = default;
    // A page became current: the upper-cased table name, its search field and hint.
    virtual void SetupIncrementalSearch(const QString &tableName, const QString &searchField, const QString &hint) {}
    // The issue-number search is usable only on the issues page.
    virtual void SetIssueNumberSearch(bool on) {}
    // The hint of the extended-search switch for the working page.
    virtual void SetExtendedSearchHint(const QString &hint) {}
    // The group move of the issues page (PriorGroup or NextGroup); false
    // when it is not handled here, so that the navigator's own runs.
    virtual bool JumpHefteGroup(ui::NavFunction function, bool filterOn) { return false; }
};

// The editing aids: the DM hints of the issue prices, the date colours and
// the artists' role filter of the stories page.
class PageAids
{
public:
    virtual ~PageAids() = default;
    virtual void UpdatePriceHints() {}
    virtual void RefreshDateColors() {}
    // Role 0 to 4 filters the artists to one role; -1 removes the filter.
    virtual void SetArtistRoleFilter(int role) {}
};
