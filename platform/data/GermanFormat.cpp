#include "platform/data/GermanFormat.h"

#include <QRegularExpression>

#include <cmath>

namespace data::german {

namespace {

QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    out.reserve(n + n / 3);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString formatGeneral(double value, int precision)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString text = QString::number(value, 'g', precision);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        bool negative = exponent.startsWith(QLatin1Char('-'));
        if (exponent.startsWith(QLatin1Char('+')) || negative)
            exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString formatFixed(double value, int decimals)
{
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0.0; // no "-0,00"
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString formatNumber(double value, int decimals)
{
    QString fixed = formatFixed(value, decimals);
    bool negative = fixed.startsWith(QLatin1Char('-'));
    if (negative)
        fixed.remove(0, 1);
    const qsizetype comma = fixed.indexOf(QLatin1Char(','));
    QString whole = comma >= 0 ? fixed.left(comma) : fixed;
    QString fraction = comma >= 0 ? fixed.mid(comma) : QString();
    return (negative ? QStringLiteral("-") : QString()) + groupThousands(whole) + fraction;
}

QString formatCurrency(double value, int decimals)
{
    return formatNumber(value, decimals) + QLatin1Char(' ') + currencySymbol();
}

QString formatDate(const QDate& value)
{
    return value.isValid() ? value.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString formatDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    const QTime time = value.time();
    if (time == QTime(0, 0))
        return formatDate(value.date());
    return formatDate(value.date()) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
}

bool parseNumber(const QString& input, double& value)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d*))?(?:[eE]([+-]?\\d+))?$"));
    const QString text = input.trimmed();
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    whole.remove(QLatin1Char('.'));
    QString c = m.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole);
    if (!fraction.isEmpty())
        c += QLatin1Char('.') + fraction;
    if (!m.captured(4).isEmpty())
        c += QLatin1Char('e') + m.captured(4);
    bool ok = false;
    value = c.toDouble(&ok);
    return ok;
}

bool parseDateTime(const QString& input, QDateTime& value)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = pattern.match(input.trimmed());
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return false;
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (!time.isValid())
            return false;
    }
    value = naive(date, time);
    return true;
}

QDateTime naive(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

QDateTime naive(const QDateTime& value)
{
    if (!value.isValid() || value.timeSpec() == Qt::UTC)
        return value;
    return QDateTime(value.date(), value.time(), Qt::UTC);
}

} // namespace data::german
