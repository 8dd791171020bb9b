#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace picture {

// The JPEG pictures last shown stretched, as they were drawn (at the control's
// size, never at their own): browsing back over a stretch of issues shows
// their covers without decoding them again. Keyed by the picture's bytes
// (their length and two independent hashes) and the size drawn; shared by
// every picture control of the process, limited in memory.
class ShownCoverCache
{
public:
    struct Key {
        qsizetype length = 0;
        size_t hash1 = 0;
        size_t hash2 = 0;
        QSize size;
        bool operator==(const Key &) const = default;
    };
    struct Entry {
        QImage image;      // at Key::size
        QSize naturalSize; // of the picture the bytes hold
    };

    static Key keyFor(const QByteArray &bytes, QSize size);
    static std::optional<Entry> find(const Key &key);
    static void insert(const Key &key, const Entry &entry);
    static void clear();

    // The memory the cached pictures may take.
    static constexpr qsizetype BudgetBytes = 64 * 1024 * 1024;
};

size_t qHash(const ShownCoverCache::Key &key, size_t seed = 0);

} // namespace picture
