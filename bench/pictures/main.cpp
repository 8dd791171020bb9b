// The picture control against bare libjpeg and Qt, on generated covers:
//   decode_stretch  a 2400 × 3600 JPEG cover decoded and stretched into a
//                   300 × 450 control, against libjpeg's own decode with the
//                   same DCT scaling and Qt's smooth scale into a plain widget;
//   browse_covers   1,000 issues browsed record by record on the program's
//                   issues page with a cover on every fifth issue, against the
//                   same browse on the collection without covers.
// The browse also counts the decoded full-size pictures held at any time
// (at most one). Prints "ratio <name> <value> goal <goal>" lines.
//   bench_pictures [--issues N]
#include "bench/generator/CollectionGenerator.h"
#include "bench/generator/CoverArt.h"
#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/WaitEnd.h"
#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"
#include "mainwin/pages/TabSheets.h"
#include "platform/data/MemDataSet.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "views/picture/DBMImage.h"
#include "views/picture/JpegCodec.h"
#include "views/picture/Picture.h"
#include "views/picture/ShownCoverCache.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <memory>

#include <jpeglib.h>

namespace {

double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

void ratio(const char *name, double ours, double bare, const char *goal)
{
    std::printf("%-15s control %9.3f ms  bare %9.3f ms\n", name, ours * 1000.0, bare * 1000.0);
    std::printf("ratio %s %.2f goal %s\n", name, ours / bare, goal);
    std::fflush(stdout);
}

// ---------------------------------------------------------------- bare decode

struct BareError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

extern "C" void bareErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<BareError *>(cinfo->err)->jump, 1);
}

// libjpeg straight: the smallest DCT scale that covers the target, into a QImage.
struct BareDecoder {
    jpeg_decompress_struct cinfo;
    BareError error;
    BareDecoder()
    {
        cinfo.err = jpeg_std_error(&error.pub);
        error.pub.error_exit = bareErrorExit;
        jpeg_create_decompress(&cinfo);
    }
    ~BareDecoder() { jpeg_destroy_decompress(&cinfo); }

    bool decode(const QByteArray &bytes, QSize target, QImage &out)
    {
        if (setjmp(error.jump)) {
            jpeg_abort_decompress(&cinfo);
            return false;
        }
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_EXT_BGRX;
        cinfo.scale_num = picture::JpegDecoder::scaleNumerator(QSize(int(cinfo.image_width), int(cinfo.image_height)), target);
        cinfo.scale_denom = 8;
        jpeg_start_decompress(&cinfo);
        out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = out.scanLine(int(cinfo.output_scanline));
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        return true;
    }
};

// A plain widget that paints an image, as the bare side's control.
class ImageWidget : public QWidget
{
public:
    QImage image;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }
};

void decodeStretch()
{
    bench::CoverPlan plan;
    plan.title = QStringLiteral("Prinz Eisenherz Großband 3");
    plan.number = 30;
    plan.size = QSize(2400, 3600);
    plan.format = bench::CoverFormat::Jpeg;
    const QByteArray cover = bench::MakeCover(plan);

    const int records = 12;
    data::MemDataSet dataSet;
    dataSet.addFieldDef(QStringLiteral("ID"), data::FieldType::Integer);
    dataSet.addFieldDef(QStringLiteral("BILD"), data::FieldType::Blob);
    QList<QVariantList> rows;
    for (int i = 0; i < records; ++i)
        rows.append({i, cover});
    dataSet.setRows(rows);
    data::DataSource source(&dataSet);
    TDBMImage control;
    control.resize(300, 450);
    control.setStretch(true);
    control.show();
    control.setDataSource(&source);
    control.setDataField(QStringLiteral("BILD"));
    dataSet.open();

    ImageWidget plain;
    plain.resize(300, 450);
    plain.show();
    QApplication::processEvents(); // both windows exposed: repaint() paints them
    const QSize client = control.contentsRect().size();
    BareDecoder bare;

    double ours = 1e30, base = 1e30;
    for (int run = 0; run < 5; ++run) {
        const double o = seconds([&] {
            dataSet.first();
            for (int i = 0; i < records; ++i) {
                control.repaint();
                picture::ShownCoverCache::clear(); // every record's cover decoded, as one not shown before
                dataSet.next();
            }
        });
        const double b = seconds([&] {
            for (int i = 0; i < records; ++i) {
                QImage decoded;
                bare.decode(cover, client, decoded);
                plain.image = decoded.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                plain.repaint();
            }
        });
        ours = std::min(ours, o);
        base = std::min(base, b);
    }
    std::printf("cover 2400x3600, %lld bytes, shown in %dx%d\n", static_cast<long long>(cover.size()), client.width(),
                client.height());
    ratio("decode_stretch", ours / records, base / records, "1.5");
}

// ---------------------------------------------------------------- browse

struct Browse {
    double seconds = 0;
    int covers = 0;
    int mostFullSize = 0;
};

Browse browseIssues(const QString &database, const QString &folder, int issues)
{
    SetIniFileName(QDir(folder).filePath(QStringLiteral("skarb.INI")));
    sys::IniFile(IniFileName()).writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), database);
    auto module = std::make_unique<TDMSkarb>();
    module->setScreenFactsSource([] { return ScreenFacts{QSize(1920, 1080), 32}; });
    if (!module->DMSkarbCreate())
        throw std::runtime_error("the data module did not start");
    Browse result;
    {
        // The program's own issues page with its stretched cover.
        TTabSheetHefte page(*module);
        page.DBMImageHefte->setStretch(true);
        page.show();
        QApplication::processEvents(); // exposed: repaint() paints the page
        data::DataSet &issuesTable = *module->TblHefte;
        const auto walk = [&] {
            issuesTable.first();
            for (int i = 0; i < issues && !issuesTable.eof(); ++i) {
                page.repaint();
                result.mostFullSize = std::max(result.mostFullSize, picture::Picture::fullSizeImagesAlive());
                if (!page.DBMImageHefte->shownPicture().isEmpty())
                    ++result.covers;
                issuesTable.next();
            }
        };
        walk(); // the rows and blobs once read, as a user's second pass would find them
        result.covers = 0;
        result.seconds = 1e30;
        for (int run = 0; run < 3; ++run) {
            result.covers = 0;
            result.seconds = std::min(result.seconds, seconds(walk));
        }
    }
    module.reset();
    HideWaitEnd();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption issuesOption(QStringLiteral("issues"), QStringLiteral("issues to browse"), QStringLiteral("N"),
                                          QStringLiteral("1000"));
    parser.addOption(issuesOption);
    parser.addHelpOption();
    parser.process(app);
    const int issues = parser.value(issuesOption).toInt();

    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    ui::ApplicationObject application(QStringLiteral("Heftarchiv"));
    ui::MessageScript messages; // no box stops the run
    try {
        decodeStretch();

        const auto generate = [&](const char *name, int pictureEvery) {
            fb::ConnectParams params;
            params.password = DefaultSysdbaPassword();
            params.database = folder.filePath(QString::fromLatin1(name));
            bench::CollectionSize size;
            size.issues = issues;
            size.pictureEvery = pictureEvery;
            fb::Attachment attachment = CreateCollectionDatabase(params);
            bench::fillCollection(attachment, size);
            attachment.detach();
            return params.database;
        };
        const QString withCovers = generate("covers.fdb", 5);
        const QString without = generate("plain.fdb", 0);
        const Browse plain = browseIssues(without, folder.path(), issues);
        const Browse covered = browseIssues(withCovers, folder.path(), issues);
        std::printf("browsed %d issues, %d with a cover (%.2f ms more each); full-size pictures held at most: %d (goal 1)\n",
                    issues, covered.covers, (covered.seconds - plain.seconds) * 1000.0 / std::max(1, covered.covers),
                    covered.mostFullSize);
        ratio("browse_covers", covered.seconds / issues, plain.seconds / issues, "1.3");
        if (!messages.texts().isEmpty())
            std::fprintf(stderr, "messages: %s\n", qPrintable(messages.texts().join(u'\n')));
        if (covered.mostFullSize > 1) {
            std::fprintf(stderr, "more than one full-size picture was held\n");
            return 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
