#include "platform/data/Record.h"

#include "platform/data/GermanFormat.h"
#include "platform/fb/Cp1252.h"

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
    Cp1252,
};

// Layout: quint32 count, then count + 1 offsets (quint32, relative to the
// payload), then per column one tag byte followed by its payload.
constexpr qsizetype headerSize(int count) { return qsizetype(sizeof(quint32)) * (count + 2); }

bool fitsLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

template <typename T> T read(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

} // namespace

// ---------------------------------------------------------------- builder

RecordBuilder::RecordBuilder(int columns) : m_columns(columns)
{
    m_offsets.reserve(size_t(columns) + 1);
    m_data.reserve(headerSize(columns) + columns * 12);
    m_data.resize(headerSize(columns));
}

void RecordBuilder::begin(quint8 tag, qsizetype size)
{
    m_offsets.push_back(quint32(m_data.size() - headerSize(m_columns)));
    m_data.append(char(tag));
    Q_UNUSED(size);
}

void RecordBuilder::addNull()
{
    begin(Null, 0);
}

void RecordBuilder::addPending()
{
    begin(Pending, 0);
}

void RecordBuilder::addInt(qint32 value)
{
    begin(Int32, 4);
    m_data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void RecordBuilder::addInt64(qint64 value)
{
    begin(Int64, 8);
    m_data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void RecordBuilder::addDouble(double value)
{
    begin(Double, 8);
    m_data.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void RecordBuilder::addCp1252(const char* bytes, qsizetype size)
{
    begin(Cp1252, size);
    m_data.append(bytes, size);
}

void RecordBuilder::addBytes(const char* bytes, qsizetype size)
{
    begin(Bytes, size);
    m_data.append(bytes, size);
}

void RecordBuilder::addDateTime(qint64 msecs)
{
    begin(DateTime, 8);
    m_data.append(reinterpret_cast<const char*>(&msecs), sizeof msecs);
}

void RecordBuilder::addVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        addNull();
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar: addInt(qint32(v.toInt())); return;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: addInt64(qint64(v.toLongLong())); return;
    case QMetaType::Double:
    case QMetaType::Float: addDouble(v.toDouble()); return;
    case QMetaType::Bool:
        begin(Bool, 1);
        m_data.append(char(v.toBool() ? 1 : 0));
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        addBytes(b.constData(), b.size());
        return;
    }
    case QMetaType::QDateTime: addDateTime(german::naive(v.toDateTime()).toMSecsSinceEpoch()); return;
    case QMetaType::QDate: addDateTime(german::naive(v.toDate()).toMSecsSinceEpoch()); return;
    default: break;
    }
    const QString s = v.toString();
    if (fitsLatin1(s)) {
        begin(Latin1, s.size());
        m_data.append(s.toLatin1());
    } else {
        begin(Utf16, s.size() * 2);
        m_data.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    }
}

Record RecordBuilder::take()
{
    while (int(m_offsets.size()) < m_columns)
        addNull();
    m_offsets.push_back(quint32(m_data.size() - headerSize(m_columns)));
    const quint32 count = quint32(m_columns);
    std::memcpy(m_data.data(), &count, sizeof count);
    std::memcpy(m_data.data() + sizeof count, m_offsets.data(), m_offsets.size() * sizeof(quint32));
    Record record;
    record.m_data = QByteArray(m_data.constData(), m_data.size());
    m_offsets.clear();
    m_data.resize(headerSize(m_columns));
    return record;
}

// ---------------------------------------------------------------- record

Record::Record(const std::vector<QVariant>& values, const std::vector<bool>* pending)
{
    RecordBuilder builder(int(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        if (pending && (*pending)[i])
            builder.addPending();
        else
            builder.addVariant(values[i]);
    }
    *this = builder.take();
}

int Record::size() const
{
    return m_data.isEmpty() ? 0 : int(read<quint32>(m_data.constData()));
}

quint8 Record::tag(int column) const
{
    const int count = size();
    if (column < 0 || column >= count)
        return Null;
    const char* base = m_data.constData();
    const quint32 begin = read<quint32>(base + sizeof(quint32) * size_t(column + 1));
    return quint8(base[headerSize(count) + begin]);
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
    case Pending: return QVariant();
    case Int32: return QVariant(int(read<qint32>(body)));
    case Int64: return QVariant(qlonglong(read<qint64>(body)));
    case Double: return QVariant(read<double>(body));
    case Bool: return QVariant(*body != 0);
    case Latin1: return QVariant(QString::fromLatin1(body, length));
    case Cp1252: return QVariant(fb::cp1252::decode(body, length));
    case Utf16: {
        QString s(length / 2, Qt::Uninitialized);
        std::memcpy(s.data(), body, size_t(length));
        return QVariant(s);
    }
    case Bytes: return QVariant(QByteArray(body, length));
    case DateTime: return QVariant(QDateTime::fromMSecsSinceEpoch(read<qint64>(body), Qt::UTC));
    }
    return QVariant();
}

bool Record::isNull(int column) const
{
    const quint8 t = tag(column);
    return t == Null || t == Pending;
}

bool Record::isPending(int column) const
{
    return tag(column) == Pending;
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
