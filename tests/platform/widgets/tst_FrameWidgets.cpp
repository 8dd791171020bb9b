#include "platform/widgets/Eyes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/RawPicture.h"
#include "platform/widgets/TrayIcon.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestFrameWidgets : public QObject
{
    Q_OBJECT

private slots:
    void dragTolerance_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("moves");
        QTest::newRow("still") << QPoint(0, 0) << false;
        QTest::newRow("5 right") << QPoint(5, 0) << false;
        QTest::newRow("5 both") << QPoint(-5, 5) << false;
        QTest::newRow("6 right") << QPoint(6, 0) << true;
        QTest::newRow("6 up") << QPoint(0, -6) << true;
    }

    void dragTolerance()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, moves);
        WindowDrag drag(5);
        drag.press(QPoint(100, 100), QPoint(10, 20));
        const std::optional<QPoint> place = drag.move(QPoint(100, 100) + move);
        QCOMPARE(place.has_value(), moves);
        if (moves) {
            QCOMPARE(*place, QPoint(10, 20) + move);
            // Once dragging, every move follows, also back inside the tolerance.
            QCOMPARE(drag.move(QPoint(101, 100)), std::optional<QPoint>(QPoint(11, 20)));
        }
        drag.release();
        QVERIFY(!drag.move(QPoint(300, 300)));
    }

    void shapeCutsOutTheTransparentColour()
    {
        QPixmap picture(40, 30);
        picture.fill(Qt::red);
        QPainter(&picture).fillRect(10, 5, 20, 10, Qt::blue);
        const QRegion region = TfcImageForm::opaqueRegion(picture, Qt::red);
        QCOMPARE(region.boundingRect(), QRect(10, 5, 20, 10));
        QCOMPARE(region.rectCount(), 1);
        QVERIFY(TfcImageForm::opaqueRegion(QPixmap(), Qt::red).isEmpty());

        // A round skin with a hole and a notch: the shape holds exactly the pixels that are not red.
        QImage skin(61, 47, QImage::Format_ARGB32);
        skin.fill(Qt::red);
        QPainter painter(&skin);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 40, 80));
        painter.drawEllipse(QRect(2, 1, 57, 44));
        painter.fillRect(QRect(25, 18, 9, 7), Qt::red);
        painter.fillRect(QRect(0, 30, 20, 3), Qt::red);
        painter.fillRect(QRect(58, 0, 3, 47), QColor(255, 0, 0, 128)); // red whatever its alpha
        painter.end();
        const QRegion shape = TfcImageForm::opaqueRegion(QPixmap::fromImage(skin), Qt::red);
        for (int y = 0; y < skin.height(); ++y)
            for (int x = 0; x < skin.width(); ++x)
                QVERIFY2(shape.contains(QPoint(x, y)) == ((skin.pixel(x, y) & 0xffffff) != 0xff0000),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QPixmap allRed(8, 8);
        allRed.fill(Qt::red);
        QVERIFY(TfcImageForm::opaqueRegion(allRed, Qt::red).isEmpty());
    }

    // A shape kept with the picture is taken as it is; an empty one is not kept.
    void storedShape()
    {
        QWidget window;
        window.resize(40, 30);
        auto *form = new TfcImageForm(&window);
        QPixmap picture(40, 30);
        picture.fill(Qt::blue);
        form->setPicture(picture);
        form->setStoredShape(QRegion());
        form->applyShape();
        QCOMPARE(window.mask(), QRegion(0, 0, 40, 30));
        form->setStoredShape(QRegion(5, 5, 10, 10));
        form->applyShape();
        QCOMPARE(window.mask(), QRegion(5, 5, 10, 10));
        // A new picture is shaped anew.
        form->setPicture(picture);
        form->applyShape();
        QCOMPARE(window.mask(), QRegion(0, 0, 40, 30));
    }

    void imageStretches_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<int>("scaling");
        QTest::newRow("smooth") << true << int(Qt::SmoothTransformation);
        QTest::newRow("repeated pixels") << true << int(Qt::FastTransformation);
        QTest::newRow("not stretched") << false << int(Qt::SmoothTransformation);
    }

    // Stretched pictures of more than one colour, as photographs are.
    void imageStretchesAPattern_data()
    {
        QTest::addColumn<int>("scaling");
        QTest::newRow("smooth") << int(Qt::SmoothTransformation);
        QTest::newRow("repeated pixels") << int(Qt::FastTransformation);
    }

    void imageStretchesAPattern()
    {
        QFETCH(int, scaling);
        QPixmap picture(2, 1);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 1, 1, Qt::blue);
        painter.fillRect(1, 0, 1, 1, Qt::red);
        painter.end();
        TImage image;
        image.resize(40, 30);
        image.setStretch(true);
        image.setPicture(picture, Qt::TransformationMode(scaling));
        const QImage shown = image.grab().toImage();
        QCOMPARE(shown.pixelColor(1, 15), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(38, 15), QColor(Qt::red));
    }

    void imageStretches()
    {
        QFETCH(bool, stretch);
        QFETCH(int, scaling);
        QPixmap picture(4, 4);
        picture.fill(Qt::blue);
        TImage image;
        QPalette palette = image.palette();
        palette.setColor(QPalette::Window, Qt::black);
        image.setPalette(palette);
        image.resize(40, 30);
        image.setStretch(stretch);
        image.setPicture(picture, Qt::TransformationMode(scaling));
        const QImage shown = image.grab().toImage();
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(38, 28), stretch ? QColor(Qt::blue) : QColor(Qt::black));
        // A new size is scaled anew.
        image.resize(80, 60);
        QCOMPARE(image.grab().toImage().pixelColor(78, 58), stretch ? QColor(Qt::blue) : QColor(Qt::black));
    }

    // The build's pictures come back pixel for pixel; anything else is no picture.
    void rawPictures()
    {
        QTemporaryDir folder;
        QImage glyph(7, 5, QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        glyph.setPixelColor(3, 2, QColor(200, 10, 10, 128));
        QImage skin(9, 4, QImage::Format_RGB32);
        skin.fill(Qt::red);
        skin.setPixelColor(8, 3, Qt::blue);
        for (const QImage &picture : {glyph, skin}) {
            const QString file = folder.filePath(QStringLiteral("bild.pix"));
            QVERIFY(pix::WriteRawPicture(picture, file));
            const QImage back = pix::ReadRawPicture(file);
            QCOMPARE(back.format(), picture.format());
            QCOMPARE(back, picture);
        }
        QFile broken(folder.filePath(QStringLiteral("kaputt.pix")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("HEFTPIX1 und dann nichts");
        broken.close();
        QVERIFY(pix::ReadRawPicture(broken.fileName()).isNull());
        QVERIFY(pix::ReadRawPicture(folder.filePath(QStringLiteral("fehlt.pix"))).isNull());
        QVERIFY(pix::ReadRawPicture(QStringLiteral(":/fehlt.pix")).isNull());
    }

    void outlookBarShowsOneGroup()
    {
        TfcOutlookBar bar;
        QSignalSpy changed(&bar, &TfcOutlookBar::changed);
        const int first = bar.addGroup(new TfcImageBtn(QPixmap(30, 30), QStringLiteral("Listen")));
        const int second = bar.addGroup(new TfcImageBtn(QPixmap(30, 30), QStringLiteral("Hilfe")));
        bar.addCommand(second, new TfcImageBtn(QPixmap(20, 20), QStringLiteral("Info")));
        bar.show();
        QCOMPARE(bar.currentGroup(), first);
        QVERIFY(bar.groupPanel(first)->isVisible());
        QVERIFY(!bar.groupPanel(second)->isVisible());
        QTest::mouseClick(bar.groupButton(second), Qt::LeftButton);
        QCOMPARE(bar.currentGroup(), second);
        QVERIFY(bar.groupPanel(second)->isVisible());
        QVERIFY(!bar.groupPanel(first)->isVisible());
        QVERIFY(bar.groupButton(second)->isChecked());
        QCOMPARE(changed.size(), 2); // the first group opened on adding, then the second
        bar.setCurrentGroup(second);
        bar.setCurrentGroup(7);
        QCOMPARE(changed.size(), 2);
    }

    void trayWithoutTrayStaysHidden()
    {
        // The offscreen desktop has no tray: the icon stays away without a word.
        QVERIFY(!TTrayIcon::trayAvailable());
        TTrayIcon tray;
        tray.setIconVisible(true);
        QVERIFY(!tray.iconVisible());
        tray.showBalloon();
    }

    void trayAnimates()
    {
        TTrayIcon tray;
        QList<QIcon> pictures;
        for (int i = 0; i < 4; ++i) {
            QPixmap p(32, 32);
            p.fill(QColor::fromHsv(i * 60, 200, 200));
            pictures.append(QIcon(p));
        }
        tray.setIcons(pictures);
        tray.setAnimateInterval(20);
        tray.setAnimate(true);
        QTRY_VERIFY_WITH_TIMEOUT(tray.currentPicture() != 0, 1000);
        tray.setAnimate(false);
        tray.showStill();
        QCOMPARE(tray.currentPicture(), 0);
        const int still = tray.currentPicture();
        QTest::qWait(60);
        QCOMPARE(tray.currentPicture(), still);
    }

    void pupils_data()
    {
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QPointF>("pupil");
        QTest::newRow("inside the eye") << QPointF(12, 10) << QPointF(12, 10);
        QTest::newRow("far right") << QPointF(110, 10) << QPointF(15, 10);
        QTest::newRow("far down") << QPointF(10, 60) << QPointF(10, 15);
    }

    void pupils()
    {
        QFETCH(QPointF, target);
        QFETCH(QPointF, pupil);
        QCOMPARE(TEyes::pupilPosition(QPointF(10, 10), 5.0, target), pupil);
    }
};

QTEST_MAIN(TestFrameWidgets)
#include "tst_FrameWidgets.moc"
