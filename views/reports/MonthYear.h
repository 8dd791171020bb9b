#pragma once

#include <QDateTime>
#include <QString>

// A date as the display format "mmmm yy" shows it: the full German month
// name and the two-digit year ("Januar 99"), whatever the machine's locale.
// Empty for an invalid date.
QString FormatMonthYear(const QDateTime &value);
