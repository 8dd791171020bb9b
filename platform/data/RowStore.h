#pragma once

#include "platform/data/Record.h"

#include <deque>
#include <functional>
#include <vector>

namespace data {

// A row a dataset holds, with the id that names it while it is held.
struct StoredRow {
    Record record;
    quint64 id = 0;
};

// The rows a dataset holds: neighbouring rows of its order, and which of them
// are visible under the client-side conditions. Positions are those of the
// visible rows; while nothing is filtered every row is visible and rows may
// also be added in front.
class RowStore {
public:
    int size() const { return m_filtering ? int(m_view.size()) : int(m_rows.size()); }
    bool isEmpty() const { return size() == 0; }
    const StoredRow& at(int index) const { return m_rows[storedIndex(index)]; }
    const Record& record(int index) const { return at(index).record; }
    quint64 idAt(int index) const { return at(index).id; }
    // Position of the visible row with this id, -1 when it is not held or hidden.
    int indexOfId(quint64 id) const;

    // Every row held, hidden ones too, in their order.
    std::deque<StoredRow>& rows() { return m_rows; }
    const std::deque<StoredRow>& rows() const { return m_rows; }
    // Position among all rows held of the row with this id, -1 when it is not held.
    int storedIndexOfId(quint64 id) const;

    // The id the next row gets.
    quint64 nextId() const { return m_nextId; }

    // Adds a row at the end; returns its id.
    quint64 append(Record record, bool visible);
    // Adds rows in front, in their order (only while nothing is filtered).
    void prepend(std::vector<Record> rows);
    // Puts a visible row at a visible position (at size(): after the last); returns its id.
    quint64 insert(int index, Record record);
    void replace(int index, Record record) { m_rows[storedIndex(index)].record = std::move(record); }
    void replaceStored(int storedIndex, Record record) { m_rows[size_t(storedIndex)].record = std::move(record); }
    // Drops a visible row.
    void remove(int index);
    // Drops a row by its position among all rows.
    void removeStored(int storedIndex);
    void clear();

    bool isFiltering() const { return m_filtering; }
    // Decides anew which rows are visible; without filtering all are.
    void setFilter(bool filtering, const std::function<bool(const Record&)>& accept);

private:
    size_t storedIndex(int index) const { return m_filtering ? size_t(m_view[size_t(index)]) : size_t(index); }

    std::deque<StoredRow> m_rows;
    std::vector<int> m_view; // while filtering: the stored positions of the visible rows
    bool m_filtering = false;
    quint64 m_nextId = 1;
};

} // namespace data
