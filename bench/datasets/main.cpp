// The dataset layer against the same work run bare on the Firebird layer, on a
// generated collection of 100,000 issues and 400,000 stories:
//   first_record, full_walk, walk_peak_memory_mb, locate_key, post_edit
//                     HEFTE in its key order: open to the first record, walk all
//                     rows, locate one key, post one edit;
//   locate_far_*      locate by the unique key at row 90,000 of HEFTE and row
//                     390,000 of GESCHICHTEN, then 10 x next and 20 x prior (back
//                     past the record), against the keyed select of 11 rows from
//                     the key and its mirror up to it;
//   grid_far_stories  a grid over GESCHICHTEN positioned at row 390,000 until its
//                     first screen shows, against the keyed selects of that screen
//                     and one COUNT(*); grid_memory_mb its peak resident memory;
//   last_stories      last() against ORDER BY key DESC ROWS 1;
//   refresh_far_stories  refresh at row 390,000 against the keyed select;
//   locate_caseless_stories  a case-insensitive partial locate on the series title
//                     of GESCHICHTEN against the same query run bare.
// The keyed selects read a key's bands in the index (platform/data/KeyOrder):
// the only form in which the server reads "key >= ?" of a compound key from the
// index rather than from the first row. Prints "ratio <name> <ours / bare> goal <goal>".
//   bench_datasets [--issues N] [--database existing.fdb] [--server]
// With --server the collection is copied to the loopback server the tests use
// (HEFT_TEST_SERVER, HEFT_TEST_SERVER_PASSWORD, HEFT_TEST_SERVER_DIR) and read there.
// HEFT_BENCH_TRACE=1 prints the statements of the grid with their times.
#include "bench/generator/CollectionGenerator.h"
#include "core/schema/CollectionDatabase.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/data/KeyOrder.h"
#include "platform/data/Table.h"
#include "platform/fb/Fb.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kIssueIndex = QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG");
const QString kStoryIndex = QStringLiteral("GESCHI_S_ED_V_UT_NR_AUSG_GNR");

double seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, seconds(work));
    return best;
}

void ratio(const char* name, double ours, double raw, const char* goal)
{
    std::printf("%-24s ours %9.3f ms  raw %9.3f ms\n", name, ours * 1000.0, raw * 1000.0);
    std::printf("ratio %s %.2f goal %s\n", name, ours / raw, goal);
    std::fflush(stdout);
}

// Peak resident memory of the process in MB; reset() starts a new peak.
struct PeakMemory {
    static void reset()
    {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly))
            f.write("5");
    }
    static double megabytes()
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        return -1;
    }
};

QVariant sink;

// Runs a SELECT bare and reads every column of up to `rows` rows; returns the rows read.
int readBare(fb::Attachment& attachment, const QString& sql, const QVariantList& params, int rows = -1)
{
    fb::Transaction transaction(attachment, fb::Transaction::ReadOnly);
    fb::Statement statement(attachment, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params[i]);
    fb::ResultSet cursor = statement.openCursor();
    int read = 0;
    while ((rows < 0 || read < rows) && cursor.next()) {
        ++read;
        for (int c = 0; c < cursor.columnCount(); ++c)
            sink = cursor.value(c);
    }
    cursor.close();
    transaction.commit();
    return read;
}

QVariantList firstRow(fb::Attachment& attachment, const QString& sql, const QVariantList& params = {})
{
    fb::Transaction transaction(attachment, fb::Transaction::ReadOnly);
    fb::Statement statement(attachment, transaction, sql);
    for (int i = 0; i < params.size(); ++i)
        statement.setParam(i, params[i]);
    fb::ResultSet cursor = statement.openCursor();
    QVariantList row;
    if (cursor.next())
        for (int c = 0; c < cursor.columnCount(); ++c)
            row.append(cursor.value(c));
    return row;
}

// One table as the benchmarks read it: its select list and its key.
struct TableShape {
    QString name;
    QStringList columns; // the non-blob columns, as a table's select list has them
    QStringList key;
    data::KeyOrder order;

    TableShape(fb::Attachment& attachment, const QString& table, const QString& index) : name(table)
    {
        const QVector<fb::ColumnDefinition> definitions = fb::catalogue::tableColumns(attachment, table);
        for (const fb::ColumnDefinition& c : definitions)
            if (c.fieldType != 261)
                columns.append(c.name);
        for (const fb::IndexDefinition& i : fb::catalogue::tableIndexes(attachment, table))
            if (i.name == index)
                key = i.segments;
        QVector<data::KeyOrder::Column> orderColumns;
        for (const QString& k : key)
            for (const fb::ColumnDefinition& c : definitions)
                if (c.name == k)
                    orderColumns.append({k, data::ServerDataSet::fieldTypeOf(c), !c.notNull, c.length});
        order = data::KeyOrder(orderColumns);
    }
    QString select() const { return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + name; }
    QString keyList() const { return key.join(QStringLiteral(", ")); }
    QString keyFields() const { return key.join(QLatin1Char(';')); }
    // The key of the row at a 1-based position of the key order.
    QVariantList keyAt(fb::Attachment& attachment, int row) const
    {
        return firstRow(attachment, QStringLiteral("SELECT ") + keyList() + QStringLiteral(" FROM ") + name + QStringLiteral(" ORDER BY ")
                                        + keyList() + QStringLiteral(" ROWS %1 TO %1").arg(row));
    }
    // The keyed select: `rows` rows from the key on (or up to it, backward), band by band.
    int keyed(fb::Attachment& attachment, const QVariantList& k, int rows, bool backward) const
    {
        int read = 0;
        const QVector<data::KeyOrder::Band> bands = backward ? order.bandsUpTo(k) : order.bandsFrom(k);
        for (const data::KeyOrder::Band& band : bands) {
            if (read >= rows)
                break;
            read += readBare(attachment,
                             select() + QStringLiteral(" WHERE ") + band.condition + QStringLiteral(" ORDER BY ")
                                 + order.orderBy(backward) + QStringLiteral(" ROWS ?"),
                             band.params + QVariantList{rows - read});
        }
        return read;
    }
};

void openTable(data::Table& table, data::Database& db, const QString& name, const QString& index)
{
    table.setDatabase(&db);
    table.setTableName(name);
    table.setIndexName(index);
    table.open();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption issuesOption(QStringLiteral("issues"), QStringLiteral("issues to generate"),
                                          QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption databaseOption(QStringLiteral("database"), QStringLiteral("use this generated database"),
                                            QStringLiteral("path"));
    const QCommandLineOption serverOption(QStringLiteral("server"), QStringLiteral("read through the loopback server"));
    parser.addOptions({issuesOption, databaseOption, serverOption});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir folder;
    fb::ConnectParams params;
    params.password = QStringLiteral("masterkey");
    try {
        QString path;
        if (parser.isSet(databaseOption)) {
            path = parser.value(databaseOption);
        } else {
            path = folder.filePath(QStringLiteral("collection.fdb"));
            params.database = path;
            bench::CollectionSize size;
            size.issues = parser.value(issuesOption).toInt();
            size.storiesPerIssue = 4;
            const double made = seconds([&] {
                fb::Attachment attachment = CreateCollectionDatabase(params);
                bench::fillCollection(attachment, size);
            });
            std::printf("generated %d issues in %.1f s\n", size.issues, made);
        }
        params.database = path;
        QString serverCopy;
        if (parser.isSet(serverOption)) {
            const QString host = qEnvironmentVariable("HEFT_TEST_SERVER");
            const QString dir = qEnvironmentVariable("HEFT_TEST_SERVER_DIR");
            if (host.isEmpty() || dir.isEmpty()) {
                std::fprintf(stderr, "--server needs HEFT_TEST_SERVER, HEFT_TEST_SERVER_PASSWORD and HEFT_TEST_SERVER_DIR\n");
                return 2;
            }
            // The server runs as its own user: a copy in the folder it may write.
            serverCopy = dir + QStringLiteral("/bench-datasets.fdb");
            QFile::remove(serverCopy);
            if (!QFile::copy(path, serverCopy))
                throw fb::Error(QStringLiteral("cannot copy the collection to %1").arg(serverCopy));
            QFile::setPermissions(serverCopy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                                  | QFile::ReadOther | QFile::WriteOther);
            params.database = host + u':' + serverCopy;
            params.password = qEnvironmentVariable("HEFT_TEST_SERVER_PASSWORD");
            std::printf("reading through the server %s\n", qPrintable(host));
        }

        data::Database db;
        db.setConnectParams(params);
        db.setDatabaseName(QStringLiteral("BENCH"));
        QStringList statements;
        db.traceHook = [&](const QString& sql) { statements.append(sql); };
        db.open();
        fb::Attachment raw = fb::Attachment::attach(params);
        const TableShape issues(raw, QStringLiteral("HEFTE"), kIssueIndex);
        const TableShape stories(raw, QStringLiteral("GESCHICHTEN"), kStoryIndex);
        const int issueCount = firstRow(raw, QStringLiteral("SELECT COUNT(*) FROM HEFTE")).value(0).toInt();
        const int storyCount = firstRow(raw, QStringLiteral("SELECT COUNT(*) FROM GESCHICHTEN")).value(0).toInt();
        std::printf("%d issues, %d stories\n", issueCount, storyCount);
        const int farIssue = std::max(1, issueCount - issueCount / 10);
        const int farStory = std::max(1, storyCount - storyCount / 40);

        // ---- a grid far down the stories, first: its memory counts from a fresh process
        {
            const QVariantList key = stories.keyAt(raw, farStory);
            const int screen = 30;
            const double bare = bestOf(3, [&] {
                readBare(raw, QStringLiteral("SELECT COUNT(*) FROM GESCHICHTEN"), {});
                stories.keyed(raw, key, screen / 2 + 1, false);
                stories.keyed(raw, key, screen / 2, true);
            });
            double peak = 0;
            double best = 1e30;
            int shown = -1;
            for (int run = 0; run < 3; ++run) {
                data::Table table;
                table.setDatabase(&db);
                table.setTableName(QStringLiteral("GESCHICHTEN"));
                table.setIndexName(kStoryIndex);
                data::DataSource source(&table);
                data::DataSetTableModel model;
                model.setDataSource(&source);
                QTableView view;
                view.setModel(&model);
                view.resize(900, view.verticalHeader()->defaultSectionSize() * (screen + 2));
                view.show();
                QCoreApplication::processEvents();
                PeakMemory::reset();
                QElapsedTimer clock;
                clock.start();
                if (qEnvironmentVariableIsSet("HEFT_BENCH_TRACE"))
                    db.traceHook = [&](const QString& sql) { std::printf("%8.2f ms %s\n", clock.nsecsElapsed() / 1e6, qPrintable(sql.left(160))); };
                best = std::min(best, seconds([&] {
                    // Open (the grid counts the rows), go to the record, show the screen around it.
                    table.open();
                    table.locate(stories.keyFields(), key);
                    view.scrollTo(model.index(model.currentRow(), 0), QAbstractItemView::PositionAtCenter);
                    // Paint, read what the paint asked for, until nothing is missing.
                    for (int round = 0; round < 5; ++round) {
                        view.viewport()->repaint();
                        bool missing = false;
                        const int top = view.rowAt(0);
                        const int bottom = view.rowAt(view.viewport()->height() - 1);
                        for (int r = top; r <= bottom && r >= 0; ++r)
                            missing = missing || model.isPlaceholder(r);
                        if (!missing)
                            break;
                        model.fillPendingRows();
                    }
                }));
                db.traceHook = [&](const QString& sql) { statements.append(sql); };
                peak = std::max(peak, PeakMemory::megabytes());
                shown = model.currentRow();
            }
            if (shown != farStory - 1)
                std::fprintf(stderr, "the grid stands on row %d, not %d\n", shown, farStory - 1);
            ratio("grid_far_stories", best, bare, "5.00");
            std::printf("ratio grid_memory_mb %.0f goal 60\n", peak);
        }

        // ---- open and reach the first record
        const QString select = issues.select() + QStringLiteral(" ORDER BY ") + issues.keyList();
        const double rawFirst = bestOf(7, [&] { readBare(raw, select, {}, 1); });
        statements.clear();
        const double oursFirst = bestOf(7, [&] {
            data::Table table;
            openTable(table, db, QStringLiteral("HEFTE"), kIssueIndex);
            for (int f = 0; f < table.fieldCount(); ++f)
                if (!table.fieldAt(f).isBlob())
                    sink = table.fieldAt(f).value();
        });
        ratio("first_record", oursFirst, rawFirst, "1.30");
        int blobReads = 0;
        const QRegularExpression blobColumn(QStringLiteral("\\b(BILD|BESONDERHEITEN)\\b"));
        for (const QString& sql : statements)
            blobReads += sql.contains(blobColumn);
        std::printf("ratio open_blob_reads %d goal 0\n", blobReads);

        // ---- walk every row
        const int heftnr = int(issues.columns.indexOf(QStringLiteral("HEFTNR")));
        qint64 rawSum = 0;
        const double rawWalk = bestOf(3, [&] {
            rawSum = 0;
            fb::Transaction tr(raw, fb::Transaction::ReadOnly);
            fb::Statement st(raw, tr, select);
            fb::ResultSet rs = st.openCursor();
            while (rs.next()) {
                for (int c = 0; c < rs.columnCount(); ++c)
                    sink = rs.value(c);
                rawSum += rs.value(heftnr).toInt();
            }
            tr.commit();
        });
        qint64 oursSum = 0;
        int rows = 0;
        double peak = 0;
        const double oursWalk = bestOf(3, [&] {
            PeakMemory::reset();
            oursSum = 0;
            rows = 0;
            data::Table table;
            openTable(table, db, QStringLiteral("HEFTE"), kIssueIndex);
            data::Field& number = table.fieldByName(QStringLiteral("HEFTNR"));
            while (!table.eof()) {
                oursSum += number.asInteger();
                ++rows;
                table.next();
            }
            peak = std::max(peak, PeakMemory::megabytes());
        });
        if (oursSum != rawSum)
            std::fprintf(stderr, "the walks disagree: %lld against %lld\n", qlonglong(oursSum), qlonglong(rawSum));
        std::printf("walked %d rows\n", rows);
        ratio("full_walk", oursWalk, rawWalk, "2.00");
        std::printf("ratio walk_peak_memory_mb %.0f goal 300\n", peak);

        // ---- locate one key, half-way through the table
        const QVariantList middle = issues.keyAt(raw, rows / 2);
        QStringList conditions;
        for (const QString& k : issues.key)
            conditions.append(k + QStringLiteral(" = ?"));
        const QString byKey = issues.select() + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        const double rawLocate = bestOf(5, [&] { readBare(raw, byKey, middle); });
        double oursLocate = 1e30;
        for (int i = 0; i < 5; ++i) {
            data::Table table;
            openTable(table, db, QStringLiteral("HEFTE"), kIssueIndex);
            oursLocate = std::min(oursLocate, seconds([&] {
                if (!table.locate(issues.keyFields(), middle))
                    std::fprintf(stderr, "the key was not found\n");
            }));
        }
        ratio("locate_key", oursLocate, rawLocate, "none");

        // ---- locate far down, then the neighbours on both sides
        auto locateFar = [&](const char* name, const TableShape& shape, const QString& index, int at) {
            const QVariantList key = shape.keyAt(raw, at);
            const QVariantList tenBefore = shape.keyAt(raw, at - 10);
            const double bare = bestOf(5, [&] {
                shape.keyed(raw, key, 11, false);
                shape.keyed(raw, key, 11, true);
            });
            double ours = 1e30;
            for (int i = 0; i < 5; ++i) {
                data::Table table;
                openTable(table, db, shape.name, index);
                ours = std::min(ours, seconds([&] {
                    table.locate(shape.keyFields(), key);
                    for (int n = 0; n < 10; ++n)
                        table.next();
                    for (int n = 0; n < 20; ++n)
                        table.prior();
                }));
                if (table.fieldValues(shape.keyFields()) != tenBefore)
                    std::fprintf(stderr, "%s: the moves did not end ten rows before the record\n", name);
            }
            ratio(name, ours, bare, "5.00");
        };
        locateFar("locate_far_hefte", issues, kIssueIndex, farIssue);
        locateFar("locate_far_stories", stories, kStoryIndex, farStory);

        // ---- last(), refresh far down, a case-insensitive partial locate
        {
            const double bare = bestOf(3, [&] {
                readBare(raw, stories.select() + QStringLiteral(" ORDER BY ") + stories.order.orderBy(true) + QStringLiteral(" ROWS 1"), {});
            });
            double ours = 1e30;
            for (int i = 0; i < 3; ++i) {
                data::Table table;
                openTable(table, db, QStringLiteral("GESCHICHTEN"), kStoryIndex);
                ours = std::min(ours, seconds([&] { table.last(); }));
                if (table.recNo() != storyCount)
                    std::fprintf(stderr, "last() stands on %d\n", table.recNo());
            }
            ratio("last_stories", ours, bare, "5.00");
        }
        {
            const QVariantList key = stories.keyAt(raw, farStory);
            const double bare = bestOf(5, [&] { stories.keyed(raw, key, 11, false); });
            data::Table table;
            openTable(table, db, QStringLiteral("GESCHICHTEN"), kStoryIndex);
            table.locate(stories.keyFields(), key);
            const double ours = bestOf(5, [&] { table.refresh(); });
            if (table.fieldValues(stories.keyFields()) != key)
                std::fprintf(stderr, "refresh moved the record\n");
            ratio("refresh_far_stories", ours, bare, "5.00");
        }
        {
            const QVariantList key = stories.keyAt(raw, farStory);
            const QString owner = key[0].toString();
            const QString typed = key[1].toString().left(12).toLower();
            QStringList sortKeys;
            for (const data::KeyOrder::Column& c : stories.order.columns()) {
                const bool text = c.type == data::FieldType::String || c.type == data::FieldType::FixedChar;
                sortKeys.append(c.name + (text ? QStringLiteral(" || ''") : QStringLiteral(" + 0")));
            }
            const QString query = QStringLiteral("SELECT FIRST 1 ") + stories.columns.join(QStringLiteral(", "))
                + QStringLiteral(" FROM GESCHICHTEN WHERE OWNER = ? AND UPPER(SERIENTITEL) STARTING WITH UPPER(CAST(? AS VARCHAR(60))) ORDER BY ")
                + sortKeys.join(QStringLiteral(", "));
            const double bare = bestOf(3, [&] { readBare(raw, query, {owner, typed}); });
            const QVariantList expected = firstRow(raw, query, {owner, typed});
            data::Table table;
            openTable(table, db, QStringLiteral("GESCHICHTEN"), kStoryIndex);
            const double ours = bestOf(3, [&] {
                table.first();
                if (!table.locate(QStringLiteral("OWNER;SERIENTITEL"), QVariantList{owner, typed}, data::LocateOptions{true, true}))
                    std::fprintf(stderr, "the title was not found\n");
            });
            if (table.fieldByName(QStringLiteral("SERIENTITEL")).value() != expected.value(int(stories.columns.indexOf(QStringLiteral("SERIENTITEL")))))
                std::fprintf(stderr, "the locate found another title\n");
            ratio("locate_caseless_stories", ours, bare, "5.00");
        }

        // ---- post one edit
        const int posts = 20;
        const QString update = QStringLiteral("UPDATE HEFTE SET ZUSTAND = ? WHERE ") + conditions.join(QStringLiteral(" AND "));
        const double rawPost = bestOf(3, [&] {
            for (int i = 0; i < posts; ++i) {
                fb::Transaction tr(raw);
                fb::Statement st(raw, tr, update);
                st.setParam(0, i % 2 ? QStringLiteral("100") : QStringLiteral("130"));
                for (int k = 0; k < middle.size(); ++k)
                    st.setParam(k + 1, middle[k]);
                st.execute();
                tr.commit();
            }
        });
        data::Table table;
        openTable(table, db, QStringLiteral("HEFTE"), kIssueIndex);
        table.locate(issues.keyFields(), middle);
        data::Field& condition = table.fieldByName(QStringLiteral("ZUSTAND"));
        statements.clear();
        const double oursPost = bestOf(3, [&] {
            for (int i = 0; i < posts; ++i) {
                table.edit();
                condition.setAsString(i % 2 ? QStringLiteral("60") : QStringLiteral("30"));
                table.post();
            }
        });
        if (statements.filter(QStringLiteral("UPDATE")).size() != 3 * posts)
            std::fprintf(stderr, "%d updates for %d posts\n", int(statements.filter(QStringLiteral("UPDATE")).size()), 3 * posts);
        ratio("post_edit", oursPost, rawPost, "2.00");
        table.close();
        db.close();
        raw.detach();
        if (!serverCopy.isEmpty()) {
            // The server's own copy goes with the run.
            fb::Attachment drop = fb::Attachment::attach(params);
            drop.dropDatabase();
        }
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
