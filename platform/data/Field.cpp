#include "platform/data/Field.h"

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/GermanFormat.h"
#include "platform/fb/Cp1252.h"

#include <cmath>
#include <limits>

namespace data {

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::FixedChar: return QStringLiteral("FixedChar");
    case FieldType::SmallInt: return QStringLiteral("SmallInt");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Blob: return QStringLiteral("Blob");
    case FieldType::Memo: return QStringLiteral("Memo");
    }
    return QString();
}

// ---------------------------------------------------------------- Field

Field::Field(const QString& fieldName, FieldType type, int size)
    : m_fieldName(fieldName.toUpper()), m_type(type), m_size(size)
{
}

Field::~Field() = default;

std::unique_ptr<Field> Field::create(const QString& fieldName, FieldType type, int size)
{
    switch (type) {
    case FieldType::String:
        return std::make_unique<StringField>(fieldName, size, false);
    case FieldType::FixedChar:
        return std::make_unique<StringField>(fieldName, size, true);
    case FieldType::SmallInt:
    case FieldType::Integer:
        return std::make_unique<IntegerField>(fieldName, type);
    case FieldType::Float:
        return std::make_unique<FloatField>(fieldName);
    case FieldType::DateTime:
        return std::make_unique<DateTimeField>(fieldName);
    case FieldType::Blob:
    case FieldType::Memo:
        return std::make_unique<BlobField>(fieldName, type);
    }
    return nullptr;
}

bool Field::isNumeric() const
{
    return m_type == FieldType::SmallInt || m_type == FieldType::Integer || m_type == FieldType::Float;
}

int Field::displayWidth() const
{
    if (m_displayWidth >= 0)
        return m_displayWidth;
    switch (m_type) {
    case FieldType::String:
    case FieldType::FixedChar: return m_size;
    case FieldType::SmallInt: return 6;
    case FieldType::Integer: return 11;
    case FieldType::Float: return 10;
    case FieldType::DateTime: return 18;
    case FieldType::Blob:
    case FieldType::Memo: return 10;
    }
    return 10;
}

Alignment Field::alignment() const
{
    if (m_alignmentSet)
        return m_alignment;
    return isNumeric() ? Alignment::Right : Alignment::Left;
}

void Field::checkRange() const
{
    if (!hasRange() || !isNumeric() || isNull())
        return;
    const double v = asFloat();
    if (v < m_minValue || v > m_maxValue)
        raiseRangeError(v, m_minValue, m_maxValue);
}

void Field::raiseRangeError(double value, double minValue, double maxValue) const
{
    throw DatabaseError(QStringLiteral("%1 ist kein gültiger Wert für das Feld '%2'. Der zulässige Bereich ist %3 bis %4")
                            .arg(german::formatGeneral(value), displayName(), german::formatGeneral(minValue),
                                 german::formatGeneral(maxValue)));
}

void Field::setDisplayLabel(const QString& label)
{
    if (label == m_displayLabel)
        return;
    m_displayLabel = label;
    layoutChanged();
}

void Field::setDisplayWidth(int width)
{
    if (width == m_displayWidth)
        return;
    m_displayWidth = width;
    layoutChanged();
}

void Field::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    layoutChanged();
}

void Field::layoutChanged()
{
    if (m_dataSet)
        m_dataSet->fieldLayoutChanged();
}

QVariant Field::value() const
{
    if (m_validating)
        return *m_validating;
    if (!m_dataSet)
        return m_ownValue;
    return m_dataSet->readFieldValue(*this);
}

QVariant Field::oldValue() const
{
    if (!m_dataSet)
        return m_ownValue;
    return m_dataSet->oldFieldValue(*this);
}

QString Field::asString() const
{
    const QVariant v = value();
    if (!v.isValid())
        return QString();
    return getText(false);
}

int Field::asInteger() const
{
    const QVariant v = value();
    if (!v.isValid())
        return 0;
    switch (m_type) {
    case FieldType::Float: return int(std::lround(v.toDouble()));
    case FieldType::SmallInt:
    case FieldType::Integer: return v.toInt();
    default: {
        bool ok = false;
        const int i = asString().trimmed().toInt(&ok);
        if (!ok)
            raiseConversionError(asString(), "Integer");
        return i;
    }
    }
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (!v.isValid())
        return 0.0;
    switch (m_type) {
    case FieldType::Float:
    case FieldType::SmallInt:
    case FieldType::Integer: return v.toDouble();
    case FieldType::DateTime: return double(v.toDateTime().toMSecsSinceEpoch()) / 86400000.0;
    default: {
        double d = 0.0;
        if (!german::parseNumber(asString(), d))
            raiseConversionError(asString(), "Float");
        return d;
    }
    }
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (!v.isValid())
        return QDateTime();
    if (m_type == FieldType::DateTime)
        return german::naive(v.toDateTime());
    QDateTime dt;
    if (!german::parseDateTime(asString(), dt))
        raiseConversionError(asString(), "DateTime");
    return dt;
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (!v.isValid())
        return QByteArray();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return fb::cp1252::encode(asString());
}

void Field::setAsString(const QString& value)
{
    storeValue(convert(value));
}

void Field::setAsInteger(int value)
{
    storeValue(convert(value));
}

void Field::setAsFloat(double value)
{
    storeValue(convert(value));
}

void Field::setAsDateTime(const QDateTime& value)
{
    storeValue(convert(value.isValid() ? QVariant(value) : QVariant()));
}

void Field::setAsBytes(const QByteArray& value)
{
    storeValue(convert(value.isNull() ? QVariant() : QVariant(value)));
}

void Field::setAsVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        storeValue(QVariant());
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString: setAsString(value.toString()); return;
    case QMetaType::Double:
    case QMetaType::Float: setAsFloat(value.toDouble()); return;
    case QMetaType::Int:
    case QMetaType::Short: setAsInteger(value.toInt()); return;
    case QMetaType::QDateTime: setAsDateTime(value.toDateTime()); return;
    case QMetaType::QDate: setAsDateTime(german::naive(value.toDate())); return;
    default: storeValue(convert(value)); return;
    }
}

void Field::setText(const QString& text)
{
    setAsString(text);
}

QString Field::getText(bool) const
{
    const QVariant v = value();
    return v.isValid() ? v.toString() : QString();
}

void Field::focusControl()
{
    if (m_dataSet)
        m_dataSet->dataEvent(DataEvent::FocusControl, this);
}

QVariant Field::convert(const QVariant& value) const
{
    return value;
}

void Field::storeValue(const QVariant& value)
{
    if (m_dataSet) {
        m_dataSet->writeFieldValue(*this, value);
        return;
    }
    if (onValidate) {
        m_validating = &value;
        try {
            onValidate(*this);
        } catch (...) {
            m_validating = nullptr;
            throw;
        }
        m_validating = nullptr;
    }
    m_ownValue = value;
    if (onChange)
        onChange(*this);
}

void Field::raiseConversionError(const QString& text, const char* what) const
{
    const QString kind = QString::fromLatin1(what);
    QString message;
    if (kind == QLatin1String("Integer"))
        message = QStringLiteral("'%1' ist kein gültiger Integerwert für das Feld '%2'");
    else if (kind == QLatin1String("Float"))
        message = QStringLiteral("'%1' ist kein gültiger Gleitkommawert für das Feld '%2'");
    else if (kind == QLatin1String("DateTime"))
        message = QStringLiteral("'%1' ist kein gültiges Datum und Uhrzeit für das Feld '%2'");
    else
        message = QStringLiteral("'%1' ist kein gültiger Wert für das Feld '%2'");
    throw DatabaseError(message.arg(text, displayName()));
}

// ---------------------------------------------------------------- StringField

StringField::StringField(const QString& fieldName, int size, bool fixed)
    : Field(fieldName, fixed ? FieldType::FixedChar : FieldType::String, size)
{
}

void StringField::setAsString(const QString& value)
{
    storeValue(convert(value));
}

QVariant StringField::convert(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    QString s;
    switch (value.typeId()) {
    case QMetaType::Double: s = german::formatGeneral(value.toDouble()); break;
    case QMetaType::QDateTime: s = german::formatDateTime(german::naive(value.toDateTime())); break;
    case QMetaType::QDate: s = german::formatDate(value.toDate()); break;
    default: s = value.toString(); break;
    }
    if (s.isEmpty())
        return QVariant();
    if (size() > 0 && s.size() > size())
        s.truncate(size());
    return s;
}

// ---------------------------------------------------------------- IntegerField

IntegerField::IntegerField(const QString& fieldName, FieldType type) : Field(fieldName, type)
{
}

QVariant IntegerField::convert(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    const qint64 lo = dataType() == FieldType::SmallInt ? std::numeric_limits<qint16>::min()
                                                        : std::numeric_limits<qint32>::min();
    const qint64 hi = dataType() == FieldType::SmallInt ? std::numeric_limits<qint16>::max()
                                                        : std::numeric_limits<qint32>::max();
    qint64 i = 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d) || d < double(lo) || d > double(hi))
            raiseRangeError(d, double(lo), double(hi));
        i = qint64(std::llround(d));
        break;
    }
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return QVariant();
        bool ok = false;
        i = text.toLongLong(&ok);
        if (!ok)
            raiseConversionError(value.toString(), "Integer");
        break;
    }
    case QMetaType::Bool: i = value.toBool() ? 1 : 0; break;
    default: {
        bool ok = false;
        i = value.toLongLong(&ok);
        if (!ok)
            raiseConversionError(value.toString(), "Integer");
        break;
    }
    }
    if (i < lo || i > hi)
        raiseRangeError(double(i), double(lo), double(hi));
    return QVariant(int(i));
}

QString IntegerField::getText(bool) const
{
    const QVariant v = value();
    return v.isValid() ? QString::number(v.toLongLong()) : QString();
}

void IntegerField::setText(const QString& text)
{
    setAsString(text);
}

// ---------------------------------------------------------------- FloatField

FloatField::FloatField(const QString& fieldName) : Field(fieldName, FieldType::Float)
{
}

QVariant FloatField::convert(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString().trimmed();
        if (text.isEmpty())
            return QVariant();
        if (m_currency && text.endsWith(german::currencySymbol()))
            text = text.chopped(german::currencySymbol().size()).trimmed();
        double d = 0.0;
        if (!german::parseNumber(text, d))
            raiseConversionError(value.toString(), "Float");
        return QVariant(d);
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        raiseConversionError(value.toString(), "Float");
    return QVariant(d);
}

QString FloatField::asString() const
{
    const QVariant v = value();
    return v.isValid() ? german::formatGeneral(v.toDouble(), m_precision) : QString();
}

QString FloatField::getText(bool displayText) const
{
    const QVariant v = value();
    if (!v.isValid())
        return QString();
    const double d = v.toDouble();
    if (m_currency)
        return displayText ? german::formatCurrency(d, 2) : german::formatFixed(d, 2);
    return german::formatGeneral(d, m_precision);
}

void FloatField::setText(const QString& text)
{
    setAsString(text);
}

void FloatField::setAsString(const QString& value)
{
    const QVariant v = convert(value);
    if (v.isValid())
        setAsFloat(v.toDouble());
    else
        storeValue(QVariant());
}

void FloatField::setAsInteger(int value)
{
    setAsFloat(double(value));
}

void FloatField::setAsFloat(double value)
{
    storeValue(QVariant(value));
}

void FloatField::setAsVariant(const QVariant& value)
{
    const QVariant v = convert(value);
    if (v.isValid())
        setAsFloat(v.toDouble());
    else
        storeValue(QVariant());
}

// ---------------------------------------------------------------- DateTimeField

DateTimeField::DateTimeField(const QString& fieldName) : Field(fieldName, FieldType::DateTime)
{
}

QVariant DateTimeField::convert(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? QVariant(german::naive(dt)) : QVariant();
    }
    case QMetaType::QDate: return QVariant(german::naive(value.toDate()));
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return QVariant();
        QDateTime dt;
        if (!german::parseDateTime(text, dt))
            raiseConversionError(value.toString(), "DateTime");
        return QVariant(dt);
    }
    default: raiseConversionError(value.toString(), "DateTime");
    }
}

QString DateTimeField::getText(bool) const
{
    const QVariant v = value();
    return v.isValid() ? german::formatDateTime(german::naive(v.toDateTime())) : QString();
}

// ---------------------------------------------------------------- BlobField

BlobField::BlobField(const QString& fieldName, FieldType type) : Field(fieldName, type)
{
}

QVariant BlobField::convert(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    if (dataType() == FieldType::Memo) {
        const QString s = value.typeId() == QMetaType::QByteArray ? fb::cp1252::decode(value.toByteArray())
                                                                  : value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    const QByteArray b = value.typeId() == QMetaType::QString ? fb::cp1252::encode(value.toString()) : value.toByteArray();
    return b.isEmpty() ? QVariant() : QVariant(b);
}

QString BlobField::getText(bool displayText) const
{
    if (displayText) {
        const bool empty = isNull();
        if (dataType() == FieldType::Memo)
            return empty ? QStringLiteral("(memo)") : QStringLiteral("(MEMO)");
        return empty ? QStringLiteral("(blob)") : QStringLiteral("(BLOB)");
    }
    return asString();
}

QString BlobField::asString() const
{
    const QVariant v = value();
    if (!v.isValid())
        return QString();
    if (v.typeId() == QMetaType::QByteArray)
        return fb::cp1252::decode(v.toByteArray());
    return v.toString();
}

} // namespace data
