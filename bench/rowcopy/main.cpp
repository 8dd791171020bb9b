// Copies 100,000 issues into an empty second database with the row copy
// (version test on), then once more onto the same rows (every row newer, so
// every row is updated), and measures each against a bare loop of one
// prepared INSERT (then UPDATE) on the Firebird layer in the same run.
#include "IssueGenerator.h"

#include "core/connection/FieldDefs.h"
#include "core/connection/RowCopy.h"
#include "core/sql/SqlMetadata.h"
#include "core/sql/StatementBuilders.h"

#include "platform/fb/Fb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kIssues = 100000;
constexpr int kRounds = 3;
const QString kSelect = QStringLiteral("select * from HEFTE");

double timeIt(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

fb::Attachment createDatabase(const QTemporaryDir &dir, const QString &name)
{
    fb::ConnectParams params;
    params.database = dir.filePath(name);
    params.password = QStringLiteral("masterkey");
    fb::Attachment db = fb::Attachment::create(params);
    bench::createIssueTable(db);
    return db;
}

// The baseline: every source row through one prepared statement.
void bareLoop(fb::Attachment &source, fb::Attachment &destination, const QString &sql)
{
    fb::Transaction sourceTr(source, fb::Transaction::ReadOnly);
    fb::Statement select(source, sourceTr, kSelect);
    const QVector<fb::Column> columns = select.columns();
    fb::Transaction tr(destination);
    fb::Statement write(destination, tr, sql);
    std::vector<std::pair<QString, int>> params;
    for (int c = 0; c < columns.size(); ++c)
        params.emplace_back(columns[c].name, c);
    fb::ResultSet rows = select.openCursor();
    while (rows.next()) {
        for (const auto &[name, c] : params)
            write.setParam(name, rows.isNull(c) ? QVariant() : rows.value(c));
        write.execute();
    }
    tr.commit();
}

// Reads every row once, so that the old versions an update left behind are
// collected now and not by whichever run reads the table first.
void settle(fb::Attachment &db)
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    fb::Statement st(db, tr, kSelect);
    fb::ResultSet rs = st.openCursor();
    while (rs.next()) {
    }
}

int count(fb::Attachment &db)
{
    fb::Transaction tr(db, fb::Transaction::ReadOnly);
    fb::Statement st(db, tr, QStringLiteral("SELECT COUNT(*) FROM HEFTE"));
    fb::ResultSet rs = st.openCursor();
    return rs.next() ? rs.value(0).toInt() : -1;
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "rowcopy: %s\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    fb::Attachment source = createDatabase(dir, QStringLiteral("collection.fdb"));
    bench::fillIssues(source, kIssues);
    settle(source);

    const QString keys = GetPrimaryKeyFields(source, QStringLiteral("HEFTE"), true);
    QStringList fields;
    {
        fb::Transaction tr(source, fb::Transaction::ReadOnly);
        GetWritableFieldNames(FieldDefsOf(fb::Statement(source, tr, kSelect).columns()), fields);
    }
    const QString insertSql = BuildInsertSQL(QStringLiteral("HEFTE"), fields);
    const QString updateSql = BuildUpdateSQL(QStringLiteral("HEFTE"), keys, fields, KeyMatch::NullSafe);

    double bareInsert = 1e18, copyInsert = 1e18, bareUpdate = 1e18, copyUpdate = 1e18;
    for (int round = 0; round < kRounds; ++round) {
        fb::Attachment bare = createDatabase(dir, QStringLiteral("bare%1.fdb").arg(round));
        fb::Attachment copied = createDatabase(dir, QStringLiteral("copy%1.fdb").arg(round));

        // Who runs first alternates, so that neither gains from the other's warm caches.
        const auto inserts = [&](bool bareFirst) {
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn == 0) == bareFirst)
                    bareInsert = std::min(bareInsert, timeIt([&] { bareLoop(source, bare, insertSql); }));
                else
                    copyInsert = std::min(copyInsert, timeIt([&] {
                        CopyTableData(source, copied, kSelect, {}, QStringLiteral("SATZVERSION"), false);
                    }));
            }
        };
        inserts(round % 2 == 0);
        check(CopyInsertCount == kIssues && count(copied) == kIssues && count(bare) == kIssues, "insert run incomplete");

        // Every source row newer than its copy: the version test lets every update run.
        fb::executeAutocommit(source, QStringLiteral("UPDATE HEFTE SET SATZVERSION = SATZVERSION + 10"));
        settle(source);
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (round % 2 == 0))
                bareUpdate = std::min(bareUpdate, timeIt([&] { bareLoop(source, bare, updateSql); }));
            else
                copyUpdate = std::min(copyUpdate, timeIt([&] {
                    CopyTableData(source, copied, kSelect, {}, QStringLiteral("SATZVERSION"), false);
                }));
        }
        check(CopyUpdateCount == kIssues && CopyInsertCount == 0 && count(copied) == kIssues, "update run incomplete");
        std::fprintf(stderr, "round %d: insert copy %.0f / bare %.0f ms, update copy %.0f / bare %.0f ms\n", round,
                     copyInsert, bareInsert, copyUpdate, bareUpdate);

        bare.dropDatabase();
        copied.dropDatabase();
    }

    std::printf("insert %d issues: copy %.0f ms, prepared insert loop %.0f ms\n", kIssues, copyInsert, bareInsert);
    std::printf("update %d issues: copy %.0f ms, prepared update loop %.0f ms\n", kIssues, copyUpdate, bareUpdate);
    std::printf("ratio rowcopy_insert %.2f goal 1.50\n", copyInsert / bareInsert);
    std::printf("ratio rowcopy_update %.2f goal 1.50\n", copyUpdate / bareUpdate);
    return 0;
}
