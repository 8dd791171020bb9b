// The picture control on a dataset: what it shows for each kind of stored
// picture, its empty state, stretching and centring, write-back, drops,
// the clipboard, keys and focus.
#include "PictureFixtures.h"
#include "PictureRecords.h"

#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/MessageService.h"
#include "tests/support/RecordingExceptionHandler.h"
#include "views/picture/DBMImage.h"
#include "views/picture/QtCodecs.h"
#include "views/picture/ShownCoverCache.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using picture::PictureKind;

Q_DECLARE_METATYPE(picture::PictureKind)

namespace {

// The client area as painted.
QImage clientArea(TDBMImage &control)
{
    return control.grab(control.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

QColor baseColour(const TDBMImage &control)
{
    return control.palette().color(QPalette::Base);
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

class TestDBMImage : public QObject
{
    Q_OBJECT

    ui::ApplicationObject m_app{QStringLiteral("Heftarchiv")};
    testsupport::RecordingExceptionHandler m_errors;

    // A control of the given client size bound to BILD of the records.
    std::unique_ptr<TDBMImage> control(PictureRecords &records, QSize client = QSize(105, 105))
    {
        auto c = std::make_unique<TDBMImage>();
        c->setObjectName(QStringLiteral("DBMImageHefte"));
        const int frame = c->frameWidth();
        c->resize(client + QSize(2 * frame, 2 * frame));
        c->setDataSource(&records.source);
        c->setDataField(QStringLiteral("BILD"));
        return c;
    }

private slots:
    void initTestCase() { m_app.installExceptionHandler(&m_errors); }
    void init()
    {
        m_errors.messages.clear();
        QGuiApplication::clipboard()->clear();
    }

    void whatEachBlobShows_data()
    {
        QTest::addColumn<QVariant>("blob");
        QTest::addColumn<PictureKind>("kind");
        QTest::addColumn<QStringList>("messages");
        const QByteArray jpeg = fixtures::jpeg(QSize(64, 96));
        const QByteArray bmp = fixtures::bmp(QSize(64, 96));
        const QStringList none;
        QTest::newRow("BM") << QVariant(bmp) << PictureKind::Bitmap << none;
        QTest::newRow("GIF87a") << QVariant(fixtures::gif(QSize(20, 20), 1, true)) << PictureKind::Gif << none;
        QTest::newRow("GIF89a") << QVariant(fixtures::gif(QSize(20, 20))) << PictureKind::Gif << none;
        QTest::newRow("JFIF") << QVariant(jpeg) << PictureKind::Jpeg << none;
        QTest::newRow("Exif JPEG") << QVariant(fixtures::exifJpeg(QSize(64, 96))) << PictureKind::Jpeg << none;
        QTest::newRow("WMF") << QVariant(fixtures::wmf()) << PictureKind::Metafile << none;
        QTest::newRow("unknown") << QVariant(QByteArray("%PDF-1.4 no picture")) << PictureKind::None
                                 << QStringList{QStringLiteral("Bitmap ist ungültig")};
        QTest::newRow("empty") << QVariant(QByteArray("")) << PictureKind::None << none;
        QTest::newRow("null") << QVariant() << PictureKind::None << none;
        QTest::newRow("truncated BMP") << QVariant(bmp.left(bmp.size() - 100)) << PictureKind::None
                                       << QStringList{QStringLiteral("Bitmap ist ungültig")};
        QTest::newRow("truncated JPEG") << QVariant(jpeg.left(jpeg.size() / 2)) << PictureKind::None
                                        << QStringList{QStringLiteral("JPEG-Fehler #"), QStringLiteral("Bitmap ist ungültig")};
        QTest::newRow("broken metafile") << QVariant(fixtures::wmf().left(30)) << PictureKind::None
                                         << QStringList{QStringLiteral("Metadatei ist ungültig")};
    }
    void whatEachBlobShows()
    {
        QFETCH(QVariant, blob);
        QFETCH(PictureKind, kind);
        QFETCH(QStringList, messages);
        PictureRecords records({blob});
        auto c = control(records);
        QCOMPARE(c->shownPicture().kind(), kind);
        // JPEG errors carry libjpeg's message number.
        QCOMPARE(m_errors.messages.size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i)
            QVERIFY2(m_errors.messages[i].startsWith(messages[i]), qPrintable(m_errors.messages[i]));
        const QImage painted = clientArea(*c);
        if (kind == PictureKind::None)
            QCOMPARE(QColor(painted.pixel(2, 2)), baseColour(*c)); // the empty state
        QCOMPARE(c->isPictureLoaded(), kind != PictureKind::None);
        QVERIFY(!c->dataLink().isModified());
    }

    void emptyState()
    {
        PictureRecords records({QVariant(), QVariant(QByteArray())});
        auto c = control(records);
        QCOMPARE(c->emptyText(), QStringLiteral("(Titelbild)"));
        QCOMPARE(QColor(clientArea(*c).pixel(2, 2)), baseColour(*c));
        // The label is drawn in the middle.
        const QImage labelled = clientArea(*c);
        bool inked = false;
        for (int x = 0; x < labelled.width(); ++x)
            inked = inked || QColor(labelled.pixel(x, labelled.height() / 2)) != baseColour(*c);
        QVERIFY(inked);

        QImage paper(8, 8, QImage::Format_RGB32);
        paper.fill(qRgb(10, 120, 30));
        c->setWallpaper(picture::Picture::fromBitmap(paper));
        // The wallpaper is drawn like a picture: at its own size in the middle.
        QCOMPARE(QColor(clientArea(*c).pixel(52, 52)), QColor(10, 120, 30));
        QCOMPARE(QColor(clientArea(*c).pixel(2, 2)), baseColour(*c));
        records.dataSet.next(); // an empty blob shows the wallpaper as well
        QCOMPARE(QColor(clientArea(*c).pixel(52, 52)), QColor(10, 120, 30));
        c->setStretch(true);
        QCOMPARE(QColor(clientArea(*c).pixel(2, 2)), QColor(10, 120, 30));
        QVERIFY(!c->dataLink().isModified());

        TDBMImage unbound;
        unbound.setObjectName(QStringLiteral("DBMImageSerien"));
        QCOMPARE(unbound.emptyText(), QStringLiteral("(DBMImageSerien)"));
    }

    void unrecognisedBlobAfterAGoodOne()
    {
        PictureRecords records({fixtures::bmp(QSize(105, 105)), QByteArray("garbage that is no picture")});
        auto c = control(records);
        QCOMPARE(c->shownPicture().kind(), PictureKind::Bitmap);
        QVERIFY(QColor(clientArea(*c).pixel(50, 50)) != baseColour(*c));
        records.dataSet.next();
        QVERIFY(c->shownPicture().isEmpty());
        QCOMPARE(QColor(clientArea(*c).pixel(2, 2)), baseColour(*c));
        QCOMPARE(QColor(clientArea(*c).pixel(100, 100)), baseColour(*c));
        QCOMPARE(m_errors.messages, QStringList{QStringLiteral("Bitmap ist ungültig")});
    }

    void browsingNeverMarksTheField()
    {
        const QByteArray jpeg = fixtures::jpeg(QSize(40, 60));
        PictureRecords records({jpeg, QVariant(), fixtures::gif(QSize(9, 9)), QByteArray("junk"), fixtures::wmf()});
        auto c = control(records);
        QImage paper(4, 4, QImage::Format_RGB32);
        paper.fill(Qt::yellow);
        c->setWallpaper(picture::Picture::fromBitmap(paper));
        c->setStretch(true);
        c->show();
        for (int pass = 0; pass < 2; ++pass) {
            do {
                clientArea(*c);
                QVERIFY(!c->dataLink().isModified());
                records.dataSet.next();
            } while (!records.dataSet.eof());
            records.dataSet.first();
        }
        // Editing another column and posting leaves every picture as it was.
        records.dataSet.first();
        records.dataSet.edit();
        records.dataSet.fieldByName(QStringLiteral("ID")).setAsInteger(1);
        records.dataSet.post();
        QCOMPARE(records.storedBytes(1), jpeg);
        QVERIFY(records.stored(2).isNull());
    }

    void stretchResamplesToTheClientArea()
    {
        PictureRecords records({fixtures::bmp(QSize(200, 300)), fixtures::wmf()});
        auto c = control(records, QSize(210, 305));
        c->setStretch(true);
        QCOMPARE(c->contentsRect().size(), QSize(210, 305));
        const QImage painted = clientArea(*c);
        // The red quarter of the pattern fills the top left quarter of the control...
        QCOMPARE(qRed(painted.pixel(3, 3)), 255);
        QVERIFY(qRed(painted.pixel(48, 72)) > 200);
        // ... and the far corner is the pattern's far corner.
        QVERIFY(qRed(painted.pixel(209, 304)) > 240 && qGreen(painted.pixel(209, 304)) > 240);
        records.dataSet.next();
        // A metafile is not resampled: 96 × 144 at the top left.
        const QImage metafile = clientArea(*c);
        QCOMPARE(QColor(metafile.pixel(50, 20)), QColor(Qt::blue));
        QCOMPARE(QColor(metafile.pixel(150, 200)), baseColour(*c));
    }

    // A JPEG shown stretched again is drawn from the pictures kept at that size,
    // without decoding; other bytes or another size are decoded.
    void stretchedJpegShownAgainIsNotDecoded()
    {
        picture::ShownCoverCache::clear();
        const QByteArray first = fixtures::jpeg(QSize(400, 600));
        const QByteArray other = fixtures::jpeg(QSize(600, 400));
        PictureRecords records({first, other, first});
        int decodes = 0;
        auto sized = [&](QSize client) {
            auto c = std::make_unique<TDBMImage>();
            const int frame = c->frameWidth();
            c->resize(client + QSize(2 * frame, 2 * frame));
            c->setStretch(true);
            c->onProgress = [&](TDBMImage &, picture::ProgressStage, int) { ++decodes; };
            c->setDataSource(&records.source);
            c->setDataField(QStringLiteral("BILD"));
            return c;
        };
        auto c = sized(QSize(105, 140));
        const QImage shownFirst = clientArea(*c);
        QVERIFY(decodes > 0);

        decodes = 0;
        records.dataSet.next();
        const QImage shownOther = clientArea(*c);
        QVERIFY(decodes > 0);
        QVERIFY(shownOther != shownFirst);

        decodes = 0;
        records.dataSet.next(); // the first picture's bytes again
        QCOMPARE(clientArea(*c), shownFirst);
        QCOMPARE(decodes, 0);
        // Its own size is still there for the commands that need it.
        QCOMPARE(c->shownPicture().toImage().size(), QSize(400, 600));
        QCOMPARE(c->shownPicture().storedBytes(), first);
    }

    void naturalSizeIsCentred()
    {
        PictureRecords records({fixtures::bmp(QSize(400, 400)), fixtures::bmp(QSize(400, 400))});
        auto c = control(records);
        QImage painted = clientArea(*c);
        // Drawn at (-147, -147): the client's top left shows the picture's pixel (147, 147).
        QCOMPARE(qRed(painted.pixel(0, 0)), 147 * 255 / 399);
        QCOMPARE(qGreen(painted.pixel(0, 0)), 147 * 255 / 399);
        c->setCenter(false);
        painted = clientArea(*c);
        QCOMPARE(QColor(painted.pixel(0, 0)), QColor(Qt::red));
    }

    void writeBackKeepsTheBytes_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::newRow("GIF") << fixtures::gif(QSize(30, 20), 2);
        QTest::newRow("JPEG") << fixtures::jpeg(QSize(30, 20));
        QTest::newRow("Exif JPEG") << fixtures::exifJpeg(QSize(30, 20));
        QTest::newRow("WMF") << fixtures::wmf();
        QTest::newRow("WMF that cannot be played") << fixtures::wmf().left(40);
    }
    void writeBackKeepsTheBytes()
    {
        QFETCH(QByteArray, blob);
        PictureRecords records({blob});
        auto c = control(records);
        QVERIFY(!c->shownPicture().isEmpty());
        records.dataSet.edit();
        c->dataLink().modified();
        records.dataSet.post();
        QCOMPARE(records.storedBytes(1), blob);
    }

    void writeBackNeverClearsWhatCouldNotBeRead()
    {
        PictureRecords records({QByteArray("an icon or a broken file")});
        auto c = control(records);
        records.dataSet.edit();
        c->dataLink().modified();
        records.dataSet.post();
        QCOMPARE(records.storedBytes(1), QByteArray("an icon or a broken file"));
    }

    void drops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("stored"); // "bmp", "same", "unchanged"
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("cover.BMP") << "cover.BMP" << false << "bmp" << QStringList();
        QTest::newRow("cover.jpg") << "cover.jpg" << false << "same" << QStringList();
        QTest::newRow("cover.txt") << "cover.txt" << false << "unchanged"
                                   << QStringList{QStringLiteral("Unbekannte Bilddateierweiterung (.txt)")};
        QTest::newRow("read-only") << "cover.jpg" << true << "unchanged" << QStringList();
    }
    void drops()
    {
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        QFETCH(QString, stored);
        QFETCH(QStringList, notices);
        QTemporaryDir dir;
        const QImage image = fixtures::patternImage(QSize(30, 40));
        const QByteArray bytes = name.endsWith(QLatin1String(".BMP")) ? picture::EncodeBitmap(image)
                                                                      : fixtures::exifJpeg(QSize(30, 40));
        const QString path = writeFile(dir, name, bytes);
        const QByteArray old = fixtures::gif(QSize(5, 5));
        PictureRecords records({old});
        auto c = control(records);
        c->setAcceptFiles(true);
        c->setReadOnly(readOnly);
        QCOMPARE(c->acceptDrops(), !readOnly);
        ui::MessageScript script;
        c->DropFiles({path, dir.filePath(QStringLiteral("second.bmp"))});
        QCOMPARE(script.texts(), notices);
        if (records.dataSet.isEditing())
            records.dataSet.post();
        const QByteArray now = records.storedBytes(1);
        if (stored == QLatin1String("bmp")) {
            QVERIFY(now.startsWith("BM"));
            QCOMPARE(picture::DecodeBitmap(now).convertToFormat(QImage::Format_RGB32), image);
        } else if (stored == QLatin1String("same")) {
            QCOMPARE(now, bytes);
            QCOMPARE(c->shownPicture().kind(), PictureKind::Jpeg);
        } else {
            QCOMPARE(now, old);
        }
        QCOMPARE(m_errors.messages, QStringList());
    }

    void jpegClipboardRoundTrip()
    {
        const QByteArray jpeg = fixtures::exifJpeg(QSize(48, 64));
        PictureRecords records({jpeg, QVariant()});
        auto c = control(records);
        c->show();
        c->setFocus();
        QTest::keyClick(c.get(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime->hasImage());
        QCOMPARE(mime->data(TDBMImage::kJpegClipboardFormat), jpeg);
        QCOMPARE(mime->data(QStringLiteral("image/jpeg")), jpeg);
        QVERIFY(TDBMImage::CanPastePicture());

        records.dataSet.next();
        QVERIFY(c->shownPicture().isEmpty());
        QTest::keyClick(c.get(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(c->shownPicture().kind(), PictureKind::Jpeg);
        QVERIFY(c->dataLink().isModified());
        records.dataSet.post();
        QCOMPARE(records.storedBytes(2), jpeg);
        QCOMPARE(records.storedBytes(1), jpeg);
    }

    void pastedBitmapIsStoredAsBmp()
    {
        PictureRecords records({QVariant()});
        auto c = control(records);
        const QImage image = fixtures::patternImage(QSize(12, 10));
        QGuiApplication::clipboard()->setImage(image);
        c->PasteFromClipboard();
        QVERIFY(c->dataLink().isModified());
        records.dataSet.post();
        QVERIFY(records.storedBytes(1).startsWith("BM"));
        QCOMPARE(picture::DecodeBitmap(records.storedBytes(1)).convertToFormat(QImage::Format_RGB32), image);
    }

    void pasteWithoutEditing()
    {
        const QByteArray gif = fixtures::gif(QSize(5, 5));
        PictureRecords records({gif});
        records.dataSet.setReadOnly(true);
        auto c = control(records);
        QGuiApplication::clipboard()->setImage(fixtures::patternImage(QSize(6, 6)));
        c->PasteFromClipboard();
        // Nothing was pasted, so nothing is marked for writing.
        QVERIFY(!c->dataLink().isModified());
        QCOMPARE(c->shownPicture().kind(), PictureKind::Gif);
        QCOMPARE(m_errors.messages, QStringList());

        // An empty clipboard on an editable record: the platform's error, nothing marked.
        PictureRecords editable({gif});
        auto e = control(editable);
        QGuiApplication::clipboard()->clear();
        QVERIFY(!TDBMImage::CanPastePicture());
        e->PasteFromClipboard();
        QCOMPARE(m_errors.messages, QStringList{QStringLiteral("Ungültiges Zwischenablagenformat")});
        QVERIFY(!e->dataLink().isModified());
    }

    void cutClearsTheField()
    {
        const QByteArray gif = fixtures::gif(QSize(5, 5));
        PictureRecords records({gif});
        auto c = control(records);
        c->show();
        c->setFocus();
        QTest::keyClick(c.get(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(records.dataSet.fieldByName(QStringLiteral("BILD")).isNull());
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("GIF Image")), gif);
        QVERIFY(c->shownPicture().isEmpty());
    }

    void escapeShowsTheStoredPictureAgain()
    {
        const QByteArray jpeg = fixtures::jpeg(QSize(20, 20));
        PictureRecords records({jpeg});
        auto c = control(records);
        c->show();
        c->setFocus();
        QGuiApplication::clipboard()->setImage(fixtures::patternImage(QSize(6, 6)));
        c->PasteFromClipboard();
        QCOMPARE(c->shownPicture().kind(), PictureKind::Bitmap);
        QTest::keyClick(c.get(), Qt::Key_Escape);
        QCOMPARE(c->shownPicture().kind(), PictureKind::Jpeg);
        QVERIFY(!c->dataLink().isModified());
        records.dataSet.post();
        QCOMPARE(records.storedBytes(1), jpeg);
    }

    void leavingTheControlWritesThePicture()
    {
        PictureRecords records({QVariant()});
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *c = new TDBMImage(&form);
        c->setDataSource(&records.source);
        c->setDataField(QStringLiteral("BILD"));
        auto *edit = new QLineEdit(&form);
        layout->addWidget(c);
        layout->addWidget(edit);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        c->setFocus();
        QGuiApplication::clipboard()->setImage(fixtures::patternImage(QSize(6, 6)));
        c->PasteFromClipboard();
        QVERIFY(records.dataSet.fieldByName(QStringLiteral("BILD")).isNull());
        edit->setFocus(); // leaving: the record's field gets the picture before it is posted
        QVERIFY(records.dataSet.fieldByName(QStringLiteral("BILD")).asBytes().startsWith("BM"));
        QVERIFY(records.dataSet.isEditing());
    }

    void autoDisplayOff()
    {
        PictureRecords records({fixtures::jpeg(QSize(10, 10))});
        TDBMImage c;
        c.setAutoDisplay(false);
        c.setDataSource(&records.source);
        c.setDataField(QStringLiteral("BILD"));
        QVERIFY(c.shownPicture().isEmpty());
        c.show();
        c.setFocus();
        QTest::keyClick(&c, Qt::Key_Return);
        QCOMPARE(c.shownPicture().kind(), PictureKind::Jpeg);
        QVERIFY(!c.dataLink().isModified());
    }
};

QTEST_MAIN(TestDBMImage)
#include "tst_DBMImage.moc"
