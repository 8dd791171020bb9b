// The dataset layer against the same work written straight on the Firebird
// layer, on a generated collection of 100,000 issues: opening HEFTE in its
// key order up to the first record, walking all rows, locating one key and
// posting one edit. Prints "ratio <name> <ours / raw> goal <goal>" lines.
//   bench_datasets [--issues N] [--database existing.fdb]
#include "bench/generator/CollectionGenerator.h"
#include "core/schema/CollectionDatabase.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"
#include "platform/fb/Fb.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kKeyIndex = QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG");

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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption issuesOption(QStringLiteral("issues"), QStringLiteral("issues to generate"),
                                          QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption databaseOption(QStringLiteral("database"), QStringLiteral("use this generated database"),
                                            QStringLiteral("path"));
    parser.addOptions({issuesOption, databaseOption});
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir folder;
    fb::ConnectParams params;
    params.password = QStringLiteral("masterkey");
    try {
        if (parser.isSet(databaseOption)) {
            params.database = parser.value(databaseOption);
        } else {
            params.database = folder.filePath(QStringLiteral("collection.fdb"));
            bench::CollectionSize size;
            size.issues = parser.value(issuesOption).toInt();
            const double made = seconds([&] {
                fb::Attachment attachment = CreateCollectionDatabase(params);
                bench::fillCollection(attachment, size);
            });
            std::printf("generated %d issues in %.1f s\n", size.issues, made);
        }

        data::Database db;
        db.setConnectParams(params);
        db.setDatabaseName(QStringLiteral("BENCH"));
        QStringList statements;
        db.traceHook = [&](const QString& sql) { statements.append(sql); };
        db.open();
        fb::Attachment raw = fb::Attachment::attach(params);

        // The columns a browsing table reads, in the key order.
        QStringList columns;
        for (const fb::ColumnDefinition& c : fb::catalogue::tableColumns(raw, QStringLiteral("HEFTE")))
            if (c.fieldType != 261)
                columns.append(c.name);
        QStringList key;
        for (const fb::IndexDefinition& index : fb::catalogue::tableIndexes(raw, QStringLiteral("HEFTE")))
            if (index.name == kKeyIndex)
                key = index.segments;
        const QString select = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
            + QStringLiteral(" FROM HEFTE ORDER BY ") + key.join(QStringLiteral(", "));
        const int heftnr = int(columns.indexOf(QStringLiteral("HEFTNR")));

        auto openTable = [&](data::Table& table) {
            table.setDatabase(&db);
            table.setTableName(QStringLiteral("HEFTE"));
            table.setIndexName(kKeyIndex);
            table.open();
        };

        // 1. Open and reach the first record.
        QVariant sink;
        const double rawFirst = bestOf(7, [&] {
            fb::Transaction tr(raw, fb::Transaction::ReadOnly);
            fb::Statement st(raw, tr, select);
            fb::ResultSet rs = st.openCursor();
            if (rs.next())
                for (int c = 0; c < rs.columnCount(); ++c)
                    sink = rs.value(c);
            rs.close();
            tr.commit();
        });
        statements.clear();
        const double oursFirst = bestOf(7, [&] {
            data::Table table;
            openTable(table);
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

        // 2. Walk every row.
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
            openTable(table);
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

        // 3. Locate one key, half-way through the table.
        QVariantList keyValues;
        {
            fb::Transaction tr(raw, fb::Transaction::ReadOnly);
            fb::Statement st(raw, tr, QStringLiteral("SELECT ") + key.join(QStringLiteral(", ")) + QStringLiteral(" FROM HEFTE ORDER BY ")
                                          + key.join(QStringLiteral(", ")) + QStringLiteral(" ROWS %1 TO %1").arg(rows / 2));
            fb::ResultSet rs = st.openCursor();
            rs.next();
            for (int c = 0; c < rs.columnCount(); ++c)
                keyValues.append(rs.value(c));
        }
        QStringList conditions;
        for (const QString& k : key)
            conditions.append(k + QStringLiteral(" = ?"));
        const QString byKey = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM HEFTE WHERE ")
            + conditions.join(QStringLiteral(" AND "));
        const double rawLocate = bestOf(5, [&] {
            fb::Transaction tr(raw, fb::Transaction::ReadOnly);
            fb::Statement st(raw, tr, byKey);
            for (int i = 0; i < keyValues.size(); ++i)
                st.setParam(i, keyValues[i]);
            fb::ResultSet rs = st.openCursor();
            if (rs.next())
                for (int c = 0; c < rs.columnCount(); ++c)
                    sink = rs.value(c);
            rs.close();
            tr.commit();
        });
        const QString keyFields = key.join(QLatin1Char(';'));
        double oursLocate = 1e30;
        for (int i = 0; i < 5; ++i) {
            data::Table table;
            openTable(table);
            oursLocate = std::min(oursLocate, seconds([&] {
                if (!table.locate(keyFields, keyValues))
                    std::fprintf(stderr, "the key was not found\n");
            }));
        }
        ratio("locate_key", oursLocate, rawLocate, "none");

        // 4. Post one edit of that record.
        const int posts = 20;
        const QString update = QStringLiteral("UPDATE HEFTE SET ZUSTAND = ? WHERE ") + conditions.join(QStringLiteral(" AND "));
        const double rawPost = bestOf(3, [&] {
            for (int i = 0; i < posts; ++i) {
                fb::Transaction tr(raw);
                fb::Statement st(raw, tr, update);
                st.setParam(0, i % 2 ? QStringLiteral("100") : QStringLiteral("130"));
                for (int k = 0; k < keyValues.size(); ++k)
                    st.setParam(k + 1, keyValues[k]);
                st.execute();
                tr.commit();
            }
        });
        data::Table table;
        openTable(table);
        table.locate(keyFields, keyValues);
        data::Field& condition = table.fieldByName(QStringLiteral("ZUSTAND"));
        const double oursPost = bestOf(3, [&] {
            for (int i = 0; i < posts; ++i) {
                table.edit();
                condition.setAsString(i % 2 ? QStringLiteral("60") : QStringLiteral("30"));
                table.post();
            }
        });
        ratio("post_edit", oursPost, rawPost, "2.00");
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
