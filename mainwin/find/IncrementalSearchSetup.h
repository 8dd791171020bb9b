#pragma once

#include "mainwin/find/FindPage.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QWidget;
class TDMSkarb;

namespace data {
class DataSource;
}

// How the incremental search edit above the pages searches on a page: the
// list it runs over (the series titles, or the names of the page's table),
// the field, the edit's hint and the hint of the extended-search switch.
struct IncrementalSearchSetup {
    Page page = Page::Serien;
    data::DataSource* source = nullptr;
    QString searchField;
    QString hint;
    QString extendedSearchHint;
};

// The set-up for the page of that table: the title list is opened when it is
// closed; the name list gets the page's command and is opened. The window
// clears its edit and binds it to the source.
IncrementalSearchSetup SetupIncrementalSearch(TDMSkarb& dm, const QString& tableName);
// The field the edit searches on a page: TITEL of the title list, else the page's name field.
QString IncrementalSearchField(Page page);
// The extended-search switch's hint on a page.
QString ExtendedSearchHint(Page page);
// The memo-search switch's hint, set once.
QString MemoSearchHint();

// The issue-number edit is enabled only on the issues page; elsewhere it is
// emptied, disabled and lighter.
void SetIssueNumberSearch(QWidget& edit, bool on);
inline constexpr unsigned IssueNumberOnColour = 0x666666;
inline constexpr unsigned IssueNumberOffColour = 0x999999;

// The two search switches: at most one of them is down, both may be up.
class SearchSwitches : public QObject {
    Q_OBJECT

public:
    SearchSwitches(QAbstractButton* extended, QAbstractButton* memo, QObject* parent = nullptr);
    bool extendedDown() const;
    bool memoDown() const;

private:
    QPointer<QAbstractButton> m_extended;
    QPointer<QAbstractButton> m_memo;
};
