#include "platform/data/RowStore.h"

#include <algorithm>

namespace data {

int RowStore::indexOfId(quint64 id) const
{
    const int stored = storedIndexOfId(id);
    if (stored < 0 || !m_filtering)
        return stored;
    const auto it = std::lower_bound(m_view.begin(), m_view.end(), stored);
    return it != m_view.end() && *it == stored ? int(it - m_view.begin()) : -1;
}

int RowStore::storedIndexOfId(quint64 id) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return int(i);
    return -1;
}

quint64 RowStore::append(Record record, bool visible)
{
    const quint64 id = m_nextId++;
    m_rows.push_back({std::move(record), id});
    if (m_filtering && visible)
        m_view.push_back(int(m_rows.size()) - 1);
    return id;
}

void RowStore::prepend(std::vector<Record> rows)
{
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_rows.push_front({std::move(*it), m_nextId++});
}

quint64 RowStore::insert(int index, Record record)
{
    const quint64 id = m_nextId++;
    if (!m_filtering) {
        m_rows.insert(m_rows.begin() + index, {std::move(record), id});
        return id;
    }
    // In front of the visible row at that place, or after the last visible one.
    const int stored = index < int(m_view.size()) ? m_view[size_t(index)]
                                                  : (m_view.empty() ? int(m_rows.size()) : m_view.back() + 1);
    m_rows.insert(m_rows.begin() + stored, {std::move(record), id});
    for (int& v : m_view)
        if (v >= stored)
            ++v;
    m_view.insert(m_view.begin() + index, stored);
    return id;
}

void RowStore::remove(int index)
{
    removeStored(int(storedIndex(index)));
}

void RowStore::removeStored(int stored)
{
    m_rows.erase(m_rows.begin() + stored);
    if (!m_filtering)
        return;
    m_view.erase(std::remove(m_view.begin(), m_view.end(), stored), m_view.end());
    for (int& v : m_view)
        if (v > stored)
            --v;
}

void RowStore::clear()
{
    m_rows.clear();
    m_view.clear();
}

void RowStore::setFilter(bool filtering, const std::function<bool(const Record&)>& accept)
{
    m_filtering = filtering;
    m_view.clear();
    if (!filtering)
        return;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (accept(m_rows[i].record))
            m_view.push_back(int(i));
}

} // namespace data
