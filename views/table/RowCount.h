#pragma once

#include <QString>

namespace tableview {

// Results of more rows than this show the wait window while they are
// sorted, refreshed or searched.
inline constexpr int kLargeResultRows = 5000;

// The count label: the total alone when the matching count is -1 or equals
// the total, else "matching/total" (12 of 340 rows: "12/340").
QString rowCountText(int matching, int total);

// Whether the count label names a large result: the number before a "/"
// (or the whole text) is greater than kLargeResultRows.
bool isLargeResult(const QString &rowCountText);

} // namespace tableview
