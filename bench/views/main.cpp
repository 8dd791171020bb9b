// The tree view and the table view against the same statements run bare on
// the Firebird layer, on a generated collection (5,000 series, 100,000
// issues, 400,000 stories; and a second one whose series hold 200 issues):
// the tree's first level, opening a series of 200 issues, the table view on
// the stories to its first screen, and a title click that sorts them.
// Prints "ratio <name> <ours / bare> goal <goal>" lines.
//   bench_views [--database PATH] [--series-database PATH] [--password P]
// Without them the collections are generated once into /tmp/heft-bench-views/.
#include "bench/generator/CollectionGenerator.h"
#include "core/schema/CollectionDatabase.h"
#include "core/sql/SqlMetadata.h"
#include "platform/data/CachedDataSet.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/fb/Fb.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "views/table/SkarbTblView.h"
#include "views/tree/SkarbTreeModel.h"
#include "views/tree/TreeSelects.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The rows a screen of the grid or the tree shows.
constexpr int kScreenRows = 30;
// The rows a packet of the table view holds.
constexpr int kPacketRows = 100;

double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, seconds(work));
    return best;
}

void ratio(const char *name, double ours, double bare, const char *goal)
{
    std::printf("%-22s ours %9.3f ms  bare %9.3f ms\n", name, ours * 1000.0, bare * 1000.0);
    std::printf("ratio %s %.2f goal %s\n", name, ours / bare, goal);
    std::fflush(stdout);
}

// Generates the collection when the file is not there yet.
void ensureCollection(const fb::ConnectParams &params, const bench::CollectionSize &size)
{
    if (params.database.contains(u':') && !params.database.startsWith(u'/'))
        return; // a server path: it must exist
    if (QFile::exists(params.database))
        return;
    QDir().mkpath(QFileInfo(params.database).absolutePath());
    const double made = seconds([&] {
        fb::Attachment attachment = CreateCollectionDatabase(params);
        bench::fillCollection(attachment, size);
    });
    std::printf("generated %s (%d issues) in %.1f s\n", qPrintable(params.database), size.issues, made);
}

// Reads rows of a statement bare: every column of every row read, `limit` rows at most (0: all).
int bareRows(fb::Attachment &raw, const QString &sql, const QVariantList &params, int limit)
{
    fb::Transaction tr(raw, fb::Transaction::ReadOnly);
    fb::Statement st(raw, tr, sql);
    for (int i = 0; i < params.size(); ++i)
        st.setParam(i, params[i]);
    fb::ResultSet rs = st.openCursor();
    int rows = 0;
    QVariant sink;
    while ((limit == 0 || rows < limit) && rs.next()) {
        for (int c = 0; c < rs.columnCount(); ++c)
            sink = rs.value(c);
        ++rows;
    }
    rs.close();
    tr.commit();
    return rows;
}

int bareCount(fb::Attachment &raw, const QString &table)
{
    fb::Transaction tr(raw, fb::Transaction::ReadOnly);
    fb::Statement st(raw, tr, QStringLiteral("SELECT Count(*) AnzDatenSeatzte FROM ") + table);
    fb::ResultSet rs = st.openCursor();
    const int count = rs.next() ? rs.value(0).toInt() : 0;
    rs.close();
    tr.commit();
    return count;
}

// What a screen of the grid shows: the display texts of its rows.
void touchGrid(data::DataSetTableModel &model)
{
    // As a view on screen asks for them.
    while (model.rowCount() < kScreenRows && model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    QVariant sink;
    const int rows = std::min(model.rowCount(), kScreenRows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            sink = model.data(model.index(r, c));
}

void touchTree(SkarbTreeModel &model, const QModelIndex &parent)
{
    QVariant sink;
    const int rows = std::min(model.rowCount(parent), kScreenRows);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex node = model.index(r, 0, parent);
        sink = model.data(node);
        sink = model.data(node, Qt::DecorationRole);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    QCommandLineParser parser;
    const QCommandLineOption databaseOption(QStringLiteral("database"), QStringLiteral("the large collection"),
                                            QStringLiteral("path"),
                                            QStringLiteral("/tmp/heft-bench-views/collection.fdb"));
    const QCommandLineOption seriesOption(QStringLiteral("series-database"),
                                          QStringLiteral("a collection whose series hold 200 issues"),
                                          QStringLiteral("path"), QStringLiteral("/tmp/heft-bench-views/series200.fdb"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("password of SYSDBA"),
                                            QStringLiteral("P"), QStringLiteral("masterkey"));
    parser.addOptions({databaseOption, seriesOption, passwordOption});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir registryFolder;
    sys::RegistryStore registry(registryFolder.filePath(QStringLiteral("registry.ini")));
    try {
        fb::ConnectParams large;
        large.database = parser.value(databaseOption);
        large.password = parser.value(passwordOption);
        bench::CollectionSize size;
        size.issues = 100000;
        size.issuesPerSeries = 20;
        size.storiesPerIssue = 4;
        size.pictureEvery = 0;
        ensureCollection(large, size);
        fb::ConnectParams long200 = large;
        long200.database = parser.value(seriesOption);
        bench::CollectionSize longSeries;
        longSeries.issues = 2000;
        longSeries.issuesPerSeries = 200;
        longSeries.storiesPerIssue = 1;
        longSeries.pictureEvery = 0;
        ensureCollection(long200, longSeries);

        auto sqlConnection = [](const fb::ConnectParams &params) {
            auto connection = std::make_unique<data::SqlConnection>();
            connection->setParams({{QStringLiteral("Database"), params.database},
                                   {QStringLiteral("User_Name"), QStringLiteral("SYSDBA")},
                                   {QStringLiteral("Password"), params.password}});
            connection->open();
            return connection;
        };

        // ---- The tree's first level: every series, and the nodes of the first screen.
        {
            std::unique_ptr<data::SqlConnection> connection = sqlConnection(large);
            fb::Attachment raw = fb::Attachment::attach(large);
            const QString seriesSql = ExpandSelectStar(*connection, treeview::seriesSelect(), treeview::seriesExclusions());
            const QString issuesSql = ExpandSelectStar(*connection, treeview::issuesSelect(), treeview::issueExclusions());
            int seriesRows = 0;
            const double bare = bestOf(5, [&] { seriesRows = bareRows(raw, seriesSql, {}, 0); });
            const double ours = bestOf(5, [&] {
                data::CachedDataSet series;
                series.setConnection(connection.get());
                series.setPacketRecords(0);
                series.setCommandText(seriesSql);
                series.open();
                while (series.canFetchMore())
                    series.fetchMore(100000);
                SkarbTreeModel model(series, *connection, issuesSql, treeview::storiesSelect());
                touchTree(model, QModelIndex());
            });
            std::printf("tree: %d series\n", seriesRows);
            ratio("tree_first_level", ours, bare, "1.50");
        }

        // ---- Opening a series of 200 issues.
        {
            std::unique_ptr<data::SqlConnection> connection = sqlConnection(long200);
            fb::Attachment raw = fb::Attachment::attach(long200);
            const QString seriesSql = ExpandSelectStar(*connection, treeview::seriesSelect(), treeview::seriesExclusions());
            const QString issuesSql = ExpandSelectStar(*connection, treeview::issuesSelect(), treeview::issueExclusions());
            data::CachedDataSet series;
            series.setConnection(connection.get());
            series.setPacketRecords(0);
            series.setCommandText(seriesSql);
            series.open();
            while (series.canFetchMore())
                series.fetchMore(100000);
            QVariantList key;
            for (const char *field : {"OWNER", "TITEL", "VON", "VERLAG", "SERIENUNTERTITEL"})
                key.append(series.fieldByName(QLatin1String(field)).value());
            int issues = 0;
            const double bare = bestOf(9, [&] { issues = bareRows(raw, issuesSql, key, 0); });
            const double ours = bestOf(9, [&] {
                SkarbTreeModel model(series, *connection, issuesSql, treeview::storiesSelect());
                const QModelIndex node = model.seriesIndex(0);
                model.fetchMore(node);
                touchTree(model, node);
            });
            std::printf("tree: a series of %d issues\n", issues);
            ratio("tree_open_series", ours, bare, "1.50");
        }

        // ---- The table view on the stories: to the first screen, then a title click.
        {
            std::unique_ptr<data::SqlConnection> connection = sqlConnection(large);
            fb::Attachment raw = fb::Attachment::attach(large);
            TFrmSkarbTblView form(nullptr, connection.get());
            form.setRegistryStore(&registry);
            form.setClosePause(0);
            form.OpenTable(2); // once, so that the column definitions are known as in a running program
            const QString firstSql = form.currentSql();
            int held = 0;
            int total = 0;
            const double bare = bestOf(3, [&] {
                total = bareCount(raw, QStringLiteral("GESCHICHTEN"));
                bareRows(raw, firstSql, {}, kPacketRows);
            });
            const double ours = bestOf(3, [&] {
                form.OpenTable(2);
                touchGrid(*form.DBGridSkarbTblView->gridModel());
                held = form.QRY_Allgemein->fetchedRecordCount();
            });
            std::printf("table: first screen with %d of %d rows read\n", held, total);
            ratio("table_first_screen", ours, bare, "1.50");

            // Clicks alternate between descending and ascending; the bare side reads the same orders.
            QStringList sortSql;
            form.DBGridSkarbTblViewTitleButtonClick(QStringLiteral("GESCHICHTENTITEL"));
            sortSql.append(form.currentSql());
            form.DBGridSkarbTblViewTitleButtonClick(QStringLiteral("GESCHICHTENTITEL"));
            sortSql.append(form.currentSql());
            int turn = 0;
            const double bareSort = bestOf(4, [&] { bareRows(raw, sortSql[turn++ % 2], {}, kPacketRows); });
            const double oursSort = bestOf(4, [&] {
                form.DBGridSkarbTblViewTitleButtonClick(QStringLiteral("GESCHICHTENTITEL"));
                touchGrid(*form.DBGridSkarbTblView->gridModel());
                held = form.QRY_Allgemein->fetchedRecordCount();
            });
            std::printf("table: sorted first screen with %d of %d rows read\n", held, total);
            ratio("table_title_sort", oursSort, bareSort, "1.50");
            form.fcImageBtnCloseClick();
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", qPrintable(ui::errorMessage(error)));
        return 1;
    }
    return 0;
}
