#pragma once

#include "mainwin/find/FindPage.h"

#include <QString>

class QWidget;
class TFrmBaseSearch;

// What the main window gives the finding of records: the working page, the
// state of the search switches and the incremental search edit, and the
// refreshes that follow a move. Tests stand in for the window.
class FindHost {
public:
    virtual ~FindHost() = default;

    virtual Page currentPage() const = 0;
    // The switch of the extended search (title and subtitle, names) and that of the memo search.
    virtual bool extendedSearchDown() const = 0;
    virtual bool memoSearchDown() const = 0;

    // The text typed into the incremental search edit (without its completion).
    virtual QString searchText() const = 0;
    virtual void setSearchText(const QString& text) = 0;

    // First-letter button, owner label, price hints and date colours of the current record.
    virtual void refreshRecordDisplays() = 0;
    // The first-letter button alone.
    virtual void updateLetterButton() = 0;

    // The owner of the search-result grid.
    virtual QWidget* searchFormOwner() = 0;
    // Shows the search-result grid modally; true when a row was taken over.
    virtual bool runSearchForm(TFrmBaseSearch& form);
    // Opens a web address with the desktop's browser.
    virtual void openAddress(const QString& address);
};
