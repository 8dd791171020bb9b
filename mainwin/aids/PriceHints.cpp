#include "mainwin/aids/PriceHints.h"

#include "mainwin/aids/AidsHost.h"

#include "core/currency/CurrencyCode.h"
#include "platform/data/Field.h"
#include "platform/data/GermanFormat.h"
#include "platform/widgets/dbcontrols/DBEdit.h"
#include "platform/widgets/dbcontrols/DBLabel.h"

#include <cmath>

namespace {

// The value with at most this many significant digits, as a currency amount
// of that precision is written.
double roundSignificant(double value, int digits)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const int magnitude = int(std::floor(std::log10(std::fabs(value)))) + 1;
    return RoundDecimals(digits - magnitude, value);
}

void setHint(QWidget *control, const QString &hint)
{
    if (control && control->toolTip() != hint)
        control->setToolTip(hint);
}

} // namespace

QString GetEuroAsDMText(const data::Field &field, const QString &euroSign)
{
    if (field.dataType() != data::FieldType::Float)
        return QString();
    const QString sign = euroSign.isEmpty() ? data::german::currencySymbol() : euroSign;
    if (!field.displayText().endsWith(sign))
        return QString();
    // A currency value holds four decimals; so does the converted amount.
    const double amount = RoundDecimals(4, RoundDecimals(4, field.asFloat()) * EuroInDM);
    QString text = data::german::formatCurrency(roundSignificant(amount, 7), 2);
    text.chop(1); // the currency sign; the blank before it stays
    return QStringLiteral("  Betrag in DM: ") + text;
}

TPriceHints::TPriceHints(AidsHost &host, const QString &euroSign)
    : m_host(host)
    , m_euroSign(euroSign)
{
}

void TPriceHints::attach(const Controls &controls)
{
    m_einkaufspreis = controls.einkaufspreis;
    m_katalogwert = controls.katalogwert;
    m_schaetzwert = controls.schaetzwert;
    m_coverpreis = controls.coverpreis;
}

void TPriceHints::UpdatePriceHints()
{
    if (!m_host.isIssuesPageCurrent())
        return;
    const auto hintOf = [this](const auto *control) {
        const data::Field *field = control ? control->field() : nullptr;
        return field ? GetEuroAsDMText(*field, m_euroSign) : QString();
    };
    setHint(m_einkaufspreis, hintOf(m_einkaufspreis.data()));
    setHint(m_katalogwert, hintOf(m_katalogwert.data()));
    setHint(m_schaetzwert, hintOf(m_schaetzwert.data()));
    for (ui::DBEdit *edit : {m_katalogwert.data(), m_coverpreis.data()})
        if (edit && edit->hasFocus())
            edit->selectAll();
}
