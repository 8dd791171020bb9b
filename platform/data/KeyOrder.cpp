#include "platform/data/KeyOrder.h"

#include "platform/data/GermanFormat.h"
#include "platform/fb/Catalogue.h"
#include "platform/fb/Cp1252.h"

#include <limits>

namespace data {

namespace {

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

QByteArray serverText(const QVariant& v)
{
    QByteArray bytes = fb::cp1252::canEncode(v.toString()) ? fb::cp1252::encode(v.toString()) : v.toString().toUtf8();
    qsizetype n = bytes.size();
    while (n > 0 && bytes.at(n - 1) == ' ')
        --n;
    bytes.truncate(n);
    return bytes;
}

int compareOne(const QVariant& a, const QVariant& b, FieldType type)
{
    const bool an = isNull(a);
    const bool bn = isNull(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo: {
        const QByteArray x = serverText(a);
        const QByteArray y = serverText(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::DateTime: {
        const QDateTime x = german::naive(a.toDateTime());
        const QDateTime y = german::naive(b.toDateTime());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

} // namespace

KeyOrder::KeyOrder(QVector<Column> columns) : m_columns(std::move(columns))
{
    for (const Column& c : m_columns)
        fb::catalogue::checkedName(c.name);
}

QString KeyOrder::orderBy(bool backward) const
{
    QStringList parts;
    for (const Column& c : m_columns)
        parts.append(backward ? c.name + QStringLiteral(" DESC") : c.name);
    return parts.join(QStringLiteral(", "));
}

// Conditions of one column: equal to the value, after it (larger; nulls come
// first) or before it, with the parameter they take.
namespace {

struct Part {
    QString text; // empty: no condition; "FALSE": no row
    bool hasParam = false;
};

Part equalTo(const KeyOrder::Column& c, const QVariant& v)
{
    if (isNull(v))
        return {c.name + QStringLiteral(" IS NULL"), false};
    return {c.name + QStringLiteral(" = ?"), true};
}

Part afterValue(const KeyOrder::Column& c, const QVariant& v, bool orEqual)
{
    if (isNull(v))
        return orEqual ? Part{} : Part{c.name + QStringLiteral(" IS NOT NULL"), false};
    return {c.name + (orEqual ? QStringLiteral(" >= ?") : QStringLiteral(" > ?")), true};
}

Part beforeValue(const KeyOrder::Column& c, const QVariant& v, bool orEqual)
{
    if (isNull(v))
        return orEqual ? Part{c.name + QStringLiteral(" IS NULL"), false} : Part{QStringLiteral("FALSE"), false};
    const QString compare = c.name + (orEqual ? QStringLiteral(" <= ?") : QStringLiteral(" < ?"));
    if (!c.nullable)
        return {compare, true};
    return {QStringLiteral("(") + compare + QStringLiteral(" OR ") + c.name + QStringLiteral(" IS NULL)"), true};
}

KeyOrder::Band band(const QVector<KeyOrder::Column>& columns, const QVariantList& key, int level, const Part& last)
{
    KeyOrder::Band b;
    QStringList parts;
    for (int k = 0; k < level; ++k) {
        const Part p = equalTo(columns[k], key[k]);
        parts.append(p.text);
        if (p.hasParam)
            b.params.append(key[k]);
    }
    if (last.text == QLatin1String("FALSE"))
        return {QStringLiteral("FALSE"), {}};
    if (!last.text.isEmpty()) {
        parts.append(last.text);
        if (last.hasParam)
            b.params.append(key[level]);
    }
    b.condition = parts.join(QStringLiteral(" AND "));
    return b;
}

} // namespace

QVector<KeyOrder::Band> KeyOrder::bandsFrom(const QVariantList& key) const
{
    QVector<Band> bands;
    const int n = std::min(int(key.size()), size());
    for (int level = n - 1; level >= 0; --level) {
        Band b = band(m_columns, key, level, afterValue(m_columns[level], key[level], level == n - 1));
        if (b.condition != QLatin1String("FALSE"))
            bands.append(std::move(b));
    }
    return bands;
}

QVector<KeyOrder::Band> KeyOrder::bandsUpTo(const QVariantList& key) const
{
    QVector<Band> bands;
    const int n = std::min(int(key.size()), size());
    for (int level = n - 1; level >= 0; --level) {
        Band b = band(m_columns, key, level, beforeValue(m_columns[level], key[level], level == n - 1));
        if (b.condition != QLatin1String("FALSE"))
            bands.append(std::move(b));
    }
    return bands;
}

namespace {

// Lower bounds of the ranges a column is read backward in, from its value down.
QVariantList widening(const QVariant& value, FieldType type)
{
    QVariantList bounds;
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer: {
        const qint64 v = value.toLongLong();
        const qint64 lowest = type == FieldType::SmallInt ? -32768 : qint64(std::numeric_limits<qint32>::min());
        for (qint64 step : {1, 4, 16, 64, 256})
            if (v - step >= lowest)
                bounds.append(qlonglong(v - step));
        break;
    }
    case FieldType::DateTime: {
        const QDateTime v = value.toDateTime();
        for (int days : {1, 16, 256, 4096})
            bounds.append(v.addDays(-days));
        break;
    }
    case FieldType::String:
    case FieldType::FixedChar: {
        // Shorter and shorter leading parts of the text, then lower first characters.
        QString text = value.toString();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        if (text.isEmpty())
            break;
        for (qsizetype n : {text.size() - 1, text.size() - 2, text.size() / 2, qsizetype(1)})
            if (n >= 1 && n < text.size() && (bounds.isEmpty() || bounds.last().toString().size() > n))
                bounds.append(text.left(n));
        const QByteArray first = fb::cp1252::canEncode(text.left(1)) ? fb::cp1252::encode(text.left(1)) : QByteArray();
        const int byte = first.isEmpty() ? 0 : static_cast<unsigned char>(first.at(0));
        for (int step : {1, 4, 16, 64})
            if (byte - step > 0x20)
                bounds.append(fb::cp1252::decode(QByteArray(1, char(byte - step))));
        break;
    }
    default: break;
    }
    return bounds;
}

} // namespace

QVector<KeyOrder::Band> KeyOrder::stepsUpTo(const QVariantList& key) const
{
    QVector<Band> steps;
    const int n = std::min(int(key.size()), size());
    for (int level = n - 1; level >= 0; --level) {
        const Column& c = m_columns[level];
        const QVariant& v = key[level];
        const bool inclusive = level == n - 1;
        const QVariantList bounds = isNull(v) ? QVariantList() : widening(v, c.type);
        if (bounds.isEmpty()) {
            Band b = band(m_columns, key, level, beforeValue(c, v, inclusive));
            if (b.condition != QLatin1String("FALSE"))
                steps.append(std::move(b));
            continue;
        }
        // [bound, value] or [bound, value), then [next bound, bound), ..., then all below.
        QVariant upper = v;
        bool upperIncluded = inclusive;
        for (const QVariant& lower : bounds) {
            Band b = band(m_columns, key, level, Part{});
            b.condition += (b.condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + c.name + QStringLiteral(" >= ? AND ")
                + c.name + (upperIncluded ? QStringLiteral(" <= ?") : QStringLiteral(" < ?"));
            b.params.append(lower);
            b.params.append(upper);
            steps.append(std::move(b));
            upper = lower;
            upperIncluded = false;
        }
        Band rest = band(m_columns, key, level, Part{});
        QString below = c.name + QStringLiteral(" < ?");
        if (c.nullable)
            below = QStringLiteral("(") + below + QStringLiteral(" OR ") + c.name + QStringLiteral(" IS NULL)");
        rest.condition += (rest.condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + below;
        rest.params.append(upper);
        steps.append(std::move(rest));
    }
    return steps;
}

KeyOrder::Band KeyOrder::before(const QVariantList& key) const
{
    Band all;
    QStringList parts;
    const int n = std::min(int(key.size()), size());
    for (int level = n - 1; level >= 0; --level) {
        Band b = band(m_columns, key, level, beforeValue(m_columns[level], key[level], false));
        if (b.condition == QLatin1String("FALSE"))
            continue;
        parts.append(QStringLiteral("(") + (b.condition.isEmpty() ? QStringLiteral("1 = 1") : b.condition) + QStringLiteral(")"));
        all.params += b.params;
    }
    all.condition = parts.isEmpty() ? QStringLiteral("FALSE") : parts.join(QStringLiteral(" OR "));
    return all;
}

int KeyOrder::compare(const QVariantList& a, const QVariantList& b) const
{
    for (int k = 0; k < size() && k < a.size() && k < b.size(); ++k) {
        const int c = compareOne(a[k], b[k], m_columns[k].type);
        if (c != 0)
            return c;
    }
    return 0;
}

} // namespace data
