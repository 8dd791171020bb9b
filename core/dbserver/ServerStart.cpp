#include "core/dbserver/ServerStart.h"

#include "core/dbserver/DatabasePath.h"

namespace {

constexpr int systemctlTimeoutMs = 10000;
constexpr quint16 guardianWaitMs = 500;

QString systemctl(sys::ProcessRunner &runner)
{
    for (const char *path : {"/usr/bin/systemctl", "/bin/systemctl"}) {
        if (runner.isExecutable(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    }
    return {};
}

bool isLocalMachine(const QString &serverName)
{
    return StripLocalHost(serverName.trimmed()).isEmpty();
}

QString unitName(const QString &serviceName)
{
    return serviceName.endsWith(QStringLiteral(".service")) ? serviceName : serviceName + QStringLiteral(".service");
}

// One word of systemctl's answer ("loaded", "active", ...), empty when it cannot be asked.
QString askSystemctl(sys::ProcessRunner &runner, const QStringList &arguments)
{
    const QString program = systemctl(runner);
    if (program.isEmpty())
        return {};
    const sys::ProcessResult result = runner.run(program, arguments, systemctlTimeoutMs, sys::ProcessRunner::Capture);
    if (!result.finished)
        return {};
    return QString::fromUtf8(result.output).trimmed();
}

QString activeState(sys::ProcessRunner &runner, const QString &serviceName)
{
    return askSystemctl(runner, {QStringLiteral("is-active"), unitName(serviceName)});
}

} // namespace

int ExecAndWait(const QString &program, const QStringList &arguments, quint16 timeoutMs, sys::ProcessRunner &runner)
{
    // A guardian that runs already is not started a second time.
    if (GuardianRunning(runner))
        return 0;
    const sys::ProcessResult result = runner.run(program, arguments, timeoutMs, sys::ProcessRunner::Release);
    if (!result.started)
        return -1;
    return result.finished ? result.exitCode : sys::StillActiveExitCode;
}

QStringList FirebirdServiceNames()
{
    return {QStringLiteral("firebird3.0"), QStringLiteral("firebird-superserver"), QStringLiteral("firebird")};
}

bool ServiceExists(const QString &serverName, const QString &serviceName, sys::ProcessRunner &runner)
{
    if (!isLocalMachine(serverName))
        return false;
    return askSystemctl(runner, {QStringLiteral("show"), QStringLiteral("--property=LoadState"),
                                 QStringLiteral("--value"), unitName(serviceName)})
        == QStringLiteral("loaded");
}

bool ServiceRunning(const QString &serverName, const QString &serviceName, sys::ProcessRunner &runner)
{
    return isLocalMachine(serverName) && activeState(runner, serviceName) == QStringLiteral("active");
}

bool StartServiceWait(const QString &serverName, const QString &serviceName, sys::ProcessRunner &runner,
                      const ServiceWaitLimits &limits)
{
    const QString program = systemctl(runner);
    if (!isLocalMachine(serverName) || program.isEmpty())
        return false;
    const sys::ProcessResult start = runner.run(
        program, {QStringLiteral("start"), QStringLiteral("--no-block"), unitName(serviceName)},
        limits.overallTimeoutMs, sys::ProcessRunner::Capture);
    if (!start.finished || start.exitCode != 0)
        return false;

    // The time is counted in pauses, so that a service which never answers
    // cannot hold the start longer than the overall time-out.
    int waited = 0;
    int sinceProgress = 0;
    for (;;) {
        const QString state = activeState(runner, serviceName);
        if (state == QStringLiteral("active"))
            return true;
        if (state == QStringLiteral("failed"))
            return false;
        if (state == QStringLiteral("activating") || state == QStringLiteral("reloading"))
            sinceProgress = 0;
        else if (sinceProgress >= limits.noProgressMs)
            return false;
        if (waited >= limits.overallTimeoutMs)
            return false;
        runner.sleep(limits.pollMs);
        waited += limits.pollMs;
        sinceProgress += limits.pollMs;
    }
}

GuardianCommand ReadGuardianCommandLine(sys::ProcessRunner &runner)
{
    for (const char *path : {"/usr/sbin/fbguard", "/opt/firebird/bin/fbguard"}) {
        if (runner.isExecutable(QString::fromLatin1(path)))
            return {QString::fromLatin1(path), {QStringLiteral("-daemon"), QStringLiteral("-forever")}};
    }
    return {};
}

bool GuardianRunning(sys::ProcessRunner &runner)
{
    return runner.processRunning(QStringLiteral("fbguard")) || runner.processRunning(QStringLiteral("firebird"));
}

void EnsureDatabaseServer(const QString &databasePath, sys::ProcessRunner &runner, const ServiceWaitLimits &limits)
{
    if (databasePath.trimmed().isEmpty() || GetConnectionProtocol(databasePath) != ProtocolTcpIp)
        return;
    const QString server = StripLocalHost(ExtractServerName(databasePath));
    if (!server.isEmpty() || GuardianRunning(runner))
        return;
    for (const QString &service : FirebirdServiceNames()) {
        if (!ServiceExists(server, service, runner))
            continue;
        if (!ServiceRunning(server, service, runner))
            StartServiceWait(server, service, runner, limits);
        return;
    }
    const GuardianCommand guardian = ReadGuardianCommandLine(runner);
    if (!guardian.isEmpty())
        ExecAndWait(guardian.program, guardian.arguments, guardianWaitMs, runner);
}
