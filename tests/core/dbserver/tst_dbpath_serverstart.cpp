#include "core/dbserver/ServerStart.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QTest>

namespace {

// Answers like systemctl and the process table would, and records every call.
class FakeRunner : public sys::ProcessRunner
{
public:
    QStringList calls;            // "program arg arg"
    QSet<QString> executables{QStringLiteral("/usr/bin/systemctl")};
    QSet<QString> processes;
    QMap<QString, QString> loadState;        // unit -> "loaded"
    QMap<QString, QStringList> activeStates; // unit -> answers of is-active, the last one repeats
    int startExitCode = 0;
    int sleeps = 0;
    int releasedTimeout = -1;

    sys::ProcessResult run(const QString &program, const QStringList &arguments, int timeoutMs, Mode mode) override
    {
        calls.append((QStringList{program} + arguments).join(u' '));
        sys::ProcessResult result{true, true, 0, {}};
        if (mode == Release) {
            releasedTimeout = timeoutMs;
            return result;
        }
        const QString unit = arguments.value(arguments.size() - 1);
        if (arguments.first() == u"show") {
            result.output = loadState.value(unit, QStringLiteral("not-found")).toUtf8() + '\n';
        } else if (arguments.first() == u"is-active") {
            QStringList &states = activeStates[unit];
            const QString state = states.isEmpty() ? QStringLiteral("inactive") : states.first();
            if (states.size() > 1)
                states.removeFirst();
            result.output = state.toUtf8() + '\n';
            result.exitCode = state == u"active" ? 0 : 3;
        } else if (arguments.first() == u"start") {
            result.exitCode = startExitCode;
        }
        return result;
    }
    bool processRunning(const QString &name) override { return processes.contains(name); }
    bool isExecutable(const QString &path) override { return executables.contains(path); }
    void sleep(int) override { ++sleeps; }

    int count(const QString &prefix) const
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const QString &c) { return c.startsWith(prefix); }));
    }
};

// Starts real programs on a machine where no guardian runs.
class NoGuardianRunner : public sys::SystemProcessRunner
{
public:
    bool processRunning(const QString &) override { return false; }
};

const QString systemctl = QStringLiteral("/usr/bin/systemctl");
const QString unit = QStringLiteral("firebird3.0.service");
const ServiceWaitLimits limits{250, 5000, 1000};

} // namespace

class TestServerStart : public QObject {
    Q_OBJECT

private slots:
    void pathsThatNeedNoServer_data();
    void pathsThatNeedNoServer();
    void runningServerIsLeftAlone();
    void stoppedUnitIsStarted();
    void onlyTheFirstExistingUnitCounts();
    void waitStops_data();
    void waitStops();
    void refusedStartIsNotWaitedFor();
    void guardianWithoutUnit();
    void nothingInstalled();
    void remoteServicesAreNotQueried();
    void execAndWait_data();
    void execAndWait();
    void execAndWaitWhileTheGuardianRuns();
    void argumentsReachTheProgramUnchanged();
};

void TestServerStart::pathsThatNeedNoServer_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("embedded") << "/data/x.fdb";
    QTest::newRow("remote") << "srv:/data/x.fdb";
    QTest::newRow("remote drive path") << "srv:C:\\x.fdb";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("bare name") << "x.fdb";
    QTest::newRow("named pipe") << "\\\\localhost\\x.fdb";
    QTest::newRow("spx") << "localhost@x.fdb";
}

void TestServerStart::pathsThatNeedNoServer()
{
    QFETCH(QString, path);
    FakeRunner runner;
    runner.executables.insert(QStringLiteral("/usr/sbin/fbguard"));
    runner.loadState[unit] = QStringLiteral("loaded");
    EnsureDatabaseServer(path, runner, limits);
    QCOMPARE(runner.calls, QStringList());
}

void TestServerStart::runningServerIsLeftAlone()
{
    for (const QString &process : {QStringLiteral("fbguard"), QStringLiteral("firebird")}) {
        FakeRunner runner;
        runner.processes.insert(process);
        runner.loadState[unit] = QStringLiteral("loaded");
        EnsureDatabaseServer(QStringLiteral("LocalHost:/data/x.fdb"), runner, limits);
        QCOMPARE(runner.calls, QStringList());
    }
}

void TestServerStart::stoppedUnitIsStarted()
{
    FakeRunner runner;
    runner.loadState[unit] = QStringLiteral("loaded");
    runner.activeStates[unit] = {QStringLiteral("inactive"), QStringLiteral("activating"),
                                 QStringLiteral("activating"), QStringLiteral("active")};
    EnsureDatabaseServer(QStringLiteral("127.0.0.1:/data/x.fdb"), runner, limits);
    QCOMPARE(runner.count(systemctl + QStringLiteral(" start --no-block ") + unit), 1);
    QCOMPARE(runner.count(systemctl + QStringLiteral(" is-active ") + unit), 4);
    QCOMPARE(runner.sleeps, 2);
}

void TestServerStart::onlyTheFirstExistingUnitCounts()
{
    FakeRunner runner;
    runner.loadState[QStringLiteral("firebird-superserver.service")] = QStringLiteral("loaded");
    runner.activeStates[QStringLiteral("firebird-superserver.service")] = {QStringLiteral("active")};
    runner.loadState[QStringLiteral("firebird.service")] = QStringLiteral("loaded");
    EnsureDatabaseServer(QStringLiteral("localhost:/x.fdb"), runner, limits);
    QCOMPARE(runner.count(systemctl + QStringLiteral(" start")), 0);
    QCOMPARE(runner.count(systemctl + QStringLiteral(" show --property=LoadState --value firebird.service")), 0);
}

void TestServerStart::waitStops_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("maxSleeps");
    QTest::newRow("failed") << QStringList{QStringLiteral("activating"), QStringLiteral("failed")} << false << 1;
    QTest::newRow("no progress") << QStringList{QStringLiteral("inactive")} << false << limits.noProgressMs / limits.pollMs;
    QTest::newRow("overall time-out") << QStringList{QStringLiteral("activating")} << false
                                      << limits.overallTimeoutMs / limits.pollMs;
    QTest::newRow("slow start") << QStringList{QStringLiteral("inactive"), QStringLiteral("inactive"),
                                               QStringLiteral("activating"), QStringLiteral("active")}
                                << true << 3;
}

void TestServerStart::waitStops()
{
    QFETCH(QStringList, states);
    QFETCH(bool, running);
    QFETCH(int, maxSleeps);
    FakeRunner runner;
    runner.activeStates[unit] = states;
    QCOMPARE(StartServiceWait(QString(), QStringLiteral("firebird3.0"), runner, limits), running);
    QVERIFY2(runner.sleeps <= maxSleeps, qPrintable(QString::number(runner.sleeps)));
}

void TestServerStart::refusedStartIsNotWaitedFor()
{
    FakeRunner runner;
    runner.startExitCode = 4;
    QVERIFY(!StartServiceWait(QStringLiteral("localhost"), QStringLiteral("firebird3.0"), runner, limits));
    QCOMPARE(runner.count(systemctl + QStringLiteral(" is-active")), 0);
}

void TestServerStart::guardianWithoutUnit()
{
    FakeRunner runner;
    runner.executables.insert(QStringLiteral("/usr/sbin/fbguard"));
    EnsureDatabaseServer(QStringLiteral("localhost:/data/x.fdb"), runner, limits);
    QCOMPARE(runner.calls.last(), QStringLiteral("/usr/sbin/fbguard -daemon -forever"));
    QCOMPARE(runner.releasedTimeout, 500);
}

void TestServerStart::nothingInstalled()
{
    FakeRunner runner;
    runner.executables.clear();
    EnsureDatabaseServer(QStringLiteral("localhost:/data/x.fdb"), runner, limits);
    QCOMPARE(runner.calls, QStringList());
    QVERIFY(ReadGuardianCommandLine(runner).isEmpty());
}

void TestServerStart::remoteServicesAreNotQueried()
{
    FakeRunner runner;
    runner.loadState[unit] = QStringLiteral("loaded");
    runner.activeStates[unit] = {QStringLiteral("active")};
    QVERIFY(!ServiceExists(QStringLiteral("srv"), QStringLiteral("firebird3.0"), runner));
    QVERIFY(!ServiceRunning(QStringLiteral("srv"), QStringLiteral("firebird3.0"), runner));
    QVERIFY(!StartServiceWait(QStringLiteral("srv"), QStringLiteral("firebird3.0"), runner, limits));
    QCOMPARE(runner.calls, QStringList());
    QVERIFY(ServiceExists(QStringLiteral("LOCALHOST"), QStringLiteral("firebird3.0"), runner));
    QVERIFY(ServiceRunning(QString(), QStringLiteral("firebird3.0"), runner));
}

void TestServerStart::execAndWait_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("outlives its wait") << "/bin/sleep" << QStringList{QStringLiteral("3")} << 259;
    QTest::newRow("success") << "/bin/true" << QStringList() << 0;
    QTest::newRow("failure") << "/bin/false" << QStringList() << 1;
    QTest::newRow("cannot start") << "/nonexistent/fbguard" << QStringList() << -1;
}

void TestServerStart::execAndWait()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QElapsedTimer timer;
    timer.start();
    NoGuardianRunner runner;
    QCOMPARE(ExecAndWait(program, arguments, 200, runner), exitCode);
    QVERIFY(timer.elapsed() < 2500);
}

void TestServerStart::execAndWaitWhileTheGuardianRuns()
{
    for (const QString &process : {QStringLiteral("fbguard"), QStringLiteral("firebird")}) {
        FakeRunner runner;
        runner.processes.insert(process);
        QCOMPARE(ExecAndWait(QStringLiteral("/usr/sbin/fbguard"), {QStringLiteral("-daemon")}, 500, runner), 0);
        QCOMPARE(runner.calls, QStringList());
    }
}

void TestServerStart::argumentsReachTheProgramUnchanged()
{
    const QString tricky = QStringLiteral("a 'b\" $(c) ; d");
    const sys::ProcessResult result = sys::systemProcessRunner().run(
        QStringLiteral("/usr/bin/printf"), {QStringLiteral("%s"), tricky}, 5000, sys::ProcessRunner::Capture);
    QVERIFY(result.finished);
    QCOMPARE(QString::fromUtf8(result.output), tricky);
}

QTEST_GUILESS_MAIN(TestServerStart)
#include "tst_dbpath_serverstart.moc"
