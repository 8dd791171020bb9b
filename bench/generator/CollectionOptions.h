#pragma once

#include "bench/generator/CollectionGenerator.h"

#include "platform/fb/Fb.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

// The options of a benchmark that measures on a collection: a database given
// with --database, or one generated at the size --issues and
// --stories-per-issue ask for.
namespace bench {

class CollectionOptions
{
public:
    explicit CollectionOptions(int storiesPerIssue = 4);

    QList<QCommandLineOption> options() const { return {m_issues, m_stories, m_database}; }

    // Sets params.database to the database given, else generates a
    // collection at `path` (the other fields of `size` as the caller set them)
    // and says what it made. The password is the caller's.
    void prepare(const QCommandLineParser &parser, fb::ConnectParams &params, const QString &path,
                 CollectionSize size = {}) const;

private:
    QCommandLineOption m_issues;
    QCommandLineOption m_stories;
    QCommandLineOption m_database;
};

} // namespace bench
