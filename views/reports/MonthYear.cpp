#include "views/reports/MonthYear.h"

#include <array>

QString FormatMonthYear(const QDateTime &value)
{
    static const std::array<QString, 12> months = {
        QStringLiteral("Januar"),    QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
        QStringLiteral("Mai"),       QStringLiteral("Juni"),    QStringLiteral("Juli"),     QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember"),
    };
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    return months[size_t(date.month() - 1)] + QLatin1Char(' ') + QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}
