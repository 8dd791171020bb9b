// The report picture: which blobs print, how large scans are reduced for the
// printer, what a broken picture does, and the names of exported pictures.

#include "ReportTestSupport.h"

#include "platform/data/MemDataSet.h"
#include "platform/report/Export.h"
#include "platform/report/ImageSource.h"
#include "platform/report/Report.h"
#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "tests/views/picture/PictureFixtures.h"
#include "views/reports/QRDBMImage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace report;

namespace {

// Records ID 1.. with the pictures given (an invalid QVariant for none).
std::unique_ptr<data::MemDataSet> records(const QList<QVariant> &pictures)
{
    auto ds = std::make_unique<data::MemDataSet>();
    ds->addFieldDef(QStringLiteral("ID"), data::FieldType::Integer);
    ds->addFieldDef(QStringLiteral("BILD"), data::FieldType::Blob);
    QList<QVariantList> rows;
    int id = 1;
    for (const QVariant &picture : pictures)
        rows.append({id++, picture});
    ds->setRows(rows);
    ds->open();
    return ds;
}

// A report of one picture per record.
struct PictureReport {
    Report report;
    TQRDBMImage *image = nullptr;

    PictureReport(data::DataSet &ds, const QString &field = QStringLiteral("BILD"), bool stretch = true)
    {
        report.setDataSet(&ds);
        Band &detail = report.addBand(BandType::Detail, 60);
        image = &detail.add<TQRDBMImage>();
        image->setDataSet(&ds);
        image->setDataField(field);
        image->setStretch(stretch);
        image->setFrame(FrameLines::all());
        image->setGeometry(5, 5, 32.0, 48.9);
    }

    std::vector<PictureRun> pictures()
    {
        const std::shared_ptr<const Document> document = report.prepare();
        std::vector<PictureRun> runs;
        for (const Page &page : document->pages)
            for (const PictureRun &run : page.pictures)
                runs.push_back(run);
        return runs;
    }
};

QByteArray truncated(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 3);
}

} // namespace

class TestReportPicture : public QObject
{
    Q_OBJECT

    ui::ApplicationObject m_app{QStringLiteral("Heftarchiv")};
    testsupport::RecordingExceptionHandler m_errors;

private slots:
    void initTestCase() { m_app.installExceptionHandler(&m_errors); }
    void init()
    {
        m_errors.messages.clear();
        PictureCache::instance().clear();
    }

    void prescale_data()
    {
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<QSize>("rectangle");
        QTest::addColumn<QSize>("printed");
        // Factors 3 and 3.
        QTest::newRow("large scan") << QSize(2400, 3600) << QSize(756, 1155) << QSize(2268, 3465);
        QTest::newRow("smaller than twice the box") << QSize(600, 900) << QSize(756, 1155) << QSize(600, 900);
        QTest::newRow("just below twice") << QSize(1511, 2309) << QSize(756, 1155) << QSize(1511, 2309);
        QTest::newRow("exactly twice") << QSize(1512, 2310) << QSize(756, 1155) << QSize(1512, 2310);
        // Smaller than the box in one direction: that direction counts 1, the
        // picture is not reduced to nothing.
        QTest::newRow("wide and low") << QSize(2400, 500) << QSize(756, 1155) << QSize(2268, 1155);
        QTest::newRow("narrow and tall") << QSize(300, 3600) << QSize(756, 1155) << QSize(756, 3465);
    }

    void prescale()
    {
        QFETCH(QSize, bitmap);
        QFETCH(QSize, rectangle);
        QFETCH(QSize, printed);
        QImage image(bitmap, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QImage result = PrescaleForPrinting(image, rectangle);
        QCOMPARE(result.size(), printed);
        QCOMPARE(QColor(result.pixel(result.width() / 2, result.height() / 2)), QColor(Qt::darkCyan));
    }

    void everyFormatPrints_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bitmap") << fixtures::bmp(QSize(60, 90)) << QSize(60, 90);
        QTest::newRow("GIF") << fixtures::gif(QSize(60, 90)) << QSize(60, 90);
        QTest::newRow("JFIF JPEG") << fixtures::jpeg(QSize(60, 90)) << QSize(60, 90);
        QTest::newRow("progressive JPEG") << fixtures::jpeg(QSize(60, 90), true) << QSize(60, 90);
        // The picture control's recogniser knows the Exif JPEGs of cameras, and so does its report twin.
        QTest::newRow("Exif JPEG") << fixtures::exifJpeg(QSize(60, 90)) << QSize(60, 90);
        QTest::newRow("placeable metafile") << fixtures::wmf() << QSize(96, 144);
    }

    void everyFormatPrints()
    {
        QFETCH(QByteArray, blob);
        QFETCH(QSize, size);
        auto ds = records({blob});
        PictureReport r(*ds);
        const std::vector<PictureRun> runs = r.pictures();
        QCOMPARE(runs.size(), size_t(1));
        QVERIFY(runs[0].source);
        QVERIFY(runs[0].stretch);
        const QImage decoded = runs[0].source->decode();
        QCOMPARE(decoded.size(), size);
        QVERIFY(m_errors.messages.isEmpty());
    }

    void jpegPrintsWithAtMost256Colours()
    {
        auto ds = records({fixtures::jpeg(QSize(300, 450))});
        PictureReport r(*ds);
        const QImage decoded = r.pictures().at(0).source->decode();
        QCOMPARE(decoded.format(), QImage::Format_Indexed8);
        QVERIFY(decoded.colorCount() <= 256);
        QVERIFY(decoded.colorCount() > 16);
    }

    void stretchedScanIsReducedForThePrinter()
    {
        auto ds = records({fixtures::jpeg(QSize(2400, 3600))});
        PictureReport r(*ds);
        const PictureRun run = r.pictures().at(0);
        // The box of 32.0 × 48.9 mm on a printer of 600 dpi.
        const QImage printed = PictureCache::instance().prepared(*run.source, QSize(756, 1155));
        QCOMPARE(printed.size(), QSize(2268, 3465));
        // At 1200 dpi the box is larger than half the scan: it goes as it is.
        QCOMPARE(PictureCache::instance().prepared(*run.source, QSize(1512, 2310)).size(), QSize(2400, 3600));
    }

    void blobsWithoutAPicture_data()
    {
        QTest::addColumn<QVariant>("blob");
        QTest::addColumn<bool>("stretch");
        QTest::newRow("null, stretched") << QVariant() << true;
        QTest::newRow("unknown bytes, stretched") << QVariant(QByteArray("kein Bild")) << true;
        QTest::newRow("null, own size") << QVariant() << false;
        QTest::newRow("unknown bytes, own size") << QVariant(QByteArray("kein Bild")) << false;
    }

    void blobsWithoutAPicture()
    {
        QFETCH(QVariant, blob);
        QFETCH(bool, stretch);
        auto ds = records({blob});
        PictureReport r(*ds, QStringLiteral("BILD"), stretch);
        const std::shared_ptr<const Document> document = r.report.prepare();
        const Page &page = document->pages.at(0);
        QCOMPARE(page.pictures.size(), size_t(1));
        QVERIFY(!page.pictures[0].source);
        // The box keeps its background and its frame.
        QCOMPARE(page.pictures[0].background, QColor(Qt::white).rgba());
        QCOMPARE(page.lines.size(), size_t(4));
        QVERIFY(m_errors.messages.isEmpty());
    }

    void brokenJpegIsReportedAndTheRecordPrintsWithoutIt()
    {
        auto ds = records({truncated(fixtures::jpeg(QSize(200, 300))), fixtures::jpeg(QSize(20, 30))});
        PictureReport r(*ds);
        const std::vector<PictureRun> runs = r.pictures();
        QCOMPARE(runs.size(), size_t(2));
        QVERIFY(!runs[0].source);
        QVERIFY(runs[1].source);
        QCOMPARE(m_errors.messages.size(), 1);
        QVERIFY2(m_errors.messages.at(0).startsWith(QStringLiteral("JPEG-Fehler")), qPrintable(m_errors.messages.at(0)));
    }

    void fieldThatHoldsNoPicturePrintsTheFrameAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("missing field") << QStringLiteral("TITELBILD");
        QTest::newRow("not a blob") << QStringLiteral("ID");
    }

    void fieldThatHoldsNoPicturePrintsTheFrameAlone()
    {
        QFETCH(QString, field);
        auto ds = records({fixtures::jpeg(QSize(20, 30))});
        PictureReport r(*ds, field);
        const std::shared_ptr<const Document> document = r.report.prepare();
        QVERIFY(!document->pages.at(0).pictures.at(0).source);
        QCOMPARE(document->pages.at(0).lines.size(), size_t(4));
        QVERIFY(!r.image->field());
    }

    void exportedPicturesAreNumbered()
    {
        auto ds = records({fixtures::jpeg(QSize(20, 30)), fixtures::bmp(QSize(20, 30)), fixtures::gif(QSize(20, 30))});
        PictureReport r(*ds);
        QTemporaryDir dir;
        HtmlExport html;
        r.report.exportTo(html, dir.filePath(QStringLiteral("bilder.html")));
        const QStringList files = QDir(html.pictureFolder()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, QStringList({QStringLiteral("EXPORTIMG1.jpg"), QStringLiteral("EXPORTIMG2.bmp"),
                                     QStringLiteral("EXPORTIMG3.gif")}));
        QDir(html.pictureFolder()).removeRecursively();
    }
};

QTEST_MAIN(TestReportPicture)
#include "tst_QRDBMImage.moc"
