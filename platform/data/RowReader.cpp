#include "platform/data/RowReader.h"

#include "platform/data/DataSet.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace data {

bool RowReader::readsByKey() const
{
    return !m_dataSet.m_filter.restricts() && !m_dataSet.orderKeyFields().isEmpty();
}

QVariantList RowReader::orderKeyOf(const Record& row) const
{
    QVariantList key;
    for (const Field* f : m_dataSet.orderKeyFields())
        key.append(row.value(f->index()));
    return key;
}

int RowReader::compareKeys(const QVariantList& a, const QVariantList& b) const
{
    return m_dataSet.compareOrderKeys(a, b);
}

QByteArray RowReader::identityOf(const Record& row) const
{
    QList<int> columns;
    for (const QString& name : m_dataSet.recordKeyFields()) {
        const Field* f = m_dataSet.findField(name);
        if (!f) {
            columns.clear();
            break;
        }
        columns.append(f->index());
    }
    if (columns.isEmpty())
        for (int f = 0; f < m_dataSet.fieldCount(); ++f)
            if (!row.isPending(f))
                columns.append(f);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int c : columns)
        stream << row.value(c);
    return bytes;
}

// ---------------------------------------------------------------- the rows held

void RowReader::clear()
{
    m_rows.clear();
    m_heldFrom.clear();
    m_rowsBefore = 0;
    m_cursorFollows = false;
    m_reopenHeld.clear();
    m_ownRows.clear();
}

void RowReader::cursorOpened()
{
    m_atEnd = false;
    m_cursorFollows = true;
}

void RowReader::startFromFirst()
{
    // The personality takes back what it handed out first (rows in memory), then they go.
    m_dataSet.refreshCursor();
    clear();
    cursorOpened();
}

void RowReader::restartAt(std::vector<Record> rows, int rowsBefore, bool atEnd, const QVariantList& from)
{
    clear();
    for (Record& row : rows)
        m_rows.append(std::move(row), true);
    m_rowsBefore = rowsBefore;
    m_atEnd = atEnd;
    m_heldFrom = from;
}

void RowReader::readLastRows()
{
    const int wanted = RepositionPacket;
    std::vector<Record> rows = m_dataSet.readByKey({}, DataSet::KeyRead::UpTo, wanted);
    const bool all = int(rows.size()) < wanted;
    std::reverse(rows.begin(), rows.end());
    restartAt(std::move(rows), all ? 0 : -1, true);
}

bool RowReader::readAtPosition(int position)
{
    std::vector<Record> rows = m_dataSet.readAtPosition(position, RepositionPacket);
    if (rows.empty())
        return false;
    const bool atEnd = int(rows.size()) < RepositionPacket;
    restartAt(std::move(rows), position, atEnd);
    return true;
}

QList<QByteArray> RowReader::edgeGroup(bool front, QVariantList& key) const
{
    QList<QByteArray> group;
    const auto& rows = m_rows.rows();
    if (rows.empty())
        return group;
    key = orderKeyOf(front ? rows.front().record : rows.back().record);
    for (size_t n = 0; n < rows.size(); ++n) {
        const Record& row = front ? rows[n].record : rows[rows.size() - 1 - n].record;
        if (compareKeys(orderKeyOf(row), key) != 0)
            break;
        group.append(identityOf(row));
    }
    return group;
}

void RowReader::reopenAfterLastRow()
{
    // The rows held were read by key: the cursor opens at the last one's key and
    // skips the rows of that key held already.
    m_reopenHeld = edgeGroup(false, m_reopenKey);
    m_dataSet.openCursorFrom(m_reopenKey);
    m_cursorFollows = true;
}

bool RowReader::fetchPacket()
{
    if (m_atEnd)
        return false;
    if (!m_cursorFollows && readsByKey())
        reopenAfterLastRow();
    const size_t before = m_rows.rows().size();
    const bool more = m_dataSet.fetchRows(m_dataSet.packetSize());
    if (!more) {
        m_atEnd = true;
        m_cursorFollows = false;
        m_reopenHeld.clear();
    }
    return m_rows.rows().size() > before || more;
}

int RowReader::fetchPacketBefore()
{
    if (m_rowsBefore == 0 || !readsByKey())
        return 0;
    QVariantList key;
    QList<QByteArray> held = edgeGroup(true, key);
    // A screenful: backward the server sorts what it reads.
    const int wanted = std::min(m_dataSet.packetSize(), RepositionPacket * 4) + int(held.size());
    std::vector<Record> read = m_dataSet.readByKey(key, DataSet::KeyRead::UpTo, wanted);
    const bool reachedStart = int(read.size()) < wanted;
    // Up to the key means the rows of that key too: those held already stay out.
    std::vector<Record> before;
    before.reserve(read.size());
    for (Record& row : read) {
        if (!held.isEmpty() && compareKeys(orderKeyOf(row), key) == 0 && held.removeOne(identityOf(row)))
            continue;
        before.push_back(std::move(row));
    }
    const int n = int(before.size());
    std::reverse(before.begin(), before.end());
    m_rows.prepend(std::move(before));
    if (reachedStart)
        m_rowsBefore = 0;
    else if (m_rowsBefore > 0)
        m_rowsBefore = std::max(0, m_rowsBefore - n);
    return n;
}

bool RowReader::ensureFetched(int index)
{
    while (index >= m_rows.size() && !m_atEnd)
        fetchPacket();
    return index >= 0 && index < m_rows.size();
}

void RowReader::fetchAll()
{
    while (!m_atEnd)
        fetchPacket();
}

void RowReader::take(Record record)
{
    if (!m_reopenHeld.isEmpty()) {
        if (compareKeys(orderKeyOf(record), m_reopenKey) == 0) {
            if (m_reopenHeld.removeOne(identityOf(record)))
                return;
        } else {
            m_reopenHeld.clear();
        }
    }
    if (!m_ownRows.isEmpty() && m_ownRows.remove(identityOf(record)))
        return; // written by this dataset and held where it was posted
    const bool visible = m_dataSet.acceptRow(record);
    m_rows.append(std::move(record), visible);
}

void RowReader::rememberOwnRow(const Record& row)
{
    if (m_dataSet.cursorSeesOwnWrites() && !m_atEnd && !readsByKey())
        m_ownRows.insert(identityOf(row));
}

// ---------------------------------------------------------------- counts

int RowReader::rowsBefore() const
{
    if (m_rowsBefore >= 0)
        return m_rowsBefore;
    if (m_rows.isEmpty())
        return 0;
    // The server reads every row it counts: count the rows before and the rows
    // after up to a limit that grows, until one side is counted whole. That costs
    // a few times the smaller side, near the end of a long table as near its start.
    const QVariantList first = orderKeyOf(m_rows.rows().front().record);
    for (int limit = 4096;; limit = limit < (1 << 28) ? limit * 8 : limit) {
        const int before = m_dataSet.countRows(first, true, limit);
        if (before < limit) {
            m_rowsBefore = before;
            break;
        }
        const int after = m_dataSet.countRows(first, false, limit);
        if (after < limit) {
            if (m_serverCount < 0)
                m_serverCount = m_dataSet.serverRecordCount();
            m_rowsBefore = std::max(0, m_serverCount - after);
            break;
        }
        if (limit >= (1 << 28)) {
            m_rowsBefore = before;
            break;
        }
    }
    return m_rowsBefore;
}

int RowReader::serverCount()
{
    if (m_serverCount < 0)
        m_serverCount = m_dataSet.serverRecordCount();
    return m_serverCount;
}

void RowReader::countInsert()
{
    if (m_serverCount >= 0)
        ++m_serverCount;
}

void RowReader::countDelete()
{
    if (m_serverCount > 0)
        --m_serverCount;
}

// ---------------------------------------------------------------- finding

int RowReader::findHeld(const LocateKey& key, int from) const
{
    for (int i = std::max(from, 0); i < m_rows.size(); ++i)
        if (key.matches(m_rows.record(i)))
            return i;
    return -1;
}

int RowReader::findOrderKey(const QVariantList& orderKey) const
{
    // The rows held by key follow the order: the first one with that key.
    const auto& rows = m_rows.rows();
    size_t lo = 0;
    size_t hi = rows.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (compareKeys(orderKeyOf(rows[mid].record), orderKey) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < rows.size() && compareKeys(orderKeyOf(rows[lo].record), orderKey) == 0)
        return int(lo);
    return -1;
}

bool RowReader::readFromBefore(const QVariantList& prefix) const
{
    // The rows held were read from a key at or before the first row with these values.
    const int c = compareKeys(m_heldFrom, prefix);
    return c < 0 || (c == 0 && m_heldFrom.size() <= prefix.size());
}

int RowReader::find(const LocateKey& key, bool reposition, bool& restarted)
{
    restarted = false;
    // The rows held answer when they begin at the first row, or for a record named by its key.
    const bool heldFromStart = m_rowsBefore == 0;
    if (heldFromStart || key.coversAll(m_dataSet.recordKeyFields())) {
        const int found = findHeld(key);
        if (found >= 0)
            return found;
        if (heldFromStart && m_atEnd)
            return -1;
    }
    const bool byKey = readsByKey();
    if (byKey && reposition && key.isExact()) {
        // The leading fields of the order: the server's first row from those values is the one.
        const QList<Field*> order = m_dataSet.orderKeyFields();
        QVariantList prefix;
        for (int k = 0; k < order.size() && k < key.fields().size(); ++k) {
            const int at = int(key.fields().indexOf(order[k]));
            if (at < 0)
                break;
            prefix.append(key.values()[at]);
        }
        if (prefix.size() == key.fields().size()) {
            // Held rows that begin before those values and reach past them hold the
            // first match, or show there is none.
            const auto& held = m_rows.rows();
            if (!held.empty()) {
                const bool beginsBefore = heldFromStart || compareKeys(orderKeyOf(held.front().record).mid(0, prefix.size()), prefix) < 0
                    || (!m_heldFrom.isEmpty() && readFromBefore(prefix));
                const bool reachesPast = m_atEnd || compareKeys(orderKeyOf(held.back().record).mid(0, prefix.size()), prefix) > 0;
                if (beginsBefore) {
                    const int found = findHeld(key);
                    if (found >= 0)
                        return found;
                    if (reachesPast)
                        return -1;
                }
            }
            // The rows with those values come first from them on: the first row tells.
            std::vector<Record> rows = m_dataSet.readByKey(prefix, DataSet::KeyRead::Near, RepositionPacket);
            if (rows.empty() || !key.matches(rows.front()))
                return -1;
            restartAt(std::move(rows), -1, false, prefix);
            restarted = true;
            return 0;
        }
    }
    std::optional<DataSet::ServerMatch> match;
    if (!m_dataSet.m_filter.restricts())
        match = m_dataSet.serverMatch(key);
    if (match && !match->found)
        return -1;
    if (byKey && match && !match->orderKey.isEmpty()) {
        const int held = findOrderKey(match->orderKey);
        if (held >= 0) {
            const int found = findHeld(key, held);
            if (found >= 0)
                return found;
        }
        if (reposition) {
            std::vector<Record> rows = m_dataSet.readByKey(match->orderKey, DataSet::KeyRead::Near, RepositionPacket);
            const auto it = std::find_if(rows.begin(), rows.end(), [&](const Record& row) { return key.matches(row); });
            if (it != rows.end()) {
                rows.erase(rows.begin(), it);
                restartAt(std::move(rows), -1, false);
                restarted = true;
                return 0;
            }
        }
    }
    // Read on from the start until it turns up.
    const int from = heldFromStart ? m_rows.size() : 0;
    if (!heldFromStart) {
        startFromFirst();
        fetchPacket();
        restarted = true;
    }
    for (int i = from; ensureFetched(i); ++i)
        if (key.matches(m_rows.record(i)))
            return i;
    return -1;
}

std::optional<bool> RowReader::readMatch(const LocateKey& key, Record& row)
{
    if (!readsByKey())
        return std::nullopt;
    const std::optional<DataSet::ServerMatch> match = m_dataSet.serverMatch(key);
    if (!match)
        return std::nullopt;
    if (!match->found)
        return false;
    if (match->orderKey.isEmpty())
        return std::nullopt;
    std::vector<Record> rows = m_dataSet.readByKey(match->orderKey, DataSet::KeyRead::Near, RepositionPacket);
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Record& r) { return key.matches(r); });
    if (it == rows.end())
        return false;
    row = std::move(*it);
    return true;
}

int RowReader::placeInOrder(Record record)
{
    const QVariantList key = orderKeyOf(record);
    const auto& rows = m_rows.rows();
    const bool afterFirst = m_rowsBefore == 0 || (!rows.empty() && compareKeys(key, orderKeyOf(rows.front().record)) >= 0);
    const bool beforeLast = m_atEnd || (!rows.empty() && compareKeys(key, orderKeyOf(rows.back().record)) < 0);
    if (afterFirst && beforeLast) {
        size_t at = 0;
        while (at < rows.size() && compareKeys(orderKeyOf(rows[at].record), key) <= 0)
            ++at;
        m_rows.insert(int(at), std::move(record));
        return int(at);
    }
    // Elsewhere in the order: the rows held start anew at it.
    std::vector<Record> rowsAt;
    rowsAt.push_back(std::move(record));
    restartAt(std::move(rowsAt), -1, false);
    return 0;
}

std::vector<Record> RowReader::readAfter(const Record& row, int count)
{
    if (!readsByKey() || count <= 0)
        return {};
    std::vector<Record> rows = m_dataSet.readByKey(orderKeyOf(row), DataSet::KeyRead::From, count + 1);
    const QByteArray self = identityOf(row);
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Record& r) { return identityOf(r) == self; });
    if (it != rows.end())
        rows.erase(rows.begin(), it + 1);
    if (int(rows.size()) > count)
        rows.resize(size_t(count));
    return rows;
}

std::vector<Record> RowReader::readBefore(const Record& row, int count)
{
    if (!readsByKey() || count <= 0)
        return {};
    std::vector<Record> rows = m_dataSet.readByKey(orderKeyOf(row), DataSet::KeyRead::UpTo, count + 1);
    const QByteArray self = identityOf(row);
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Record& r) { return identityOf(r) == self; });
    if (it != rows.end())
        rows.erase(rows.begin(), it + 1);
    if (int(rows.size()) > count)
        rows.resize(size_t(count));
    return rows;
}

} // namespace data
