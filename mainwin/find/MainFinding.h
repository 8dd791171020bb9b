#pragma once

#include "mainwin/find/FindHost.h"
#include "mainwin/find/HefteGroupJump.h"
#include "mainwin/find/RecordSearch.h"
#include "mainwin/pages/PageHooks.h"

#include <QObject>

#include <memory>

class SearchSwitches;
class TDMSkarb;
class TFrmMain;
class TfcImageBtn;

namespace ui {
class IncrementalSearchEdit;
}

// Finding records in the main window: the incremental search edit above the
// pages with the switches of the extended and the memo search, the
// issue-number search, the letter buttons, the group jumps of the issues
// page and the web search. It puts its edits and switches into the
// window's search place and is the window's part of the pages that finds.
class TMainFinding : public QObject, public PageFinding, public FindHost {
    Q_OBJECT

public:
    explicit TMainFinding(TFrmMain& window);
    ~TMainFinding() override;

    // ---- what the pages call
    void SetupIncrementalSearch(const QString& tableName, const QString& searchField, const QString& hint) override;
    void SetIssueNumberSearch(bool on) override;
    void SetExtendedSearchHint(const QString& hint) override;
    bool JumpHefteGroup(ui::NavFunction function, bool filterOn) override;

    // The search delay from the settings (again after the options were applied).
    void ApplySearchDelay();

    // ---- handlers
    void wwIncrementalSearchForAktTabSheetAfterSearch(bool matchFound);
    void fcBtnGroupAlphaChange(int selected);
    void fcBtnWWWClick();

    // ---- components
    ui::IncrementalSearchEdit* wwIncrementalSearchForAktTabSheet;
    TfcImageBtn* CheckboxbtnSearch;
    TfcImageBtn* CheckboxbtnMemoSearch;
    ui::IncrementalSearchEdit* wwIncrementalSearchHeftNr;

    // ---- what finding asks of the window
    Page currentPage() const override;
    bool extendedSearchDown() const override;
    bool memoSearchDown() const override;
    QString searchText() const override;
    void setSearchText(const QString& text) override;
    void refreshRecordDisplays() override;
    void updateLetterButton() override;
    QWidget* searchFormOwner() override;

private:
    TFrmMain& m_window;
    SearchSwitches* m_switches;
    std::unique_ptr<RecordSearch> m_search;
    std::unique_ptr<HefteGroupJump> m_groupJump;
};
