#include "core/util/UiHelpers.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/ScreenCursor.h"
#include "platform/widgets/SilentAbort.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

class TestUiHelpers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ui::ScreenCursor::set(std::nullopt); }

    void delayKeepsEventsRunning()
    {
        int fired = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++fired; });
        timer.start(5);
        QElapsedTimer clock;
        clock.start();
        Delay(100);
        QVERIFY(clock.elapsed() >= 100);
        QVERIFY(fired >= 2);
    }

    void delayZeroRunsNothing()
    {
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        Delay(0);
        Delay(-5);
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void waitCursorNests()
    {
        QCOMPARE(ui::ScreenCursor::shape(), std::nullopt);
        StopWait(); // without StartWait: nothing
        QCOMPARE(WaitNesting(), 0);
        QCOMPARE(ui::ScreenCursor::shape(), std::nullopt);

        StartWait();
        StartWait();
        QCOMPARE(ui::ScreenCursor::shape(), Qt::WaitCursor);
        StopWait();
        QCOMPARE(ui::ScreenCursor::shape(), Qt::WaitCursor);
        StopWait();
        QCOMPARE(ui::ScreenCursor::shape(), std::nullopt);
        QCOMPARE(WaitNesting(), 0);
    }

    void waitCursorGivesBackThePreviousCursor()
    {
        ui::ScreenCursor::set(Qt::PointingHandCursor);
        StartWait();
        QCOMPARE(ui::ScreenCursor::shape(), Qt::WaitCursor);
        StopWait();
        QCOMPARE(ui::ScreenCursor::shape(), Qt::PointingHandCursor);
    }

    void notImplemented()
    {
        ui::MessageScript script;
        StartWait();
        QVERIFY_THROWS_EXCEPTION(ui::SilentAbort, NotImplemented());
        QCOMPARE(ui::ScreenCursor::shape(), std::nullopt);
        QCOMPARE(script.texts(), QStringList{"Funktion noch nicht implementiert."});
        QCOMPARE(script.messages().front().type, ui::MessageType::Information);
        QCOMPARE(script.messages().front().buttons, ui::MessageButtons(ui::MessageButton::Ok));
        StopWait();
    }

    void centerChild_data()
    {
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QSize>("child");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("even") << QSize(200, 100) << QSize(50, 20) << QPoint(75, 40);
        QTest::newRow("odd: toward zero") << QSize(201, 101) << QSize(50, 20) << QPoint(75, 40);
        QTest::newRow("larger than parent") << QSize(100, 50) << QSize(300, 80) << QPoint(0, 0);
    }

    void centerChild()
    {
        QFETCH(QSize, parent);
        QFETCH(QSize, child);
        QFETCH(QPoint, position);
        QWidget outer;
        outer.resize(parent);
        QWidget inner(&outer);
        inner.resize(child);
        inner.move(3, 3);
        CenterForm(&inner);
        QCOMPARE(inner.pos(), position);
        QCOMPARE(inner.size(), child);
    }

    void centerWindowOnScreen()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CenterForm(&window);
        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        QCOMPARE(frame.left() - screen.left(), std::max(0, (screen.width() - frame.width()) / 2));
        QCOMPARE(frame.top() - screen.top(), std::max(0, (screen.height() - frame.height()) / 2));
    }
};

int main(int argc, char **argv)
{
    ui::Application app(argc, argv, QStringLiteral("Heftarchiv"));
    TestUiHelpers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_UiHelpers.moc"
