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

// The least value above v, so that the server is asked "c >= next" rather than
// "c > v": for the latter it walks past every row that has v before the first
// larger one. The next integer; a date a millisecond on (dates are compared to the
// millisecond, as the program writes them); a text as long as the column with its
// last character raised, or a shorter one filled with blanks and a "!" at the
// column's last place (texts compare as if filled with blanks).
QVariant nextValue(const KeyOrder::Column& c, const QVariant& v)
{
    switch (c.type) {
    case FieldType::SmallInt:
    case FieldType::Integer: {
        const qint64 n = v.toLongLong() + 1;
        const qint64 highest = c.type == FieldType::SmallInt ? 32767 : qint64(std::numeric_limits<qint32>::max());
        return n <= highest ? QVariant(qlonglong(n)) : QVariant();
    }
    case FieldType::DateTime: {
        const QDateTime next = v.toDateTime().addMSecs(1);
        return next.isValid() ? QVariant(next) : QVariant();
    }
    case FieldType::String:
    case FieldType::FixedChar: {
        QString text = v.toString();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        if (c.size <= 0 || text.size() > c.size || !fb::cp1252::canEncode(text))
            return QVariant();
        if (text.size() < c.size)
            return text + QString(c.size - text.size() - 1, QLatin1Char(' ')) + QLatin1Char('!');
        QByteArray bytes = fb::cp1252::encode(text);
        const unsigned char last = static_cast<unsigned char>(bytes.back());
        if (last == 0xFF)
            return QVariant();
        bytes.back() = char(last + 1);
        return fb::cp1252::decode(bytes);
    }
    default: return QVariant();
    }
}

Part afterValue(const KeyOrder::Column& c, const QVariant& v, bool orEqual, QVariant& param)
{
    param = v;
    if (isNull(v))
        return orEqual ? Part{} : Part{c.name + QStringLiteral(" IS NOT NULL"), false};
    if (!orEqual) {
        const QVariant next = nextValue(c, v);
        if (next.isValid()) {
            param = next;
            return {c.name + QStringLiteral(" >= ?"), true};
        }
    }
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

KeyOrder::Band band(const QVector<KeyOrder::Column>& columns, const QVariantList& key, int level, const Part& last,
                    const QVariant* lastParam = nullptr)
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
            b.params.append(lastParam ? *lastParam : key[level]);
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
        QVariant param;
        const Part last = afterValue(m_columns[level], key[level], level == n - 1, param);
        Band b = band(m_columns, key, level, last, &param);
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
QVariantList widening(const QVariant& value, FieldType type, int count)
{
    QVariantList bounds;
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer: {
        const qint64 v = value.toLongLong();
        const qint64 lowest = type == FieldType::SmallInt ? -32768 : qint64(std::numeric_limits<qint32>::min());
        for (qint64 step = std::max(count, 1); step <= qint64(count) * 64 && v - step >= lowest; step *= 4)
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

QVector<KeyOrder::Steps> KeyOrder::stepsUpTo(const QVariantList& key, int count) const
{
    QVector<Steps> steps;
    const int n = std::min(int(key.size()), size());
    for (int level = n - 1; level >= 0; --level) {
        const Column& c = m_columns[level];
        const QVariant& v = key[level];
        const bool inclusive = level == n - 1;
        Steps band;
        band.whole = data::band(m_columns, key, level, beforeValue(c, v, inclusive));
        if (band.whole.condition == QLatin1String("FALSE"))
            continue;
        const QVariantList bounds = isNull(v) ? QVariantList() : widening(v, c.type, count);
        if (bounds.isEmpty()) {
            band.ranges.append(band.whole);
            steps.append(std::move(band));
            continue;
        }
        // [bound, value] or [bound, value), then [next bound, bound), ..., then all below.
        QVariant upper = v;
        bool upperIncluded = inclusive;
        for (const QVariant& lower : bounds) {
            Band b = data::band(m_columns, key, level, Part{});
            b.condition += (b.condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + c.name + QStringLiteral(" >= ? AND ")
                + c.name + (upperIncluded ? QStringLiteral(" <= ?") : QStringLiteral(" < ?"));
            b.params.append(lower);
            b.params.append(upper);
            band.ranges.append(std::move(b));
            upper = lower;
            upperIncluded = false;
        }
        Band rest = data::band(m_columns, key, level, Part{});
        QString below = c.name + QStringLiteral(" < ?");
        if (c.nullable)
            below = QStringLiteral("(") + below + QStringLiteral(" OR ") + c.name + QStringLiteral(" IS NULL)");
        rest.condition += (rest.condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + below;
        rest.params.append(upper);
        band.ranges.append(std::move(rest));
        steps.append(std::move(band));
    }
    return steps;
}

QVector<KeyOrder::Band> KeyOrder::bandsBefore(const QVariantList& key) const
{
    QVector<Band> bands;
    const int n = std::min(int(key.size()), size());
    for (int level = n - 1; level >= 0; --level) {
        Band b = band(m_columns, key, level, beforeValue(m_columns[level], key[level], false));
        if (b.condition != QLatin1String("FALSE"))
            bands.append(std::move(b));
    }
    return bands;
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
