#pragma once

#include "platform/fb/Attachment.h"

#include <QString>

#include <functional>

namespace bench {

// How large a generated collection is. The same sizes and seed always give
// the same rows.
struct CollectionSize {
    int issues = 100000;
    int issuesPerSeries = 50;
    int storiesPerIssue = 1;
    int artists = 300;
    int heroes = 100;
    int accessories = 50;
    // Every n-th issue gets a cover picture (0: none): drawn by the generator,
    // from 600 × 900 to 2400 × 3600, mostly JPEG, a few GIF and BMP (CoverFor).
    int pictureEvery = 10;
    quint64 seed = 1;
};

// What the generator wrote.
struct CollectionCounts {
    int series = 0;
    int issues = 0;
    int stories = 0;
    int artists = 0;
    int heroes = 0;
    int accessories = 0;
};

// Fills a collection database that was created from the schema script and is
// still empty with a deterministic collection: series, their issues, the
// stories of each issue, artists, heroes and accessories, with the owner
// codes "0001" and a few "0002". Progress reports the rows written so far.
// Raises fb::Error.
CollectionCounts fillCollection(fb::Attachment& attachment, const CollectionSize& size,
                                const std::function<void(const QString& table, int rows)>& progress = {});

} // namespace bench
