#include "bench/generator/CollectionOptions.h"

#include "bench/generator/Timing.h"

#include "core/schema/CollectionDatabase.h"

#include <cstdio>

namespace bench {

CollectionOptions::CollectionOptions(int storiesPerIssue)
    : m_issues(QStringLiteral("issues"), QStringLiteral("issues to generate"), QStringLiteral("N"),
               QStringLiteral("100000"))
    , m_stories(QStringLiteral("stories-per-issue"), QStringLiteral("stories of each issue"), QStringLiteral("N"),
                QString::number(storiesPerIssue))
    , m_database(QStringLiteral("database"), QStringLiteral("use this generated database"), QStringLiteral("path"))
{
}

void CollectionOptions::prepare(const QCommandLineParser &parser, fb::ConnectParams &params, const QString &path,
                                CollectionSize size) const
{
    if (parser.isSet(m_database)) {
        params.database = parser.value(m_database);
        return;
    }
    params.database = path;
    size.issues = parser.value(m_issues).toInt();
    size.storiesPerIssue = parser.value(m_stories).toInt();
    CollectionCounts counts;
    const double made = seconds([&] {
        fb::Attachment attachment = CreateCollectionDatabase(params);
        counts = fillCollection(attachment, size);
        attachment.detach();
    });
    std::printf("generated %d series, %d issues, %d stories in %.1f s\n", counts.series, counts.issues, counts.stories,
                made);
    std::fflush(stdout);
}

} // namespace bench
