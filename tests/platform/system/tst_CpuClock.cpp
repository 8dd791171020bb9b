#include "platform/system/CpuClock.h"

#include <QTest>

#include <stdexcept>

class TestCpuClock : public QObject
{
    Q_OBJECT

    // A probe whose counter gives the two readings and which notes the order of the calls.
    static sys::CpuClockProbe probe(QList<uint64_t> readings, QStringList &calls)
    {
        auto shared = std::make_shared<QList<uint64_t>>(std::move(readings));
        sys::CpuClockProbe p;
        p.readCounter = [shared, &calls]() -> uint64_t {
            calls.append(QStringLiteral("read"));
            if (shared->isEmpty())
                throw std::runtime_error("no counter");
            return shared->takeFirst();
        };
        p.sleep = [&calls](int ms) { calls.append(QStringLiteral("sleep %1").arg(ms)); };
        p.raisePriority = [&calls] { calls.append(QStringLiteral("raise")); };
        p.restorePriority = [&calls] { calls.append(QStringLiteral("restore")); };
        return p;
    }

private slots:
    void clock_data()
    {
        QTest::addColumn<quint64>("first");
        QTest::addColumn<quint64>("second");
        QTest::addColumn<int>("mhz");
        QTest::newRow("1.5 GHz") << quint64(1000) << quint64(1000 + 750000000ull) << 1500;
        QTest::newRow("rounded up") << quint64(0) << quint64(500000 * 200 + 250000) << 201;
        QTest::newRow("rounded down") << quint64(0) << quint64(500000 * 200 + 249999) << 200;
        // Only the low 32 bits of the readings count, so the counter's wrap does no harm ...
        QTest::newRow("32-bit wrap") << quint64(0x1FFFFFF00ull) << quint64(0x200000000ull + 99999900ull) << 200;
        // ... and an advance beyond 32 bits wraps as well.
        QTest::newRow("beyond 32 bits") << quint64(0) << quint64(0x100000000ull + 500000ull) << 1;
    }

    void clock()
    {
        QFETCH(quint64, first);
        QFETCH(quint64, second);
        QFETCH(int, mhz);
        QStringList calls;
        QCOMPARE(GetCpuClockMHz(probe({first, second}, calls)), mhz);
        QCOMPARE(calls, (QStringList{"raise", "sleep 10", "read", "sleep 500", "read", "restore"}));
    }

    void errorGives100()
    {
        QStringList calls;
        QCOMPARE(GetCpuClockMHz(probe({}, calls)), 100);
        // The priority is given back also after the error.
        QCOMPARE(calls.last(), QStringLiteral("restore"));
    }

    void realMachine()
    {
        // A refused real-time priority is no error: some plausible figure comes back.
        const int mhz = GetCpuClockMHz();
        QVERIFY2(mhz > 0, qPrintable(QString::number(mhz)));
    }
};

QTEST_GUILESS_MAIN(TestCpuClock)
#include "tst_CpuClock.moc"
