// Creates a collection database from the schema script and fills it with a
// deterministic collection, for benchmarks and for trying the program on a
// large collection.
//   heftarchiv-generate <database> [--issues N] [--issues-per-series N] [--stories-per-issue N]
//                       [--picture-every N] [--seed N] [--password P]
#include "bench/generator/CollectionGenerator.h"
#include "core/schema/CollectionDatabase.h"
#include "platform/fb/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates and fills a generated collection database."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("path of the new database (or host:/path)"));
    const QCommandLineOption issues(QStringLiteral("issues"), QStringLiteral("number of issues"), QStringLiteral("N"),
                                    QStringLiteral("100000"));
    const QCommandLineOption stories(QStringLiteral("stories-per-issue"), QStringLiteral("stories of each issue"),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption perSeries(QStringLiteral("issues-per-series"), QStringLiteral("issues of each series"),
                                       QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption pictureEvery(QStringLiteral("picture-every"),
                                          QStringLiteral("every N-th issue gets a cover (0: none)"), QStringLiteral("N"),
                                          QStringLiteral("10"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("seed of the generator"), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("password of SYSDBA"),
                                      QStringLiteral("P"), QStringLiteral("masterkey"));
    parser.addOptions({issues, perSeries, stories, pictureEvery, seed, password});
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    fb::ConnectParams params;
    params.database = parser.positionalArguments().front();
    params.password = parser.value(password);
    bench::CollectionSize size;
    size.issues = parser.value(issues).toInt();
    size.storiesPerIssue = parser.value(stories).toInt();
    size.issuesPerSeries = qMax(1, parser.value(perSeries).toInt());
    size.pictureEvery = qMax(0, parser.value(pictureEvery).toInt());
    size.seed = parser.value(seed).toULongLong();
    try {
        QElapsedTimer timer;
        timer.start();
        fb::Attachment attachment = CreateCollectionDatabase(params);
        const bench::CollectionCounts counts = bench::fillCollection(attachment, size, [](const QString& table, int rows) {
            std::fprintf(stderr, "%s: %d\n", qPrintable(table), rows);
        });
        attachment.detach();
        std::printf("%d series, %d issues, %d stories in %.1f s\n", counts.series, counts.issues, counts.stories,
                    double(timer.elapsed()) / 1000.0);
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
