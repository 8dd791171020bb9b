#pragma once

#include <QString>

// A cover price in one of several currencies, kept in one floating-point
// column: the amount rounded to two decimals plus a small constant whose
// fourth decimal names the currency (0.00011 DM, 0.00021 euro, ...). A
// negative amount carries the constant with its sign (-5.00011 is -5 DM).

enum class CurrencyCode {
    None = 0, // not coded: the program's currency
    DM = 1,
    Euro = 2,
    Dollar = 3,
    Lira = 4,
    Franc = 5,
    SwissFranc = 6,
};

// 0.00011 to 0.00061 for the codes 1 to 6, 0 for none.
double CurrencyConstant(CurrencyCode code);

// Rounds half away from zero; a result within +-0.00000001 is exactly 0.
double RoundDecimals(int decimals, double value);

// The amount rounded to two decimals with the constant of a currency; any
// earlier code is dropped by the rounding.
double AddCurrencyCode(double constant, double value);

// The value a field stores when newValue is typed over oldValue: an amount
// that is not coded takes over the currency of the one it replaces; a coded
// one, and any amount over an uncoded value, is stored as given.
double TakeOverCurrency(double oldValue, double newValue);

// The digit in the fourth decimal place (0 to 9; only 1 to 6 name a currency).
int CurrencyDigit(double value);
// The third or the fourth decimal place is not 0.
bool IsCurrencyCoded(double value);

// "DM", the euro sign, "$", "LI", "FR", "SFR"; the program's currency sign
// for none, for a digit outside 1 to 6 and for an empty euro sign.
QString CurrencySymbol(int digit, const QString &euroSign = QStringLiteral("€"));
