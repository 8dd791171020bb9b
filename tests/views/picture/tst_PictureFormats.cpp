// The picture formats: recognition by the first bytes, the decoders and
// encoders, the metafile player, resampling, rotation and the print fit.
#include "PictureFixtures.h"

#include "platform/widgets/ApplicationObject.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "views/picture/JpegCodec.h"
#include "views/picture/Metafile.h"
#include "views/picture/Picture.h"
#include "views/picture/PictureGeometry.h"
#include "views/picture/PictureLoader.h"
#include "views/picture/QtCodecs.h"
#include "views/picture/Resampler.h"

#include <QPainter>
#include <QtTest>

using namespace picture;

Q_DECLARE_METATYPE(picture::PictureKind)

namespace {

JpegDecodeOptions atLeast(QSize size)
{
    JpegDecodeOptions options;
    options.atLeast = size;
    return options;
}

JpegDecodeOptions inPalette(int colours)
{
    JpegDecodeOptions options;
    options.paletteColours = colours;
    return options;
}

PictureLoadOptions shownAt(QSize size)
{
    PictureLoadOptions options;
    options.displaySize = size;
    return options;
}

JpegEncodeOptions progressive()
{
    JpegEncodeOptions options;
    options.progressive = true;
    return options;
}

bool hasMarker(const QByteArray &jpeg, quint8 marker)
{
    // Markers up to the first scan: FF xx with a length.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        const quint8 m = quint8(jpeg[at + 1]);
        if (m == marker)
            return true;
        if (m == 0xDA)
            break;
        at += 2 + (quint8(jpeg[at + 2]) << 8 | quint8(jpeg[at + 3]));
    }
    return false;
}

} // namespace

class TestPictureFormats : public QObject
{
    Q_OBJECT

    ui::ApplicationObject m_app{QStringLiteral("Test")};
    testsupport::RecordingExceptionHandler m_errors;
    JpegDecoder m_decoder;

private slots:
    void initTestCase() { m_app.installExceptionHandler(&m_errors); }
    void init() { m_errors.messages.clear(); }

    void recognition_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<PictureKind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("BM") << fixtures::bmp(QSize(5, 3)) << PictureKind::Bitmap << QSize(5, 3);
        QTest::newRow("GIF87a") << fixtures::gif(QSize(7, 4), 1, true) << PictureKind::Gif << QSize(7, 4);
        QTest::newRow("GIF89a") << fixtures::gif(QSize(7, 4)) << PictureKind::Gif << QSize(7, 4);
        QTest::newRow("JFIF") << fixtures::jpeg(QSize(40, 60)) << PictureKind::Jpeg << QSize(40, 60);
        QTest::newRow("Exif JPEG") << fixtures::exifJpeg(QSize(40, 60)) << PictureKind::Jpeg << QSize(40, 60);
        QTest::newRow("progressive JPEG") << fixtures::jpeg(QSize(33, 17), true) << PictureKind::Jpeg << QSize(33, 17);
        QTest::newRow("WMF") << fixtures::wmf() << PictureKind::Metafile << QSize(96, 144);
        QTest::newRow("unknown") << QByteArray("PK\x03\x04 not a picture") << PictureKind::None << QSize();
        QTest::newRow("SOI alone") << QByteArray("\xFF\xD8\xFF", 3) << PictureKind::None << QSize();
        QTest::newRow("empty") << QByteArray() << PictureKind::None << QSize();
    }
    void recognition()
    {
        QFETCH(QByteArray, blob);
        QFETCH(PictureKind, kind);
        QFETCH(QSize, size);
        QCOMPARE(RecognisePictureFormat(blob), kind);
        const Picture picture = LoadPictureFromBytes(blob, m_decoder);
        QCOMPARE(picture.kind(), kind);
        QCOMPARE(picture.isEmpty(), kind == PictureKind::None);
        if (kind != PictureKind::None)
            QCOMPARE(picture.size(), size);
        QCOMPARE(m_errors.messages, QStringList());
    }

    // Truncated files: a bitmap's reader stays silent and the fallback names
    // the bitmap; a JPEG reports its own error first.
    void truncatedPictures_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<QStringList>("recognitionMessages");
        const QByteArray bmp = fixtures::bmp(QSize(64, 64));
        const QByteArray jpeg = fixtures::jpeg(QSize(256, 256));
        QTest::newRow("BMP cut in its pixels") << bmp.left(bmp.size() / 2) << QStringList();
        QTest::newRow("BMP cut in its header") << bmp.left(20) << QStringList();
        QByteArray huge = bmp;
        for (int i = 18; i < 26; ++i)
            huge[i] = char(0x7f); // width and height near 2^31
        QTest::newRow("BMP of an impossible size") << huge << QStringList();
        QTest::newRow("JPEG cut in its scan") << jpeg.left(jpeg.size() / 2) << QStringList{QStringLiteral("JPEG-Fehler #120")};
        QTest::newRow("JPEG cut in its header") << jpeg.left(30) << QStringList{QStringLiteral("JPEG-Fehler #120")};
    }
    void truncatedPictures()
    {
        QFETCH(QByteArray, blob);
        QFETCH(QStringList, recognitionMessages);
        const Picture picture = LoadPictureFromBytes(blob, m_decoder);
        QVERIFY(picture.isEmpty());
        // 120: libjpeg's "Premature end of JPEG file".
        QCOMPARE(m_errors.messages, recognitionMessages);
        try {
            LoadBitmapFallback(blob);
            QFAIL("the fallback read a broken picture");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), QStringLiteral("Bitmap ist ungültig"));
        }
    }

    void graphicFieldHeader()
    {
        const QByteArray bmp = fixtures::bmp(QSize(3, 2));
        QByteArray blob;
        blob.append("\x01\x00\x00\x01", 4);
        const quint32 size = quint32(bmp.size());
        for (int i = 0; i < 4; ++i)
            blob.append(char(size >> (8 * i) & 0xff));
        blob.append(bmp);
        QCOMPARE(RecognisePictureFormat(blob), PictureKind::None);
        QCOMPARE(LoadBitmapFallback(blob).size(), QSize(3, 2));
        // A header whose size does not match is not one: the data is no bitmap then.
        blob[4] = char(blob[4] + 1);
        QVERIFY_THROWS_EXCEPTION(AppError, LoadBitmapFallback(blob));
        QVERIFY(LoadBitmapFallback(QByteArray()).isEmpty());
    }

    void jpegScaling_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<int>("numerator");
        QTest::newRow("cover into the control") << QSize(2400, 3600) << QSize(296, 446) << 1;
        QTest::newRow("exactly an eighth") << QSize(2400, 3600) << QSize(300, 450) << 1;
        QTest::newRow("one pixel more") << QSize(2400, 3600) << QSize(301, 450) << 2;
        QTest::newRow("small cover") << QSize(600, 900) << QSize(296, 446) << 4;
        QTest::newRow("larger than the picture") << QSize(600, 900) << QSize(700, 1000) << 8;
    }
    void jpegScaling()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, atLeast);
        QFETCH(int, numerator);
        QCOMPARE(JpegDecoder::scaleNumerator(picture, atLeast), numerator);
    }

    void jpegDecodesScaledAndInPalette()
    {
        const QByteArray jpeg = fixtures::jpeg(QSize(400, 600));
        QCOMPARE(m_decoder.readInfo(jpeg).size, QSize(400, 600));
        QImage scaled = m_decoder.decode(jpeg, atLeast(QSize(90, 140)));
        QCOMPARE(scaled.size(), QSize(100, 150));
        // The red quarter at the top left survives the scaling.
        QVERIFY(qRed(scaled.pixel(5, 5)) > 200 && qGreen(scaled.pixel(5, 5)) < 60);

        const QImage palette = m_decoder.decode(jpeg, inPalette(256));
        QCOMPARE(palette.format(), QImage::Format_Indexed8);
        QVERIFY(palette.colorCount() <= 256 && palette.colorCount() > 16);
        QCOMPARE(palette.size(), QSize(400, 600));

        // Picture keeps the small decode and decodes again for its full size.
        const Picture cover = LoadPictureFromBytes(jpeg, m_decoder, shownAt(QSize(90, 140)));
        QCOMPARE(cover.imageAtLeast(QSize(90, 140)).size(), QSize(100, 150));
        QCOMPARE(cover.toImage().size(), QSize(400, 600));
        QCOMPARE(cover.storedBytes(), jpeg);
    }

    // At 1/8 a progressive file is read only as far as its DC scans.
    void progressiveAtAnEighth()
    {
        const QImage pattern = fixtures::patternImage(QSize(400, 600));
        JpegEncodeOptions options = progressive();
        const QByteArray jpeg = EncodeJpeg(pattern, options);
        const QImage eighth = m_decoder.decode(jpeg, atLeast(QSize(50, 75)));
        QCOMPARE(eighth.size(), QSize(50, 75));
        const QImage full = m_decoder.decode(jpeg);
        for (const QPoint p : {QPoint(2, 2), QPoint(25, 40), QPoint(49, 74), QPoint(30, 10)}) {
            // Each pixel is the mean of its block.
            int r = 0, g = 0, b = 0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const QRgb q = full.pixel(p.x() * 8 + x, p.y() * 8 + y);
                    r += qRed(q), g += qGreen(q), b += qBlue(q);
                }
            const QRgb got = eighth.pixel(p);
            QVERIFY2(std::abs(qRed(got) - r / 64) <= 6 && std::abs(qGreen(got) - g / 64) <= 6 && std::abs(qBlue(got) - b / 64) <= 6,
                     qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
        }
        // A file cut after its DC scans fails at 1/8 as it does in full.
        const QByteArray cut = jpeg.left(jpeg.size() * 2 / 3);
        QVERIFY_THROWS_EXCEPTION(JpegError, m_decoder.decode(cut, atLeast(QSize(50, 75))));
        QVERIFY_THROWS_EXCEPTION(JpegError, m_decoder.decode(cut));
    }

    void jpegProgress()
    {
        QList<std::pair<ProgressStage, int>> steps;
        JpegDecodeOptions options;
        options.progress = [&](ProgressStage stage, int percent) { steps.append({stage, percent}); };
        m_decoder.decode(fixtures::jpeg(QSize(640, 640), true), options);
        QVERIFY(steps.size() >= 3);
        QCOMPARE(steps.first().first, ProgressStage::Starting);
        QCOMPARE(steps.last(), std::make_pair(ProgressStage::Ending, 100));
        for (qsizetype i = 2; i < steps.size() - 1; ++i)
            QVERIFY(steps[i].second >= steps[i - 1].second);
    }

    void jpegErrorsNeverEndTheProgram()
    {
        QByteArray broken = fixtures::jpeg(QSize(64, 64));
        broken[20] = char(0xFF);
        broken[21] = char(0xC9); // arithmetic coding: no decoder for it... or a broken table
        for (const QByteArray &blob : {broken, QByteArray("\xFF\xD8\xFF\xE0", 4), QByteArray("\xFF\xD8\xFF\xDB\x00\x02", 6)}) {
            QVERIFY_THROWS_EXCEPTION(JpegError, m_decoder.decode(blob));
        }
        // The decoder is still good for the next picture.
        QCOMPARE(m_decoder.decode(fixtures::jpeg(QSize(8, 8))).size(), QSize(8, 8));
    }

    void jpegEncoding()
    {
        const QByteArray jpeg = EncodeJpeg(fixtures::patternImage(QSize(30, 20)));
        QVERIFY(jpeg.startsWith(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)));
        QVERIFY(hasMarker(jpeg, 0xC0)); // baseline
        QVERIFY(!hasMarker(jpeg, 0xC2));
        QVERIFY(hasMarker(EncodeJpeg(fixtures::patternImage(QSize(30, 20)), progressive()), 0xC2));
        QCOMPARE(m_decoder.decode(jpeg).size(), QSize(30, 20));
    }

    void gifFrames()
    {
        QCOMPARE(DecodeGif(fixtures::gif(QSize(6, 6))).frameCount, 1);
        QCOMPARE(DecodeGif(fixtures::gif(QSize(6, 6), 3)).frameCount, 3);
        const QImage first = DecodeGif(fixtures::gif(QSize(40, 40))).first;
        QCOMPARE(QColor(first.pixel(1, 1)), QColor(Qt::green)); // the first frame's mark
        QCOMPARE(QColor(first.pixel(1, 20)).red(), 0);
    }

    void storedBytesAreTheSourceBytes()
    {
        for (const QByteArray &blob : {fixtures::jpeg(QSize(20, 30)), fixtures::exifJpeg(QSize(20, 30)),
                                       fixtures::gif(QSize(20, 30), 2), fixtures::wmf()}) {
            const Picture picture = LoadPictureFromBytes(blob, m_decoder);
            QVERIFY(!picture.isEmpty());
            QCOMPARE(picture.storedBytes(), blob);
        }
        // A bitmap is written as a BMP file of its pixels.
        const QImage image = fixtures::patternImage(QSize(9, 7));
        const QByteArray bmp = Picture::fromBitmap(image).storedBytes();
        QVERIFY(bmp.startsWith("BM"));
        QCOMPARE(DecodeBitmap(bmp).convertToFormat(QImage::Format_RGB32), image);
    }

    void metafilePlays()
    {
        const Metafile metafile(fixtures::wmf());
        QCOMPARE(metafile.size(), QSize(96, 144));
        QVERIFY(metafile.isPlayable());
        const QImage image = metafile.render(QSize(100, 150));
        QCOMPARE(image.size(), QSize(100, 150));
        QCOMPARE(QColor(image.pixel(50, 20)), QColor(Qt::blue));   // the rectangle
        QCOMPARE(QColor(image.pixel(93, 70)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(62, 93)), QColor(Qt::red));    // the ellipse
        QCOMPARE(QColor(image.pixel(3, 11)), QColor(Qt::green));   // the embedded bitmap's bottom row
        QCOMPARE(QColor(image.pixel(3, 3)), QColor(Qt::white));    // and its top row
    }

    void brokenMetafiles_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("playable");
        const QByteArray good = fixtures::wmf();
        QTest::newRow("headers cut") << good.left(30) << false << false;
        QByteArray noFrame = good;
        noFrame[10] = 0, noFrame[11] = 0; // right = left
        QTest::newRow("empty frame") << noFrame << false << false;
        QByteArray noInch = good;
        noInch[14] = 0, noInch[15] = 0;
        QTest::newRow("no units per inch") << noInch << false << false;
        QTest::newRow("records cut") << good.left(good.size() - 40) << true << true;
        QTest::newRow("no records") << good.left(40) << true << false;
        QByteArray huge = good;
        huge[40] = char(0xff), huge[41] = char(0xff), huge[42] = char(0xff), huge[43] = char(0x7f);
        QTest::newRow("record longer than the file") << huge << true << false;
    }
    void brokenMetafiles()
    {
        QFETCH(QByteArray, blob);
        QFETCH(bool, valid);
        QFETCH(bool, playable);
        if (!valid) {
            try {
                Metafile metafile(blob);
                QFAIL("an invalid metafile was accepted");
            } catch (const AppError &e) {
                QCOMPARE(e.message(), QStringLiteral("Metadatei ist ungültig"));
            }
            QVERIFY_THROWS_EXCEPTION(AppError, LoadPictureFromBytes(blob, m_decoder));
            return;
        }
        const Metafile metafile(blob);
        QCOMPARE(metafile.isPlayable(), playable);
        // Cut or unplayable, it is drawn and keeps its bytes.
        QCOMPARE(metafile.render().size(), QSize(96, 144));
        const Picture picture = LoadPictureFromBytes(blob, m_decoder);
        QVERIFY(picture.isMetafile());
        QCOMPARE(picture.storedBytes(), blob);
    }

    void resampling()
    {
        QImage flat(200, 300, QImage::Format_RGB32);
        flat.fill(qRgb(10, 200, 90));
        for (const QSize size : {QSize(210, 305), QSize(37, 51), QSize(600, 900), QSize(200, 151)}) {
            const QImage out = Resample(flat, size);
            QCOMPARE(out.size(), size);
            for (const QPoint p : {QPoint(0, 0), QPoint(size.width() / 2, size.height() / 2),
                                   QPoint(size.width() - 1, size.height() - 1)})
                QCOMPARE(out.pixel(p), qRgb(10, 200, 90));
        }
        QCOMPARE(Resample(flat, flat.size()), flat);
        // Edges stay sharp enough: a black half stays black away from the edge.
        QImage half(100, 100, QImage::Format_RGB32);
        half.fill(Qt::white);
        QPainter(&half).fillRect(0, 0, 50, 100, Qt::black);
        const QImage reduced = Resample(half, QSize(30, 30), ResampleFilter::Lanczos3);
        QCOMPARE(qRed(reduced.pixel(5, 15)), 0);
        QCOMPARE(qRed(reduced.pixel(25, 15)), 255);
        QCOMPARE(Resample(half, QSize(30, 30), ResampleFilter::Bell).size(), QSize(30, 30));
        // Transparency is kept.
        QImage clear(10, 10, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QCOMPARE(qAlpha(Resample(clear, QSize(5, 5)).pixel(2, 2)), 0);
    }

    void rotationIsClockwise()
    {
        // 2 wide, 3 high: a b / c d / e f
        QImage image(2, 3, QImage::Format_RGB32);
        const QRgb a = qRgb(1, 0, 0), b = qRgb(2, 0, 0), c = qRgb(3, 0, 0), d = qRgb(4, 0, 0), e = qRgb(5, 0, 0),
                   f = qRgb(6, 0, 0);
        image.setPixel(0, 0, a), image.setPixel(1, 0, b);
        image.setPixel(0, 1, c), image.setPixel(1, 1, d);
        image.setPixel(0, 2, e), image.setPixel(1, 2, f);
        RotateBitmap90(image);
        // Turned clockwise: e c a / f d b
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.format(), QImage::Format_RGB888);
        const QList<QRgb> top{image.pixel(0, 0), image.pixel(1, 0), image.pixel(2, 0)};
        const QList<QRgb> bottom{image.pixel(0, 1), image.pixel(1, 1), image.pixel(2, 1)};
        QCOMPARE(top, (QList<QRgb>{e, c, a}));
        QCOMPARE(bottom, (QList<QRgb>{f, d, b}));
        QImage empty;
        RotateBitmap90(empty);
        QVERIFY(empty.isNull());
    }

    void fitPictureToPage_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("fitted");
        QTest::newRow("wide") << QSizeF(1000, 500) << QSizeF(4800, 2400);
        QTest::newRow("tall") << QSizeF(100, 300) << QSizeF(6800.0 / 3, 6800);
        QTest::newRow("landscape") << QSizeF(600, 200) << QSizeF(4800, 1600);
        QTest::newRow("larger than the page") << QSizeF(9600, 6800) << QSizeF(4800, 3400);
        QTest::newRow("square") << QSizeF(10, 10) << QSizeF(4800, 4800);
    }
    void fitPictureToPage()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, fitted);
        const QSizeF result = FitPictureToPage(picture.width(), picture.height(), 4800, 6800);
        QCOMPARE(result, fitted);
        QCOMPARE(int(result.width()), int(fitted.width())); // printed in whole printer pixels
    }

    void naturalPlacement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("large, centred") << QSize(400, 400) << true << QRect(-147, -147, 400, 400);
        QTest::newRow("small, centred") << QSize(50, 20) << true << QRect(27, 42, 50, 20);
        QTest::newRow("odd difference") << QSize(106, 104) << true << QRect(0, 0, 106, 104);
        QTest::newRow("not centred") << QSize(400, 400) << false << QRect(0, 0, 400, 400);
    }
    void naturalPlacement()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, center);
        QFETCH(QRect, rect);
        QCOMPARE(NaturalPictureRect(picture, QSize(105, 105), center), rect);
    }

    void pictureFileExtensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        QTest::newRow("jpg") << "cover.jpg" << true;
        QTest::newRow("upper case") << "COVER.BMP" << true;
        QTest::newRow("jpeg") << "/tmp/a.b/cover.jpeg" << true;
        QTest::newRow("start of a known one") << "cover.jp" << true;
        QTest::newRow("wmf") << "x.wmf" << true;
        QTest::newRow("txt") << "cover.txt" << false;
        QTest::newRow("no extension") << "/tmp/a.b/cover" << false;
        QTest::newRow("dot only") << "cover." << false;
    }
    void pictureFileExtensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, picture);
        QCOMPARE(IsPictureFileExtension(name), picture);
    }

    void loadingFilesByExtension()
    {
        QCOMPARE(LoadPictureFile(fixtures::exifJpeg(QSize(10, 12)), QStringLiteral("scan.JPG")).size(), QSize(10, 12));
        QCOMPARE(LoadPictureFile(fixtures::bmp(QSize(4, 4)), QStringLiteral("c.bmp")).kind(), PictureKind::Bitmap);
        QVERIFY(LoadPictureFile(fixtures::wmf(), QStringLiteral("c.wmf")).isMetafile());
        const auto message = [](const QByteArray &bytes, const QString &name) {
            try {
                LoadPictureFile(bytes, name);
            } catch (const std::exception &e) {
                return ui::errorMessage(e);
            }
            return QString();
        };
        QCOMPARE(message(fixtures::bmp(QSize(4, 4)), QStringLiteral("c.gif")), QStringLiteral("GIF-Bild ist ungültig"));
        QCOMPARE(message(fixtures::jpeg(QSize(4, 4)), QStringLiteral("c.bmp")), QStringLiteral("Bitmap ist ungültig"));
        QVERIFY(message(fixtures::bmp(QSize(4, 4)), QStringLiteral("c.jpg")).startsWith(QStringLiteral("JPEG-Fehler #")));
        QCOMPARE(message("x", QStringLiteral("c.txt")), QStringLiteral("Unbekannte Bilddateierweiterung (.txt)"));
    }
};

QTEST_MAIN(TestPictureFormats)
#include "tst_PictureFormats.moc"
