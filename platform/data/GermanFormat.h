#pragma once

#include <QDateTime>
#include <QString>

// The program's fixed German formats, independent of the machine's locale:
// decimal comma, "." between thousands, dates as dd.MM.yyyy.
namespace data::german {

// Shortest text with up to `precision` significant digits ("12,5", "1E20").
QString formatGeneral(double value, int precision = 15);
// Fixed number of decimals, no thousands separators ("1234,50").
QString formatFixed(double value, int decimals);
// Thousands separators and fixed decimals ("1.234,50").
QString formatNumber(double value, int decimals);
// Currency: "1.234,56 €", "-3,00 €".
QString formatCurrency(double value, int decimals = 2);
inline const QString& currencySymbol()
{
    static const QString euro = QStringLiteral("€");
    return euro;
}

// dd.MM.yyyy, followed by hh:mm:ss unless the time is midnight.
QString formatDateTime(const QDateTime& value);
QString formatDate(const QDate& value);

// Parses a number typed the German way: decimal comma, optional "." between
// groups of three digits, optional sign and exponent. Returns false for
// anything else.
bool parseNumber(const QString& text, double& value);
// Parses d.M.yy[yy] with an optional time h:mm[:ss]. Two-digit years below
// 50 belong to this century, the others to the last one.
bool parseDateTime(const QString& text, QDateTime& value);

// A date and time without a time zone, the way the database keeps it.
QDateTime naive(const QDate& date, const QTime& time = QTime(0, 0));
QDateTime naive(const QDateTime& value);

} // namespace data::german
