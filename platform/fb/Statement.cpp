#include "platform/fb/Statement.h"

#include "platform/fb/Api.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Blob.h"
#include "platform/fb/Cp1252.h"
#include "platform/fb/Error.h"
#include "platform/fb/Transaction.h"

#include <ibase.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace fb {

using detail::Status;

namespace detail {

// Where a column's value lies and how it reads, packed for the row loops.
struct Slot {
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned length = 0;
    ValueKind kind = ValueKind::Other;
    bool octets = false;
    bool scaled = false;
};

struct MessageLayout {
    Firebird::IMessageMetadata *metadata = nullptr;
    QVector<Column> columns;
    std::vector<Slot> cells;
    unsigned length = 0;

    ~MessageLayout()
    {
        if (metadata)
            metadata->release();
    }
};

namespace {

int bytesPerCharacter(unsigned charset)
{
    switch (charset) {
    case 3: return 3; // UNICODE_FSS
    case 4: return 4; // UTF8
    case 5: case 6: case 44: case 56: case 57: case 64: case 67: case 68: case 69: return 2;
    default: return 1;
    }
}

ValueKind kindOf(unsigned sqlType)
{
    switch (sqlType) {
    case SQL_TEXT: return ValueKind::Text;
    case SQL_VARYING: return ValueKind::Varying;
    case SQL_SHORT: return ValueKind::Short;
    case SQL_LONG: return ValueKind::Long;
    case SQL_INT64: return ValueKind::Int64;
    case SQL_FLOAT: return ValueKind::Float;
    case SQL_DOUBLE: case SQL_D_FLOAT: return ValueKind::Double;
    case SQL_TIMESTAMP: return ValueKind::Timestamp;
    case SQL_TYPE_DATE: return ValueKind::Date;
    case SQL_TYPE_TIME: return ValueKind::Time;
    case SQL_BLOB: return ValueKind::Blob;
    case SQL_BOOLEAN: return ValueKind::Boolean;
    default: return ValueKind::Other;
    }
}

std::shared_ptr<const MessageLayout> describe(Firebird::IMessageMetadata *meta)
{
    auto layout = std::make_shared<MessageLayout>();
    layout->metadata = meta; // takes the reference the caller got
    Status st;
    const unsigned n = meta->getCount(&st);
    st.check();
    layout->columns.reserve(int(n));
    for (unsigned i = 0; i < n; ++i) {
        Column c;
        c.name = QString::fromUtf8(meta->getField(&st, i));
        c.relation = QString::fromUtf8(meta->getRelation(&st, i));
        c.alias = QString::fromUtf8(meta->getAlias(&st, i));
        c.sqlType = meta->getType(&st, i) & ~1u;
        c.subType = meta->getSubType(&st, i);
        c.length = meta->getLength(&st, i);
        c.scale = meta->getScale(&st, i);
        c.charset = meta->getCharSet(&st, i);
        c.nullable = meta->isNullable(&st, i);
        c.offset = meta->getOffset(&st, i);
        c.nullOffset = meta->getNullOffset(&st, i);
        st.check();
        c.kind = kindOf(c.sqlType);
        if (c.isText())
            c.charLength = int(c.length) / bytesPerCharacter(c.charset);
        layout->columns.append(c);
        layout->cells.push_back({c.offset, c.nullOffset, c.length, c.kind, c.charset == 1, c.scale != 0});
    }
    layout->length = meta->getMessageLength(&st);
    st.check();
    return layout;
}

} // namespace
} // namespace detail

// ---- value conversion ------------------------------------------------------

namespace {

QString columnLabel(const Column &c, int index)
{
    if (!c.alias.isEmpty())
        return c.alias;
    if (!c.name.isEmpty())
        return c.name;
    return QStringLiteral("Parameter %1").arg(index + 1);
}

[[noreturn]] Q_NEVER_INLINE Q_DECL_COLD_FUNCTION void conversionError(const Column &c, int index, const QVariant &v, const QString &why)
{
    throw Error(QStringLiteral("Der Wert \"%1\" passt nicht zu %2: %3")
                    .arg(v.toString(), columnLabel(c, index), why),
                Error::Kind::Conversion);
}

double floatToDouble(float f)
{
    // The float's shortest decimal form, so that 1.1 reads as 1.1 and not as
    // 1.100000023841858. Prices and values have few decimals: try those first.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double d = double(f);
    const double magnitude = std::fabs(d);
    if (magnitude >= 1e-3 && magnitude < 1e9) {
        for (double power : kPowers) {
            // Rounded through an integer: below 1e18 that is exact, and much quicker than std::round.
            const double scaled = d * power;
            const double candidate = double(qint64(scaled + (scaled >= 0 ? 0.5 : -0.5))) / power;
            if (float(candidate) == f)
                return candidate;
        }
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc())
        return d;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// floatToDouble() remembered for the last floats seen: a collection's prices come
// back again and again.
double shortestDouble(float f)
{
    struct Entry {
        quint32 bits = 0;
        double value = 0.0;
    };
    thread_local Entry cache[256];
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    Entry &entry = cache[(bits ^ (bits >> 8) ^ (bits >> 16)) & 0xFF];
    if (entry.bits != bits || (bits == 0 && entry.value != 0.0)) {
        entry.bits = bits;
        entry.value = floatToDouble(f);
    }
    return entry.value;
}

// Decodes straight into the variant: one string, no extra reference counting per value.
QVariant textVariant(const char *p, qsizetype n)
{
    // A null QString costs no reference count to copy; the variant owns its copy
    // alone, so the text can be moved into it in place.
    QVariant v{QString()};
    *const_cast<QString *>(static_cast<const QString *>(v.constData())) = cp1252::decode(p, n);
    return v;
}

double scaleFactor(int scale)
{
    return std::pow(10.0, -scale);
}

// `type` is v.typeId(), which the caller has asked already.
qint64 convertToScaledInteger(const Column &c, int index, const QVariant &v, int type)
{
    bool ok = true;
    if (c.scale == 0) {
        switch (type) {
        case QMetaType::Int:
            return *static_cast<const int *>(v.constData());
        case QMetaType::LongLong:
            return *static_cast<const qlonglong *>(v.constData());
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            if (!std::isfinite(d))
                conversionError(c, index, v, QStringLiteral("keine Zahl"));
            return qint64(std::llround(d));
        }
        case QMetaType::Bool:
            return v.toBool() ? 1 : 0;
        default: {
            const qint64 n = v.toLongLong(&ok);
            if (!ok) {
                const double d = v.toString().trimmed().toDouble(&ok);
                if (!ok)
                    conversionError(c, index, v, QStringLiteral("keine ganze Zahl"));
                return qint64(std::llround(d));
            }
            return n;
        }
        }
    }
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        conversionError(c, index, v, QStringLiteral("keine Zahl"));
    return qint64(std::llround(d * scaleFactor(c.scale)));
}

// The common case, a plain int into an integer column, without a call.
inline qint64 toScaledInteger(const Column &c, int index, const QVariant &v, int type)
{
    if (type == QMetaType::Int && c.scale == 0)
        return *static_cast<const int *>(v.constData());
    return convertToScaledInteger(c, index, v, type);
}

Timestamp toTimestamp(const Column &c, int index, const QVariant &v, int type)
{
    switch (type) {
    case QMetaType::QDateTime: {
        const QDateTime &dt = *static_cast<const QDateTime *>(v.constData());
        if (!dt.isValid())
            conversionError(c, index, v, QStringLiteral("kein gültiges Datum"));
        return Timestamp::fromDateTime(dt);
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (!d.isValid())
            conversionError(c, index, v, QStringLiteral("kein gültiges Datum"));
        return Timestamp::fromDate(d);
    }
    default:
        if (type == qMetaTypeId<Timestamp>())
            return v.value<Timestamp>();
        break;
    }
    const QString s = v.toString().trimmed();
    for (const char *format : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy", "d.M.yyyy"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(format));
        if (dt.isValid())
            return Timestamp::fromDateTime(dt);
    }
    const QDateTime iso = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (iso.isValid())
        return Timestamp::fromDateTime(iso);
    const QDate isoDate = QDate::fromString(s, Qt::ISODate);
    if (isoDate.isValid())
        return Timestamp::fromDate(isoDate);
    conversionError(c, index, v, QStringLiteral("kein gültiges Datum"));
}

QByteArray textBytes(const QVariant &v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.typeId() == QMetaType::Double) {
        // Numbers go into text with a point, as the server itself would convert them.
        return QByteArray::number(v.toDouble(), 'g', 15);
    }
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1();
    return cp1252::encode(v.toString());
}

} // namespace

Message::Message(std::shared_ptr<const detail::MessageLayout> layout)
    : m_layout(std::move(layout)), m_buffer(int(m_layout ? m_layout->length : 0), '\0')
{
    clear();
}

int Message::count() const { return m_layout ? m_layout->columns.size() : 0; }

const Column &Message::column(int index) const { return m_layout->columns.at(index); }

Firebird::IMessageMetadata *Message::metadata() const { return m_layout ? m_layout->metadata : nullptr; }

void Message::clear()
{
    if (!m_layout)
        return;
    for (const Column &c : m_layout->columns)
        *reinterpret_cast<short *>(m_buffer.data() + c.nullOffset) = -1;
}

bool Message::isNull(int index) const
{
    const Column &c = column(index);
    return *reinterpret_cast<const short *>(m_buffer.constData() + c.nullOffset) != 0;
}

void Message::setNull(int index)
{
    *reinterpret_cast<short *>(m_buffer.data() + column(index).nullOffset) = -1;
}

Timestamp Message::timestamp(int index) const
{
    const Column &c = column(index);
    if (isNull(index))
        return {};
    const char *p = m_buffer.constData() + c.offset;
    switch (c.kind) {
    case ValueKind::Timestamp: {
        const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(p);
        return Timestamp{ts->timestamp_date, ts->timestamp_time};
    }
    case ValueKind::Date:
        return Timestamp{*reinterpret_cast<const ISC_DATE *>(p), 0};
    default:
        return Timestamp::fromDateTime(value(index, nullptr, nullptr).toDateTime());
    }
}

ISC_QUAD Message::blobId(int index) const
{
    ISC_QUAD id{};
    const Column &c = column(index);
    if (c.kind == ValueKind::Blob && !isNull(index))
        std::memcpy(&id, m_buffer.constData() + c.offset, sizeof id);
    return id;
}

// The common kinds are read here; every other kind, and the errors, in
// otherValue(), so that this stays small and cheap to call once per value.
QVariant Message::value(int index, Attachment *attachment, Transaction *transaction) const
{
    const detail::Slot &slot = m_layout->cells[size_t(index)];
    const char *buffer = m_buffer.constData();
    if (*reinterpret_cast<const short *>(buffer + slot.nullOffset) != 0)
        return {};
    const char *p = buffer + slot.offset;
    switch (slot.kind) {
    case ValueKind::Text:
        if (!slot.octets)
            return textVariant(p, slot.length);
        break;
    case ValueKind::Varying:
        if (!slot.octets)
            return textVariant(p + 2, *reinterpret_cast<const unsigned short *>(p));
        break;
    case ValueKind::Short:
        if (!slot.scaled)
            return QVariant(int(*reinterpret_cast<const short *>(p)));
        break;
    case ValueKind::Long:
        if (!slot.scaled)
            return QVariant(int(*reinterpret_cast<const ISC_LONG *>(p)));
        break;
    case ValueKind::Float:
        return QVariant(shortestDouble(*reinterpret_cast<const float *>(p)));
    case ValueKind::Double:
        return QVariant(*reinterpret_cast<const double *>(p));
    case ValueKind::Timestamp: {
        const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(p);
        return QVariant(Timestamp{ts->timestamp_date, ts->timestamp_time}.toDateTime());
    }
    default:
        break;
    }
    return otherValue(index, attachment, transaction);
}

QVariant Message::otherValue(int index, Attachment *attachment, Transaction *transaction) const
{
    const detail::Slot &slot = m_layout->cells[size_t(index)];
    const char *p = m_buffer.constData() + slot.offset;
    switch (slot.kind) {
    case ValueKind::Text:
        return QByteArray(p, int(slot.length)); // OCTETS
    case ValueKind::Varying:
        return QByteArray(p + 2, *reinterpret_cast<const unsigned short *>(p));
    case ValueKind::Short:
        return *reinterpret_cast<const short *>(p) / scaleFactor(column(index).scale);
    case ValueKind::Long:
        return *reinterpret_cast<const ISC_LONG *>(p) / scaleFactor(column(index).scale);
    case ValueKind::Int64: {
        const ISC_INT64 v = *reinterpret_cast<const ISC_INT64 *>(p);
        return slot.scaled ? QVariant(double(v) / scaleFactor(column(index).scale)) : QVariant(qlonglong(v));
    }
    case ValueKind::Date:
        return Timestamp{*reinterpret_cast<const ISC_DATE *>(p), 0}.toDate();
    case ValueKind::Time:
        return QTime::fromMSecsSinceStartOfDay(int(*reinterpret_cast<const ISC_TIME *>(p) / 10));
    case ValueKind::Boolean:
        return *reinterpret_cast<const FB_BOOLEAN *>(p) != 0;
    case ValueKind::Blob: {
        if (!attachment || !transaction)
            throw Error(QStringLiteral("Ein Blob-Feld kann ohne Transaktion nicht gelesen werden."));
        const QByteArray bytes = readBlob(*attachment, *transaction, blobId(index));
        if (column(index).subType == 1)
            return cp1252::decode(bytes);
        return bytes;
    }
    case ValueKind::Float:
    case ValueKind::Double:
    case ValueKind::Timestamp:
    case ValueKind::Other:
        break;
    }
    throw Error(QStringLiteral("Der Datentyp von %1 wird nicht unterstützt.").arg(columnLabel(column(index), index)));
}

void Message::set(int index, const QVariant &v, Attachment *attachment, Transaction *transaction)
{
    const Column &c = m_layout->columns[index];
    char *buffer = m_buffer.data(); // detaches once, not once per use
    auto *nullFlag = reinterpret_cast<short *>(buffer + c.nullOffset);
    if (v.isNull()) { // true for an invalid variant too
        *nullFlag = -1;
        return;
    }
    char *p = buffer + c.offset;
    const int type = v.typeId();
    switch (c.kind) {
    case ValueKind::Varying: {
        qsizetype n;
        if (type == QMetaType::QString) {
            n = cp1252::encodeInto(*static_cast<const QString *>(v.constData()), p + 2, c.length);
        } else {
            const QByteArray b = textBytes(v);
            n = b.size() <= qsizetype(c.length) ? b.size() : -1;
            if (n >= 0)
                std::memcpy(p + 2, b.constData(), size_t(n));
        }
        if (n < 0)
            conversionError(c, index, v, QStringLiteral("höchstens %1 Zeichen erlaubt").arg(c.charLength));
        *reinterpret_cast<unsigned short *>(p) = static_cast<unsigned short>(n);
        break;
    }
    case ValueKind::Text: {
        qsizetype n;
        if (type == QMetaType::QString) {
            n = cp1252::encodeInto(*static_cast<const QString *>(v.constData()), p, c.length);
        } else {
            const QByteArray b = textBytes(v);
            n = b.size() <= qsizetype(c.length) ? b.size() : -1;
            if (n >= 0)
                std::memcpy(p, b.constData(), size_t(n));
        }
        if (n < 0)
            conversionError(c, index, v, QStringLiteral("höchstens %1 Zeichen erlaubt").arg(c.charLength));
        std::memset(p + n, ' ', c.length - size_t(n));
        break;
    }
    case ValueKind::Short: {
        const qint64 n = toScaledInteger(c, index, v, type);
        if (n < std::numeric_limits<short>::min() || n > std::numeric_limits<short>::max())
            conversionError(c, index, v, QStringLiteral("Zahl außerhalb des Bereichs"));
        *reinterpret_cast<short *>(p) = short(n);
        break;
    }
    case ValueKind::Long: {
        const qint64 n = toScaledInteger(c, index, v, type);
        if (n < std::numeric_limits<ISC_LONG>::min() || n > std::numeric_limits<ISC_LONG>::max())
            conversionError(c, index, v, QStringLiteral("Zahl außerhalb des Bereichs"));
        *reinterpret_cast<ISC_LONG *>(p) = ISC_LONG(n);
        break;
    }
    case ValueKind::Int64:
        *reinterpret_cast<ISC_INT64 *>(p) = toScaledInteger(c, index, v, type);
        break;
    case ValueKind::Float:
    case ValueKind::Double: {
        bool ok = true;
        double d = type == QMetaType::Double ? *static_cast<const double *>(v.constData()) : v.toDouble(&ok);
        if (!ok)
            d = QString(v.toString()).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || !std::isfinite(d))
            conversionError(c, index, v, QStringLiteral("keine Zahl"));
        if (c.kind == ValueKind::Float)
            *reinterpret_cast<float *>(p) = float(d);
        else
            *reinterpret_cast<double *>(p) = d;
        break;
    }
    case ValueKind::Timestamp: {
        const Timestamp ts = toTimestamp(c, index, v, type);
        auto *dst = reinterpret_cast<ISC_TIMESTAMP *>(p);
        dst->timestamp_date = ts.date;
        dst->timestamp_time = ts.time;
        break;
    }
    case ValueKind::Date:
        *reinterpret_cast<ISC_DATE *>(p) = toTimestamp(c, index, v, type).date;
        break;
    case ValueKind::Time: {
        const QTime t = type == QMetaType::QTime ? v.toTime() : v.toDateTime().time();
        *reinterpret_cast<ISC_TIME *>(p) = ISC_TIME(t.msecsSinceStartOfDay()) * 10u;
        break;
    }
    case ValueKind::Boolean:
        *reinterpret_cast<FB_BOOLEAN *>(p) = v.toBool() ? FB_TRUE : FB_FALSE;
        break;
    case ValueKind::Blob: {
        if (!attachment || !transaction)
            throw Error(QStringLiteral("Ein Blob-Feld kann ohne Transaktion nicht geschrieben werden."));
        const QByteArray bytes = type == QMetaType::QByteArray ? v.toByteArray() : cp1252::encode(v.toString());
        const ISC_QUAD id = writeBlob(*attachment, *transaction, bytes);
        std::memcpy(p, &id, sizeof id);
        break;
    }
    case ValueKind::Other:
        throw Error(QStringLiteral("Der Datentyp von %1 wird nicht unterstützt.").arg(columnLabel(c, index)));
    }
    *nullFlag = 0;
}

// ---- named parameters ------------------------------------------------------

namespace {

bool isDml(const QString &sql)
{
    int i = 0;
    // Skip blanks and comments in front of the first word.
    for (;;) {
        while (i < sql.size() && sql.at(i).isSpace())
            ++i;
        if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < sql.size() && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < sql.size() && sql.at(j).isLetter())
        ++j;
    const QString word = sql.mid(i, j - i).toUpper();
    return word == QLatin1String("SELECT") || word == QLatin1String("INSERT") || word == QLatin1String("UPDATE")
        || word == QLatin1String("DELETE") || word == QLatin1String("MERGE") || word == QLatin1String("WITH")
        || word == QLatin1String("EXECUTE");
}

bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

} // namespace

QString translateNamedParams(const QString &sql, QHash<QString, QVector<int>> *positions, QStringList *order)
{
    if (!isDml(sql) || sql.trimmed().startsWith(QLatin1String("EXECUTE BLOCK"), Qt::CaseInsensitive))
        return sql;
    QString out;
    out.reserve(sql.size());
    int questionMarks = 0;
    const int n = sql.size();
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or name; a doubled quote stays inside.
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('?')) {
            ++questionMarks;
            out += c;
            ++i;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && isNamePart(sql.at(j)))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            if (positions) {
                if (!positions->contains(name) && order)
                    order->append(name);
                (*positions)[name].append(questionMarks);
            }
            ++questionMarks;
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// ---- Statement -------------------------------------------------------------

namespace {

Statement::Type typeOf(unsigned t)
{
    switch (t) {
    case isc_info_sql_stmt_select: return Statement::Type::Select;
    case isc_info_sql_stmt_insert: return Statement::Type::Insert;
    case isc_info_sql_stmt_update: return Statement::Type::Update;
    case isc_info_sql_stmt_delete: return Statement::Type::Delete;
    case isc_info_sql_stmt_ddl: return Statement::Type::Ddl;
    case isc_info_sql_stmt_exec_procedure: return Statement::Type::ExecProcedure;
    case isc_info_sql_stmt_select_for_upd: return Statement::Type::SelectForUpdate;
    case isc_info_sql_stmt_set_generator: return Statement::Type::SetGenerator;
    default: return Statement::Type::Other;
    }
}

} // namespace

Statement::Statement(Attachment &attachment, Transaction &transaction, const QString &sql)
    : m_attachment(&attachment), m_transaction(&transaction), m_sql(sql)
{
    if (!attachment.isAttached())
        throw Error(QStringLiteral("Keine Verbindung zur Datenbank."), Error::Kind::ConnectionLost);
    const QString translated = translateNamedParams(sql, &m_paramPositions, &m_paramOrder);
    // Statement text goes to the server in the connection's character set.
    const QByteArray text = cp1252::encode(translated);
    Status st;
    m_handle = attachment.handle()->prepare(&st, transaction.handle(), unsigned(text.size()), text.constData(),
                                            unsigned(attachment.dialect()),
                                            Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    try {
        m_type = typeOf(m_handle->getType(&st));
        st.check();
        Firebird::IMessageMetadata *in = m_handle->getInputMetadata(&st);
        st.check();
        m_params = Message(detail::describe(in));
        Firebird::IMessageMetadata *out = m_handle->getOutputMetadata(&st);
        st.check();
        m_outputLayout = detail::describe(out);
    } catch (...) {
        // No destructor runs for a constructor that throws: free the prepared handle here.
        release();
        throw;
    }
}

Statement::~Statement() { release(); }

Statement::Statement(Statement &&other) noexcept
    : m_attachment(other.m_attachment), m_transaction(other.m_transaction),
      m_handle(std::exchange(other.m_handle, nullptr)), m_sql(std::move(other.m_sql)), m_type(other.m_type),
      m_params(std::move(other.m_params)), m_outputLayout(std::move(other.m_outputLayout)),
      m_returned(std::move(other.m_returned)), m_paramPositions(std::move(other.m_paramPositions)),
      m_paramOrder(std::move(other.m_paramOrder))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        release();
        m_attachment = other.m_attachment;
        m_transaction = other.m_transaction;
        m_handle = std::exchange(other.m_handle, nullptr);
        m_sql = std::move(other.m_sql);
        m_type = other.m_type;
        m_params = std::move(other.m_params);
        m_outputLayout = std::move(other.m_outputLayout);
        m_returned = std::move(other.m_returned);
        m_paramPositions = std::move(other.m_paramPositions);
        m_paramOrder = std::move(other.m_paramOrder);
    }
    return *this;
}

void Statement::release() noexcept
{
    if (!m_handle)
        return;
    Status st;
    m_handle->free(&st);
    if (st.failed())
        m_handle->release();
    m_handle = nullptr;
}

QStringList Statement::paramNames() const { return m_paramOrder; }

bool Statement::hasParam(const QString &name) const { return m_paramPositions.contains(name.toUpper()); }

int Statement::columnCount() const { return m_outputLayout ? m_outputLayout->columns.size() : 0; }

const Column &Statement::column(int index) const { return m_outputLayout->columns.at(index); }

QVector<Column> Statement::columns() const { return m_outputLayout ? m_outputLayout->columns : QVector<Column>(); }

namespace {

// Out of line, so that binding a parameter, which happens once per value, stays cheap.
[[noreturn]] Q_NEVER_INLINE Q_DECL_COLD_FUNCTION void noSuchParam(int index)
{
    throw Error(QStringLiteral("Parameter %1 gibt es in dieser Anweisung nicht.").arg(index + 1));
}

} // namespace

void Statement::setParam(int index, const QVariant &value)
{
    if (index < 0 || index >= m_params.count())
        noSuchParam(index);
    m_params.set(index, value, m_attachment, m_transaction);
}

void Statement::setParam(const QString &name, const QVariant &value)
{
    const auto it = m_paramPositions.constFind(name.toUpper());
    if (it == m_paramPositions.constEnd())
        throw Error(QStringLiteral("Parameter \"%1\" gibt es in dieser Anweisung nicht.").arg(name));
    for (int index : *it)
        m_params.set(index, value, m_attachment, m_transaction);
}

void Statement::execute()
{
    if (m_type == Type::Select || m_type == Type::SelectForUpdate) {
        ResultSet rs = openCursor();
        rs.close();
        return;
    }
    Status &st = detail::threadStatus();
    const bool hasOutput = m_outputLayout && !m_outputLayout->columns.isEmpty();
    if (hasOutput && !m_returned.layout())
        m_returned = Message(m_outputLayout);
    m_handle->execute(&st, m_transaction->handle(), m_params.metadata(), m_params.data(),
                      hasOutput ? m_outputLayout->metadata : nullptr, hasOutput ? m_returned.data() : nullptr);
    st.check();
}

ResultSet Statement::openCursor()
{
    Status st;
    Firebird::IResultSet *cursor = m_handle->openCursor(&st, m_transaction->handle(), m_params.metadata(),
                                                        m_params.data(), m_outputLayout->metadata, 0);
    st.check();
    return ResultSet(cursor, Message(m_outputLayout), m_attachment, m_transaction);
}

QVariant Statement::returnedValue(int index) const
{
    if (!m_returned.layout() || index < 0 || index >= m_returned.count())
        return {};
    return m_returned.value(index, m_attachment, m_transaction);
}

qint64 Statement::affectedRows() const
{
    Status st;
    const ISC_UINT64 n = m_handle->getAffectedRecords(&st);
    st.check();
    return qint64(n);
}

// ---- ResultSet -------------------------------------------------------------

ResultSet::ResultSet(Firebird::IResultSet *cursor, Message row, Attachment *attachment, Transaction *transaction)
    : m_cursor(cursor), m_row(std::move(row)), m_attachment(attachment), m_transaction(transaction)
{
}

ResultSet::~ResultSet() { release(); }

ResultSet::ResultSet(ResultSet &&other) noexcept
    : m_cursor(std::exchange(other.m_cursor, nullptr)), m_row(std::move(other.m_row)),
      m_attachment(other.m_attachment), m_transaction(other.m_transaction)
{
}

ResultSet &ResultSet::operator=(ResultSet &&other) noexcept
{
    if (this != &other) {
        release();
        m_cursor = std::exchange(other.m_cursor, nullptr);
        m_row = std::move(other.m_row);
        m_attachment = other.m_attachment;
        m_transaction = other.m_transaction;
    }
    return *this;
}

void ResultSet::release() noexcept
{
    if (!m_cursor)
        return;
    Status st;
    m_cursor->close(&st);
    if (st.failed())
        m_cursor->release();
    m_cursor = nullptr;
}

bool ResultSet::next()
{
    if (!m_cursor)
        return false;
    Status &st = detail::threadStatus();
    const int rc = m_cursor->fetchNext(&st, m_row.data());
    if (rc == Firebird::IStatus::RESULT_OK)
        return true;
    if (st.failed()) {
        Status cleanup;
        m_cursor->close(&cleanup);
        if (cleanup.failed())
            m_cursor->release();
        m_cursor = nullptr;
        st.raise();
    }
    release();
    return false;
}

void ResultSet::close() { release(); }

int ResultSet::indexOf(const QString &name) const
{
    for (int i = 0; i < m_row.count(); ++i) {
        const Column &c = m_row.column(i);
        if (c.alias.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    for (int i = 0; i < m_row.count(); ++i)
        if (m_row.column(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ResultSet::value(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw Error(QStringLiteral("Feld \"%1\" nicht gefunden.").arg(name));
    return value(i);
}

} // namespace fb
