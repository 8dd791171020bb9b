#include "ReportFixtures.h"

#include "platform/report/PagePainter.h"
#include "platform/report/Preview.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Units.h"

#include <QBuffer>
#include <QPainter>
#include <QScrollArea>
#include <QtTest>

using namespace report;

namespace {

QByteArray pngOf(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The page rendered at 96 dpi.
QImage render(const Document& document, int page = 0)
{
    const double dpi = 96;
    const QSizeF paper = document.paperSize();
    QImage image(QSize(int(mmToDots(paper.width(), dpi)), int(mmToDots(paper.height(), dpi))), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, document, page, dpi);
    return image;
}

QColor pixelAt(const QImage& image, double xMm, double yMm)
{
    return image.pixelColor(int(mmToDots(xMm, 96)), int(mmToDots(yMm, 96)));
}

} // namespace

// Previews, the preview window and the pictures of the page model.
class TestReportOutput : public QObject {
    Q_OBJECT

private slots:
    void previewGoesToTheSink()
    {
        auto ds = fixtures::issues(5);
        fixtures::ListLayout layout(ds.get());
        QList<ReportState> states;
        connect(&layout.report, &Report::stateChanged, this, [&](ReportState s) { states.append(s); });
        PreviewCapture capture;
        ReportState whileShown = ReportState::Idle;
        capture.whileShown = [&](const Document&) { whileShown = layout.report.state(); };
        layout.report.preview(false);
        QCOMPARE(capture.documents().size(), 1);
        QCOMPARE(capture.modalFlags(), QList<bool>{false});
        QCOMPARE(capture.last()->title, QStringLiteral("Liste"));
        QCOMPARE(whileShown, ReportState::Previewing);
        QCOMPARE(states, QList<ReportState>({ReportState::Preparing, ReportState::Idle, ReportState::Previewing, ReportState::Idle}));
        QVERIFY(layout.report.isIdle());
    }

    void previewWindowShowsPageByPage()
    {
        auto ds = fixtures::issues(100);
        fixtures::ListLayout layout(ds.get());
        PreviewWindow window(layout.report.prepare());
        window.resize(800, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The whole page fills the room the window has.
        QVERIFY2(window.scale() * 297 > 700 && window.scale() * 297 < 1000, qPrintable(QString::number(window.scale())));
        QCOMPARE(window.pageText(), QStringLiteral("Seite 1 von 3"));
        window.showPage(7);
        QCOMPARE(window.currentPage(), 2);
        QCOMPARE(window.pageText(), QStringLiteral("Seite 3 von 3"));
        QTest::keyClick(&window, Qt::Key_PageUp);
        QCOMPARE(window.currentPage(), 1);

        window.setZoom(PreviewWindow::Zoom::Actual);
        QCOMPARE(window.scale(), window.logicalDpiX() / kMmPerInch);
        window.setZoom(PreviewWindow::Zoom::PageWidth);
        const double byWidth = window.scale();
        window.setZoom(PreviewWindow::Zoom::WholePage);
        QVERIFY(window.scale() <= byWidth);
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());

        QVERIFY(PreviewWindow::closeFirstOpen());
        QVERIFY(!window.isVisible());
    }

    void closingWithoutPreviews()
    {
        QVERIFY(!PreviewWindow::closeFirstOpen());
    }

    void prescaling_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("prepared");
        QTest::newRow("large cover") << QSize(2400, 3600) << QSize(756, 1155) << QSize(2268, 3465);
        QTest::newRow("small cover") << QSize(600, 900) << QSize(756, 1155) << QSize(600, 900);
        QTest::newRow("wide strip") << QSize(2000, 100) << QSize(500, 500) << QSize(2000, 500);
    }
    void prescaling()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, target);
        QFETCH(QSize, prepared);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QCOMPARE(prescaled(image, target).size(), prepared);
    }

    void resizerReducesOnce()
    {
        QList<QSize> asked;
        QImage large(2400, 3600, QImage::Format_RGB32);
        large.fill(Qt::blue);
        const auto source = ImageSource::fromProducer([large] { return large; }, [&](const QImage& image, QSize size) {
            asked.append(size);
            return image.scaled(size);
        });
        PictureCache& cache = PictureCache::instance();
        QCOMPARE(cache.prepared(*source, QSize(756, 1155)).size(), QSize(2268, 3465));
        QCOMPARE(cache.prepared(*source, QSize(756, 1155)).size(), QSize(2268, 3465));
        QCOMPARE(asked, QList<QSize>{QSize(2268, 3465)});
    }

    void picturesAreDecodedLazilyAndOnce()
    {
        int decoded = 0;
        const QByteArray red = pngOf(QSize(300, 300), Qt::red);
        Report report;
        Band& detail = report.addBand(BandType::Detail, 60);
        Image& stretched = detail.add<Image>();
        stretched.setGeometry(10, 10, 30, 40);
        stretched.setStretch(true);
        stretched.sourceProvider = [&](Image&) {
            return ImageSource::fromData(red, [&](const QByteArray& bytes) {
                ++decoded;
                return QImage::fromData(bytes);
            });
        };
        Image& centred = detail.add<Image>();
        centred.setGeometry(60, 10, 40, 40);
        centred.sourceProvider = [](Image&) { return ImageSource::fromData(pngOf(QSize(38, 38), Qt::green)); };
        const auto document = report.prepare();
        QCOMPARE(decoded, 0);

        PictureCache::instance().clear();
        const QImage page = render(*document);
        QCOMPARE(decoded, 1);
        // Stretched over its box; the other at its own size (10 mm at 1/96 inch a pixel), centred in its box.
        QCOMPARE(pixelAt(page, 10 + 10 + 2, 10 + 10 + 2), QColor(Qt::red));
        QCOMPARE(pixelAt(page, 10 + 40 - 2, 10 + 50 - 2), QColor(Qt::red));
        QCOMPARE(pixelAt(page, 10 + 80, 10 + 30), QColor(Qt::green));
        QCOMPARE(pixelAt(page, 10 + 62, 10 + 12), QColor(Qt::white));
        render(*document);
        QCOMPARE(decoded, 1);
    }

    void cacheStaysWithinItsLimit()
    {
        PictureCache& cache = PictureCache::instance();
        cache.clear();
        cache.setLimit(1024 * 1024);
        for (int i = 0; i < 20; ++i) {
            const auto source = ImageSource::fromData(pngOf(QSize(200, 200), Qt::yellow));
            cache.prepared(*source, QSize(100, 100 + i));
        }
        QVERIFY(cache.cachedBytes() <= 1024 * 1024);
        cache.setLimit(64ll * 1024 * 1024);
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_output.moc"
