#pragma once

#include "platform/data/Locator.h"
#include "platform/data/RowStore.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QVariantList>

#include <optional>
#include <vector>

namespace data {

class DataSet;

// The rows a dataset holds and how they come: forward in packets through the
// personality's cursor, each row taken once even where the cursor delivers a
// row the dataset wrote itself; and, for a personality read by key, backward
// from the first row held, anew at a key or at a position, with the server's
// counts asked only when wanted. It also finds a record: among the rows held,
// else where the server says it is.
class RowReader {
public:
    // Rows read when the rows held start anew at a record: a screenful.
    static constexpr int RepositionPacket = 8;

    explicit RowReader(DataSet& dataSet) : m_dataSet(dataSet) {}

    RowStore& rows() { return m_rows; }
    const RowStore& rows() const { return m_rows; }
    // No rows after those held.
    bool atEnd() const { return m_atEnd; }
    void setAtEnd(bool atEnd) { m_atEnd = atEnd; }
    // Whether rows are read by key (an order that names every row, no client-side condition).
    bool readsByKey() const;

    // Drops the rows held; the cursor must be opened again to read on.
    void clear();
    // The cursor was opened at the first row.
    void cursorOpened();
    // Reads from the first row again (the rows held are dropped).
    void startFromFirst();
    // The rows held start anew at these rows (read by key); the cursor opens after
    // them when more are needed.
    // `from`, when given, is the key the rows were read from: no row lies between it
    // and the first of them.
    void restartAt(std::vector<Record> rows, int rowsBefore, bool atEnd, const QVariantList& from = {});
    // The last rows of the order (read by key).
    void readLastRows();
    // Rows read by key at a position (false when there is none).
    bool readAtPosition(int position);

    // One more packet after the rows held; false when there was none.
    bool fetchPacket();
    // One packet in front of the rows held (read by key); returns how many rows came.
    int fetchPacketBefore();
    // Makes sure the row at `index` is held, reading on when needed.
    bool ensureFetched(int index);
    void fetchAll();

    // A row the cursor delivered.
    void take(Record record);
    // A row this dataset wrote, which its cursor may deliver again.
    void rememberOwnRow(const Record& row);

    // Rows of the order before the first row held (counted by the server when not known).
    int rowsBefore() const;
    bool startsAtFirst() const { return m_rowsBefore == 0; }
    // The server's count of all rows (asked once, kept while only this dataset writes).
    int serverCount();
    void forgetCounts() { m_serverCount = -1; }
    void countInsert();
    void countDelete();

    QVariantList orderKeyOf(const Record& row) const;
    // What tells a row apart from the others: its record key, else all its values.
    QByteArray identityOf(const Record& row) const;
    int compareKeys(const QVariantList& a, const QVariantList& b) const;

    // Finding: the first row held that matches (from a row on), the first row held
    // with an order key, and the first record that matches anywhere. With
    // `reposition` the rows held may start anew at it; `restarted` tells when they did.
    int findHeld(const LocateKey& key, int from = 0) const;
    int findOrderKey(const QVariantList& orderKey) const;
    int find(const LocateKey& key, bool reposition, bool& restarted);
    // The first record that matches as the server has it, without touching the rows
    // held (read by key): whether there is one, nothing when the server cannot tell.
    std::optional<bool> readMatch(const LocateKey& key, Record& row);
    // The row a posted record goes to in the order (read by key): among the rows
    // held where it falls between them, else the rows start anew at it.
    int placeInOrder(Record record);

    // Rows next to a row or at a position, for a grid's display (read by key).
    std::vector<Record> readAfter(const Record& row, int count);
    std::vector<Record> readBefore(const Record& row, int count);

private:
    // The rows held at the front or back with the first or last one's order key.
    QList<QByteArray> edgeGroup(bool front, QVariantList& key) const;
    void reopenAfterLastRow();
    bool readFromBefore(const QVariantList& prefix) const;

    DataSet& m_dataSet;
    RowStore m_rows;
    bool m_atEnd = true;
    bool m_cursorFollows = false; // the open cursor reads on after the last row held
    // The reopened cursor first delivers again the rows held with its order key.
    QVariantList m_reopenKey;
    QList<QByteArray> m_reopenHeld;
    // The key the rows held were read from (see restartAt()).
    QVariantList m_heldFrom;
    // Asked when needed: rows before those held, all rows (-1: not counted yet).
    mutable int m_rowsBefore = 0;
    mutable int m_serverCount = -1;
    QSet<QByteArray> m_ownRows;
};

} // namespace data
