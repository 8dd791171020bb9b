// The list report of the issues of a generated collection (100,000 by
// default) to PDF, against a bare loop that draws the same texts with
// QPainter on a QPdfWriter in the same run. Prints
// "ratio <name> <value> goal <goal>" lines.
//   bench_reports [--issues N] [--database existing.fdb] [--pdf keep.pdf] [--runs N]
#include "bench/generator/CollectionGenerator.h"
#include "bench/generator/CollectionOptions.h"
#include "core/schema/CollectionDatabase.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"
#include "platform/report/FontRegistry.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Printing.h"
#include "platform/report/Units.h"
#include "views/report/DataSetBuilder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>

namespace {

double seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Resident memory of the process in MB: now, and the peak since reset().
struct Memory {
    static void reset()
    {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly))
            f.write("5");
    }
    static double megabytes(const char* key)
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(qsizetype(strlen(key))).trimmed().split(' ').front().toDouble() / 1024.0;
        return -1;
    }
    static double peak() { return megabytes("VmHWM:"); }
    static double now() { return megabytes("VmRSS:"); }
};

// One text of the bare loop: where and in which font it is drawn.
struct PlainText {
    int page;
    int font;
    QPointF origin; // PDF dots
    QString text;
};

} // namespace

int main(int argc, char* argv[])
{
    // Fonts and printing need the GUI, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const bench::CollectionOptions collection(1);
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), QStringLiteral("keep the list report's PDF here"),
                                       QStringLiteral("path"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("runs of each, the best counts"),
                                        QStringLiteral("N"), QStringLiteral("3"));
    parser.addOptions(collection.options() << pdfOption << runsOption);
    parser.addHelpOption();
    parser.process(app);

    QTemporaryDir folder;
    fb::ConnectParams params;
    params.password = QStringLiteral("masterkey");
    try {
        collection.prepare(parser, params, folder.filePath(QStringLiteral("collection.fdb")));
        const QString pdf = parser.isSet(pdfOption) ? parser.value(pdfOption) : folder.filePath(QStringLiteral("liste.pdf"));
        const QString barePdf = folder.filePath(QStringLiteral("bare.pdf"));

        data::Database db;
        db.setConnectParams(params);
        db.setDatabaseName(QStringLiteral("BENCH"));
        db.open();
        const auto openIssues = [&](data::Table& table) {
            table.setDatabase(&db);
            table.setTableName(QStringLiteral("HEFTE"));
            table.setIndexName(QStringLiteral("HEFTE_SERIE_ED_V_UT_NR_AUSG"));
            table.open();
        };

        const ListPrintPauses pauses{0, 0};
        std::printf("pauses: page start %d ms, final wait %d ms\n", pauses.pageStart, pauses.finalWait);

        // Ours: build the list report of the open table, run it into its page model, write the PDF.
        double prepared = 0;
        const auto listReport = [&](data::Table& table, const QString& path) {
            TQRDataSetBuilder builder(nullptr, pauses.pageStart);
            builder.setDataSet(&table);
            builder.setMaxWidth(10);
            builder.setTitleText(QStringLiteral("Vorschau - HEFTE"));
            builder.setActive(true);
            builder.setTitle(QStringLiteral("Vorschau - HEFTE"));
            std::shared_ptr<const report::Document> document;
            prepared = seconds([&] { document = builder.report()->prepare(); });
            report::writePdf(*document, path);
            return document;
        };
        // The bare loop: the same texts where the page model has them, drawn straight.
        const report::FontRegistry& fonts = report::FontRegistry::instance();
        const auto bareLoop = [&](const std::vector<PlainText>& texts, const report::Document& document) {
            QPdfWriter writer(barePdf);
            writer.setResolution(1200);
            writer.setPageLayout(document.pageLayout());
            QPainter painter(&writer);
            int page = 0;
            int font = -1;
            for (const PlainText& t : texts) {
                if (t.page != page) {
                    writer.newPage();
                    page = t.page;
                }
                if (t.font != font) {
                    font = t.font;
                    painter.setFont(fonts.font(font));
                }
                painter.drawText(t.origin, t.text);
            }
        };

        const int runs = std::max(1, parser.value(runsOption).toInt());
        double ours = 1e30;
        double bare = 1e30;
        std::shared_ptr<const report::Document> document;
        std::vector<PlainText> texts;
        auto table = std::make_unique<data::Table>();
        for (int run = 0; run < runs; ++run) {
            // A table of its own each time, read from the server as the report walks it.
            table = std::make_unique<data::Table>();
            openIssues(*table);
            document.reset();
            ours = std::min(ours, seconds([&] { document = listReport(*table, pdf); }));
            if (texts.empty()) {
                const double dots = 1200.0 / report::kMmPerInch;
                for (int p = 0; p < document->pageCount(); ++p)
                    for (const report::TextRun& r : document->pages[size_t(p)].texts) {
                        if (r.isOffPage() || r.text.isEmpty())
                            continue;
                        const report::VisibleText visible = report::visibleText(r);
                        texts.push_back({p, r.font, QPointF(visible.left * dots, (r.top + fonts.ascent(r.font)) * dots),
                                         r.text.mid(visible.from, visible.length)});
                    }
            }
            bare = std::min(bare, seconds([&] { bareLoop(texts, *document); }));
        }
        std::printf("%d issues, %d pages, %zu texts, %s\n", table->recordCount(), document->pageCount(), texts.size(),
                    document->orientation == QPageLayout::Landscape ? "landscape" : "portrait");
        std::printf("%-24s ours %9.3f s (page model %.3f s)  bare %9.3f s  (best of %d)\n", "list_pdf", ours, prepared, bare, runs);
        std::printf("ratio list_pdf %.2f goal 1.50\n", ours / bare);

        // Memory of one more run over the rows already read: the page model's heap (its pages of texts and
        // places; pictures would be sources, not bitmaps), and what writing the PDF needs on top of it,
        // which must not grow with the pages.
        texts.clear();
        texts.shrink_to_fit();
        document.reset();
        malloc_trim(0);
        const auto heapInUse = [] {
            const struct mallinfo2 info = mallinfo2();
            return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
        };
        const double heapBefore = heapInUse();
        {
            TQRDataSetBuilder builder(nullptr, pauses.pageStart);
            builder.setDataSet(table.get());
            builder.setMaxWidth(10);
            builder.setActive(true);
            document = builder.report()->prepare();
        }
        const double model = heapInUse() - heapBefore;
        qint64 textCount = 0;
        for (const report::Page& page : document->pages)
            textCount += qint64(page.texts.size());
        const double rssBefore = Memory::now();
        Memory::reset();
        report::writePdf(*document, folder.filePath(QStringLiteral("again.pdf")));
        const double writer = Memory::peak() - rssBefore;
        std::printf("memory: page model %.0f MB for %lld texts on %d pages; writing the PDF %.0f MB more at its peak\n", model,
                    qlonglong(textCount), document->pageCount(), writer);
        std::printf("ratio list_model_bytes_per_text %.0f goal 200\n", model * 1024.0 * 1024.0 / double(textCount));
        std::printf("ratio list_pdf_writer_memory_mb %.0f goal 64\n", writer);
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
