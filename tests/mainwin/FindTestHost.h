#pragma once

#include "mainwin/find/FindHost.h"
#include "platform/data/DataSetTableModel.h"
#include "views/search/BaseSearchFrm.h"
#include "views/search/SearchQuery.h"

#include <QStringList>

#include <functional>

// Stands in for the main window: the page, the switches and the edit's text
// are set by the test; the result grid is answered by a script.
class FindTestHost : public FindHost {
public:
    Page page = Page::Serien;
    bool extended = false;
    bool memo = false;
    QString text;
    int refreshes = 0;
    int letterUpdates = 0;
    QStringList addresses;
    // The grid's answer: a row to take over (0-based), or -1 to cancel.
    int chooseRow = -1;
    // What the grid was given, for the test to look at.
    QString shownSql;
    QStringList shownTitles;
    int gridsShown = 0;

    Page currentPage() const override { return page; }
    bool extendedSearchDown() const override { return extended; }
    bool memoSearchDown() const override { return memo; }
    QString searchText() const override { return text; }
    void setSearchText(const QString& t) override { text = t; }
    void refreshRecordDisplays() override { ++refreshes; }
    void updateLetterButton() override { ++letterUpdates; }
    QWidget* searchFormOwner() override { return nullptr; }
    void openAddress(const QString& address) override { addresses.append(address); }

    bool runSearchForm(TFrmBaseSearch& form) override
    {
        ++gridsShown;
        shownSql = form.QrySearch->sql();
        shownTitles.clear();
        for (form.QrySearch->first(); !form.QrySearch->eof(); form.QrySearch->next())
            shownTitles.append(form.QrySearch->fieldAt(0).asString());
        form.QrySearch->first();
        if (chooseRow < 0) {
            form.fcImageBtnCloseClick();
            return false;
        }
        form.GridModel->setCurrentRow(chooseRow);
        form.fcImageBtnSaveClick();
        return form.result() == QDialog::Accepted;
    }
};
