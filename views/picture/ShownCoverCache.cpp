#include "views/picture/ShownCoverCache.h"

#include <QCache>
#include <QHashFunctions>

namespace picture {

namespace {

QCache<ShownCoverCache::Key, ShownCoverCache::Entry> &cache()
{
    // Cost in kilobytes: QCache counts in int.
    static QCache<ShownCoverCache::Key, ShownCoverCache::Entry> shown(int(ShownCoverCache::BudgetBytes / 1024));
    return shown;
}

} // namespace

ShownCoverCache::Key ShownCoverCache::keyFor(const QByteArray &bytes, QSize size)
{
    return {bytes.size(), qHashBits(bytes.constData(), size_t(bytes.size()), 0x9e3779b9u),
            qHashBits(bytes.constData(), size_t(bytes.size()), 0x85ebca6bu), size};
}

std::optional<ShownCoverCache::Entry> ShownCoverCache::find(const Key &key)
{
    if (const Entry *entry = cache().object(key))
        return *entry;
    return std::nullopt;
}

void ShownCoverCache::insert(const Key &key, const Entry &entry)
{
    if (entry.image.isNull())
        return;
    cache().insert(key, new Entry(entry), int(std::max<qsizetype>(1, entry.image.sizeInBytes() / 1024)));
}

void ShownCoverCache::clear()
{
    cache().clear();
}

size_t qHash(const ShownCoverCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.length, key.hash1, key.hash2, key.size.width(), key.size.height());
}

} // namespace picture
