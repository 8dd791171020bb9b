#include "core/currency/CurrencyCode.h"

#include "platform/data/GermanFormat.h"

#include <cmath>

namespace {
// The decimal places 1 to 6 of the value's fractional part.
long long sixDecimals(double value)
{
    double whole = 0;
    const double fraction = std::fabs(std::modf(value, &whole));
    return std::llround(fraction * 1e6) % 1000000;
}
} // namespace

double CurrencyConstant(CurrencyCode code)
{
    switch (code) {
    case CurrencyCode::DM:
        return 0.00011;
    case CurrencyCode::Euro:
        return 0.00021;
    case CurrencyCode::Dollar:
        return 0.00031;
    case CurrencyCode::Lira:
        return 0.00041;
    case CurrencyCode::Franc:
        return 0.00051;
    case CurrencyCode::SwissFranc:
        return 0.00061;
    case CurrencyCode::None:
        break;
    }
    return 0.0;
}

double RoundDecimals(int decimals, double value)
{
    const double factor = std::pow(10.0, decimals);
    const double scaled = value < 0 ? std::trunc(value * factor - 0.5) : std::trunc(value * factor + 0.5);
    const double result = scaled / factor;
    return std::fabs(result) <= 0.00000001 ? 0.0 : result;
}

double AddCurrencyCode(double constant, double value)
{
    const double amount = RoundDecimals(2, value);
    return amount < 0 ? amount - constant : amount + constant;
}

double TakeOverCurrency(double oldValue, double newValue)
{
    if (IsCurrencyCoded(newValue))
        return newValue;
    const int digit = CurrencyDigit(oldValue);
    if (digit < 1 || digit > 6)
        return newValue;
    return AddCurrencyCode(CurrencyConstant(static_cast<CurrencyCode>(digit)), newValue);
}

int CurrencyDigit(double value)
{
    return int(sixDecimals(value) / 100 % 10);
}

bool IsCurrencyCoded(double value)
{
    return sixDecimals(value) / 100 % 100 != 0;
}

QString CurrencySymbol(int digit, const QString &euroSign)
{
    switch (digit) {
    case 1:
        return QStringLiteral("DM");
    case 2:
        return euroSign.isEmpty() ? QStringLiteral("€") : euroSign;
    case 3:
        return QStringLiteral("$");
    case 4:
        return QStringLiteral("LI");
    case 5:
        return QStringLiteral("FR");
    case 6:
        return QStringLiteral("SFR");
    default:
        return data::german::currencySymbol();
    }
}
