#include "platform/widgets/StarField.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

class TestStarField : public QObject
{
    Q_OBJECT

    static int litPixels(TMJWStar &stars)
    {
        const QImage image = stars.grab().toImage();
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lit += qGray(image.pixel(x, y)) > 30;
        return lit;
    }

private slots:
    void settingsOfTheVersionBox()
    {
        TMJWStar stars;
        stars.setStarCount(400);
        stars.setZoomFactor(105);
        stars.setSpeed(40);
        stars.setWarpInterval(2);
        QCOMPARE(stars.starCount(), 400);
        QCOMPARE(stars.zoomFactor(), 105);
        QCOMPARE(stars.warpInterval(), 2);
        QVERIFY(!stars.warp());
        QVERIFY(!stars.isRunning());
    }

    void runsBetweenStartAndStop()
    {
        TMJWStar stars;
        stars.resize(200, 150);
        stars.setWarpInterval(5);
        stars.StartWarp();
        QVERIFY(stars.isRunning());
        const QImage before = stars.grab().toImage();
        QTest::qWait(60);
        QVERIFY(stars.grab().toImage() != before);
        stars.StopWarp();
        QVERIFY(!stars.isRunning());
        const QImage stopped = stars.grab().toImage();
        QTest::qWait(30);
        QCOMPARE(stars.grab().toImage(), stopped);
    }

    void warpDrawsStreaks()
    {
        TMJWStar stars;
        stars.resize(300, 200);
        stars.setStarCount(300);
        for (int i = 0; i < 5; ++i)
            stars.advance();
        const int dots = litPixels(stars);
        QVERIFY(dots > 0);
        stars.setWarp(true);
        stars.advance();
        QVERIFY(litPixels(stars) > dots);
    }

    void mouseMovesAreReported()
    {
        TMJWStar stars;
        stars.resize(100, 100);
        QSignalSpy moved(&stars, &TMJWStar::mouseMoved);
        QTest::mouseMove(&stars, QPoint(30, 40));
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), QPointF(30, 40), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
        QApplication::sendEvent(&stars, &move);
        QVERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(1).toPoint(), QPoint(30, 40));
        QCOMPARE(moved.last().at(0).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    }
};

QTEST_MAIN(TestStarField)
#include "tst_StarField.moc"
