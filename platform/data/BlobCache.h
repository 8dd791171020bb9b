#pragma once

#include <QVariant>

#include <vector>

namespace data {

// The few blobs read on request while browsing, so that a control and a grid
// asking for the same picture read it once. Keyed by row id and field.
class BlobCache {
public:
    const QVariant* find(quint64 rowId, int field) const;
    void put(quint64 rowId, int field, QVariant value);
    void forget(quint64 rowId);
    void clear() { m_blobs.clear(); }

private:
    struct Blob {
        quint64 rowId;
        int field;
        QVariant value;
    };
    static constexpr size_t Capacity = 16;
    std::vector<Blob> m_blobs;
};

} // namespace data
