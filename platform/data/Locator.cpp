#include "platform/data/Locator.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/GermanFormat.h"

namespace data {

namespace {

QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return n == s.size() ? s : s.left(n);
}

bool isTextual(const Field& field)
{
    return field.isText() || field.dataType() == FieldType::Memo;
}

} // namespace

int compareValues(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive)
{
    const bool an = !a.isValid();
    const bool bn = !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Float: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::DateTime: {
        const QDateTime x = german::naive(a.toDateTime());
        const QDateTime y = german::naive(b.toDateTime());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Blob: {
        const QByteArray x = a.toByteArray();
        const QByteArray y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        const int c = QString::compare(rightTrimmed(a.toString()), rightTrimmed(b.toString()),
                                       caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

LocateKey::LocateKey(QList<Field*> fields, const QVariantList& values, LocateOptions options)
    : m_fields(std::move(fields)), m_options(options)
{
    if (values.size() != m_fields.size())
        throw DatabaseError(QStringLiteral("Die Anzahl der Suchwerte (%1) passt nicht zur Anzahl der Felder (%2)")
                                .arg(values.size())
                                .arg(m_fields.size()));
    for (int k = 0; k < m_fields.size(); ++k) {
        const QVariant& v = values[k];
        if (!v.isValid() || v.isNull())
            m_values.append(QVariant());
        else if (isTextual(*m_fields[k]))
            m_values.append(v.typeId() == QMetaType::QString ? v.toString() : StringField(QString(), 0).convert(v).toString());
        else
            m_values.append(m_fields[k]->convert(v));
    }
}

bool LocateKey::matches(const Record& row) const
{
    const Qt::CaseSensitivity cs = m_options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int k = 0; k < m_fields.size(); ++k) {
        const Field* f = m_fields[k];
        const QVariant& key = m_values[k];
        const QVariant v = row.isPending(f->index()) ? QVariant() : row.value(f->index());
        if (!key.isValid()) {
            if (v.isValid())
                return false;
            continue;
        }
        if (!v.isValid())
            return false;
        if (isTextual(*f)) {
            const QString s = v.toString();
            const QString wanted = key.toString();
            if (m_options.partialKey) {
                if (!s.startsWith(wanted, cs))
                    return false;
            } else if (QString::compare(rightTrimmed(s), rightTrimmed(wanted), cs) != 0) {
                return false;
            }
        } else if (compareValues(v, key, f->dataType()) != 0) {
            return false;
        }
    }
    return true;
}

bool LocateKey::coversAll(const QStringList& keyFields) const
{
    if (keyFields.isEmpty() || !isExact())
        return false;
    for (const QString& name : keyFields) {
        bool found = false;
        for (const Field* f : m_fields)
            found = found || f->fieldName().compare(name, Qt::CaseInsensitive) == 0;
        if (!found)
            return false;
    }
    return true;
}

} // namespace data
