// The splash's repaint thread, started and stopped a hundred times under
// AddressSanitizer: no report, every thread ends, no request after the stop.
#include "mainwin/SplashRepaintThread.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>

namespace {
class Target : public QObject
{
public:
    std::atomic<int> requests{0};
    bool event(QEvent *e) override
    {
        if (e->type() == TUpdateThread::repaintRequestType()) {
            ++requests;
            return true;
        }
        return QObject::event(e);
    }
};
} // namespace

class TestSplashThread : public QObject
{
    Q_OBJECT

private slots:
    void startedAndStoppedAHundredTimes()
    {
        for (int i = 0; i < 100; ++i) {
            auto target = std::make_unique<Target>();
            auto link = TUpdateThread::start(target.get(), 1);
            if (i % 10 == 0)
                QTRY_VERIFY_WITH_TIMEOUT(target->requests > 0, 5000);
            QCoreApplication::processEvents();
            // The splash goes: the thread is told to stop, nothing is waited for.
            TUpdateThread::stop(link);
            QCoreApplication::removePostedEvents(target.get());
            target.reset();
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE_WITH_TIMEOUT(TUpdateThread::running(), 0, 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void requestsArriveUntilTheStop()
    {
        Target target;
        auto link = TUpdateThread::start(&target, 5);
        QTRY_VERIFY_WITH_TIMEOUT(target.requests >= 3, 5000);
        TUpdateThread::stop(link);
        QTRY_COMPARE_WITH_TIMEOUT(TUpdateThread::running(), 0, 5000);
        QCoreApplication::processEvents();
        const int seen = target.requests;
        QTest::qWait(50);
        QCOMPARE(target.requests.load(), seen);
    }
};

QTEST_GUILESS_MAIN(TestSplashThread)
#include "tst_SplashThread.moc"
