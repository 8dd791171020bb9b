#include "platform/data/RowFilter.h"

#include "platform/data/DataSet.h"

namespace data {

void RowFilter::compile()
{
    m_expression = FilterExpression::parse(m_text, m_dataSet, m_caseInsensitive);
}

bool RowFilter::accepts(const Record& row) const
{
    return acceptsMaster(row) && acceptsRange(row) && acceptsEvent(row);
}

bool RowFilter::acceptsMaster(const Record& row) const
{
    if (!m_masterValues)
        return true;
    const QStringList& detail = m_dataSet.detailFieldList().isEmpty() ? m_dataSet.indexFields() : m_dataSet.detailFieldList();
    const QVariantList& values = *m_masterValues;
    for (int k = 0; k < values.size() && k < detail.size(); ++k) {
        const Field* f = m_dataSet.findField(detail[k]);
        if (!f)
            return false;
        const QVariant v = row.value(f->index());
        if (!values[k].isValid() || !v.isValid())
            return false;
        if (compareValues(v, f->convert(values[k]), f->dataType()) != 0)
            return false;
    }
    return true;
}

bool RowFilter::acceptsRange(const Record& row) const
{
    if (!m_range)
        return true;
    const QStringList index = m_dataSet.indexFields();
    auto compareKey = [&](const QVariantList& key) {
        for (int k = 0; k < key.size() && k < index.size(); ++k) {
            const Field* f = m_dataSet.findField(index[k]);
            if (!f)
                return 0;
            const int c = compareValues(row.value(f->index()), key[k].isValid() ? f->convert(key[k]) : QVariant(), f->dataType());
            if (c != 0)
                return c;
        }
        return 0;
    };
    return compareKey(m_range->start) >= 0 && compareKey(m_range->end) <= 0;
}

bool RowFilter::acceptsEvent(const Record& row) const
{
    if (!m_filtered)
        return true;
    if (m_expression && !m_expression->matches(row))
        return false;
    if (!m_dataSet.onFilterRecord)
        return true;
    // The event reads the row through the fields.
    bool accept = true;
    const Record* previous = m_dataSet.m_readingRow;
    m_dataSet.m_readingRow = &row;
    try {
        m_dataSet.onFilterRecord(m_dataSet, accept);
    } catch (...) {
        m_dataSet.m_readingRow = previous;
        throw;
    }
    m_dataSet.m_readingRow = previous;
    return accept;
}

} // namespace data
