// The table converter on 100,000 issues (of a collection with 400,000 stories): the issues table into a Paradox, a
// dBASE III and a delimited ASCII table, each against the bare walk over the
// same table that reads the fields the format keeps from every row (what any
// export must do), measured in the same run on the same collection.
#include "bench/generator/CollectionGenerator.h"

#include "core/schema/CollectionDatabase.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"
#include "platform/fb/Fb.h"
#include "platform/tables/TableExport.h"
#include "platform/widgets/ApplicationObject.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

double seconds(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

// Which fields a format keeps: Paradox every one, dBASE all but the bytes
// (its memos take the texts), delimited ASCII none of the blobs.
enum class Kept { All, AllButBytes, NoBlobs };

bool kept(const data::Field &field, Kept which)
{
    switch (which) {
    case Kept::All: return true;
    case Kept::AllButBytes: return field.dataType() != data::FieldType::Blob;
    case Kept::NoBlobs: break;
    }
    return !field.isBlob();
}

// Every value of every row the format keeps, as the writers read them.
void walk(data::DataSet &table, Kept which)
{
    qsizetype bytes = 0;
    for (table.first(); !table.eof(); table.next())
        for (int i = 0; i < table.fieldCount(); ++i)
            if (kept(table.fieldAt(i), which))
                bytes += table.fieldAt(i).asString().size();
    if (bytes == 0)
        std::fprintf(stderr, "bench_converter: nothing read\n");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::ApplicationObject object(QStringLiteral("bench"));
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/transfer-converter-XXXXXX"));
    const QString collection = dir.filePath(QStringLiteral("skarb.fdb"));
    fb::ConnectParams params;
    params.database = collection;
    params.password = QStringLiteral("masterkey");

    std::printf("generating the collection ...\n");
    std::fflush(stdout);
    {
        fb::Attachment db = CreateCollectionDatabase(params);
        bench::CollectionSize size;
        size.issues = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
        size.storiesPerIssue = 4;
        size.pictureEvery = 0;
        fb::executeAutocommit(db, QStringLiteral("DELETE FROM SKARBLOOKUP"));
        fb::executeAutocommit(db, QStringLiteral("DELETE FROM ZUBEHOER"));
        bench::fillCollection(db, size);
    }

    data::Database database;
    database.setDatabaseName(QStringLiteral("BENCH"));
    database.setConnectParams(params);
    data::Table hefte;
    hefte.setDatabase(&database);
    hefte.setTableName(QStringLiteral("HEFTE"));
    hefte.open();
    walk(hefte, Kept::All); // the rows once through the cache before anything is measured

    struct Format
    {
        const char *name;
        tables::TableType type;
        const char *file;
        Kept kept;
    };
    const Format formats[] = {{"converter_paradox", tables::TableType::Paradox, "HEFTE.db", Kept::All},
                              {"converter_dbase", tables::TableType::DBase, "HEFTE.dbf", Kept::AllButBytes},
                              {"converter_ascii", tables::TableType::Ascii, "HEFTE.txt", Kept::NoBlobs}};
    for (const Format &format : formats) {
        const double bare = seconds([&] { walk(hefte, format.kept); });
        int rows = 0;
        const double export_ = seconds([&] {
            rows = tables::ExportDataSet(hefte, dir.filePath(QString::fromLatin1(format.file)), format.type,
                                         QStringLiteral("intl850"), 0);
        });
        std::printf("%s: %d rows in %.2f s, walk %.2f s\n", format.name, rows, export_, bare);
        std::printf("ratio %s %.2f goal 1.50\n", format.name, export_ / bare);
        std::fflush(stdout);
    }
    return 0;
}
