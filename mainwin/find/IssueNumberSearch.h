#pragma once

#include <QString>

namespace data {
class Table;
}

// The issue-number search of the issues page: moves the issues to the
// first issue, in the order of their key, of the current issue's series
// (owner, title, date, publisher and subtitle matched exactly) whose number
// text begins with the typed text, case-sensitive. True when one was found;
// otherwise the issues stay where they were.
bool IssueNumberSearch(data::Table& issues, const QString& typed, const QString& searchField = QStringLiteral("NRBEZ"));
