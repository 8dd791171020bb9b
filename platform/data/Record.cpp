#include "platform/data/Record.h"

#include "platform/data/GermanFormat.h"

#include <QDateTime>

#include <cstring>

namespace data {

namespace {

enum Tag : quint8 {
    Null = 0,
    Pending,
    Int32,
    Int64,
    Double,
    Latin1,
    Utf16,
    Bytes,
    DateTime,
    Bool,
};

// Layout: quint32 count, then count + 1 offsets (quint32, relative to the
// payload), then per column one tag byte followed by its payload.
constexpr int headerSize(int count) { return int(sizeof(quint32)) * (count + 2); }

bool fitsLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

template <typename T> void append(QByteArray& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <typename T> T read(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

} // namespace

Record::Record(const std::vector<QVariant>& values, const std::vector<bool>* pending)
{
    const int count = int(values.size());
    QByteArray payload;
    payload.reserve(count * 8);
    std::vector<quint32> offsets;
    offsets.reserve(count + 1);
    for (int i = 0; i < count; ++i) {
        offsets.push_back(quint32(payload.size()));
        const QVariant& v = values[size_t(i)];
        if (pending && (*pending)[size_t(i)]) {
            payload.append(char(Pending));
            continue;
        }
        if (!v.isValid() || v.isNull()) {
            payload.append(char(Null));
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
            payload.append(char(Int32));
            append(payload, qint32(v.toInt()));
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
            payload.append(char(Int64));
            append(payload, qint64(v.toLongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            payload.append(char(Double));
            append(payload, v.toDouble());
            break;
        case QMetaType::Bool:
            payload.append(char(Bool));
            payload.append(char(v.toBool() ? 1 : 0));
            break;
        case QMetaType::QByteArray:
            payload.append(char(Bytes));
            payload.append(v.toByteArray());
            break;
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? german::naive(v.toDate())
                                                                : german::naive(v.toDateTime());
            payload.append(char(DateTime));
            append(payload, qint64(dt.toMSecsSinceEpoch()));
            break;
        }
        default: {
            const QString s = v.toString();
            if (fitsLatin1(s)) {
                payload.append(char(Latin1));
                payload.append(s.toLatin1());
            } else {
                payload.append(char(Utf16));
                payload.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
            }
            break;
        }
        }
    }
    offsets.push_back(quint32(payload.size()));

    m_data.reserve(headerSize(count) + payload.size());
    append(m_data, quint32(count));
    for (quint32 o : offsets)
        append(m_data, o);
    m_data.append(payload);
}

int Record::size() const
{
    return m_data.isEmpty() ? 0 : int(read<quint32>(m_data.constData()));
}

QVariant Record::value(int column) const
{
    const int count = size();
    if (column < 0 || column >= count)
        return QVariant();
    const char* base = m_data.constData();
    const char* offsets = base + sizeof(quint32);
    const quint32 begin = read<quint32>(offsets + sizeof(quint32) * size_t(column));
    const quint32 end = read<quint32>(offsets + sizeof(quint32) * size_t(column + 1));
    const char* p = base + headerSize(count) + begin;
    const int length = int(end - begin) - 1;
    const char* body = p + 1;
    switch (Tag(quint8(*p))) {
    case Null:
    case Pending:
        return QVariant();
    case Int32:
        return QVariant(int(read<qint32>(body)));
    case Int64:
        return QVariant(qlonglong(read<qint64>(body)));
    case Double:
        return QVariant(read<double>(body));
    case Bool:
        return QVariant(*body != 0);
    case Latin1:
        return QVariant(QString::fromLatin1(body, length));
    case Utf16: {
        QString s(length / 2, Qt::Uninitialized);
        std::memcpy(s.data(), body, size_t(length));
        return QVariant(s);
    }
    case Bytes:
        return QVariant(QByteArray(body, length));
    case DateTime:
        return QVariant(QDateTime::fromMSecsSinceEpoch(read<qint64>(body), Qt::UTC));
    }
    return QVariant();
}

bool Record::isNull(int column) const
{
    return !value(column).isValid();
}

bool Record::isPending(int column) const
{
    const int count = size();
    if (column < 0 || column >= count)
        return false;
    const char* base = m_data.constData();
    const quint32 begin = read<quint32>(base + sizeof(quint32) * size_t(column + 1));
    return quint8(base[headerSize(count) + begin]) == Pending;
}

std::vector<QVariant> Record::values() const
{
    const int count = size();
    std::vector<QVariant> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        out.push_back(value(i));
    return out;
}

} // namespace data
