#include "platform/data/MemDataSet.h"

#include <algorithm>

namespace data {

MemDataSet::MemDataSet(QObject* parent) : DataSet(parent)
{
}

void MemDataSet::setRows(const QList<QVariantList>& rows)
{
    std::vector<Record> fresh;
    for (const QVariantList& values : rows)
        fresh.push_back(encode(values));
    if (!isActive()) {
        m_data = std::move(fresh);
        return;
    }
    m_replacement = std::move(fresh);
    m_replace = true;
    refresh();
}

Record MemDataSet::encode(const QVariantList& values) const
{
    std::vector<QVariant> row(static_cast<size_t>(fieldCount()));
    for (int i = 0; i < fieldCount() && i < values.size(); ++i)
        row[size_t(i)] = fieldAt(i).convert(values[i]);
    return Record(row);
}

void MemDataSet::appendValues(const QVariantList& values)
{
    Record record = encode(values);
    if (isActive() && isFetchComplete())
        appendRow(std::move(record));
    else
        m_data.push_back(std::move(record));
}

QList<QVariantList> MemDataSet::rows() const
{
    QList<QVariantList> out;
    auto add = [&](const Record& r) {
        QVariantList row;
        for (const QVariant& v : r.values())
            row.append(v);
        out.append(row);
    };
    if (isActive())
        for (const auto& stored : storedRows())
            add(stored.record);
    // Rows not handed to the dataset yet follow those it holds.
    for (size_t i = isActive() ? m_next : 0; i < m_data.size(); ++i)
        add(m_data[i]);
    return out;
}

void MemDataSet::setKeyFields(const QString& fields, bool unique)
{
    m_keyFields = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : m_keyFields)
        f = f.trimmed().toUpper();
    m_unique = unique;
}

void MemDataSet::setIndexFieldNames(const QString& fields)
{
    QStringList list = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& f : list)
        f = f.trimmed().toUpper();
    setIndexFields(list);
    m_descending = false;
}

bool MemDataSet::sortBy(const QString& fields, bool descending)
{
    if (isActive())
        checkBrowseMode();
    setIndexFieldNames(fields);
    m_descending = descending;
    if (isActive())
        refresh();
    return true;
}

void MemDataSet::openCursor()
{
    if (fieldCount() == 0)
        throw DatabaseError(QStringLiteral("Keine Felder definiert"));
    for (const QString& name : indexFields())
        fieldByName(name);
    sortData();
    m_next = 0;
}

void MemDataSet::closeCursor()
{
    takeRows();
}

void MemDataSet::refreshCursor()
{
    if (m_replace) {
        m_data = std::move(m_replacement);
        m_replacement.clear();
        m_replace = false;
    } else {
        takeRows();
    }
    sortData();
    m_next = 0;
}

bool MemDataSet::fetchRows(int count)
{
    size_t end = std::min(m_data.size(), m_next + size_t(std::max(count, 1)));
    for (; m_next < end; ++m_next)
        appendRow(m_data[m_next]);
    if (m_next >= m_data.size()) {
        m_data.clear();
        m_next = 0;
        return false;
    }
    return true;
}

void MemDataSet::takeRows()
{
    // The rows not handed out yet follow those the dataset holds.
    std::vector<Record> rest(m_data.begin() + std::ptrdiff_t(std::min(m_next, m_data.size())), m_data.end());
    m_data.clear();
    for (const auto& stored : storedRows())
        m_data.push_back(stored.record);
    for (Record& r : rest)
        m_data.push_back(std::move(r));
    m_next = 0;
}

void MemDataSet::sortData()
{
    const QStringList index = indexFields();
    if (index.isEmpty())
        return;
    QList<Field*> fields;
    for (const QString& name : index)
        fields.append(&fieldByName(name));
    std::stable_sort(m_data.begin(), m_data.end(), [&](const Record& a, const Record& b) {
        const int c = compareRecords(a, b, fields);
        return m_descending ? c > 0 : c < 0;
    });
}

void MemDataSet::checkUnique(const EditBuffer& buffer, const Record* self)
{
    if (!m_unique || m_keyFields.isEmpty())
        return;
    QList<Field*> fields;
    for (const QString& name : m_keyFields)
        fields.append(&fieldByName(name));
    auto matches = [&](const Record& r) {
        for (const Field* f : fields)
            if (compareValues(r.value(f->index()), buffer.values[size_t(f->index())], f->dataType()) != 0)
                return false;
        return true;
    };
    fetchAll();
    for (const auto& stored : storedRows())
        if (&stored.record != self && matches(stored.record))
            throw DatabaseError(QStringLiteral("Schlüsselverletzung."), DatabaseError::KeyViolation);
}

void MemDataSet::writeInsert(EditBuffer& buffer)
{
    checkUnique(buffer, nullptr);
}

void MemDataSet::writeUpdate(const Record& old, EditBuffer& buffer)
{
    checkUnique(buffer, &old);
}

} // namespace data
