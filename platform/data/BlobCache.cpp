#include "platform/data/BlobCache.h"

#include <algorithm>

namespace data {

const QVariant* BlobCache::find(quint64 rowId, int field) const
{
    for (const Blob& blob : m_blobs)
        if (blob.rowId == rowId && blob.field == field)
            return &blob.value;
    return nullptr;
}

void BlobCache::put(quint64 rowId, int field, QVariant value)
{
    if (m_blobs.size() >= Capacity)
        m_blobs.erase(m_blobs.begin());
    m_blobs.push_back({rowId, field, std::move(value)});
}

void BlobCache::forget(quint64 rowId)
{
    m_blobs.erase(std::remove_if(m_blobs.begin(), m_blobs.end(), [rowId](const Blob& b) { return b.rowId == rowId; }),
                  m_blobs.end());
}

} // namespace data
