#include "platform/system/ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace sys {

ProcessResult SystemProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs, Mode mode)
{
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    if (mode == Release) {
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
    } else {
        process->setStandardErrorFile(QProcess::nullDevice());
    }

    ProcessResult result;
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return result;
    }
    result.started = true;
    if (process->waitForFinished(timeoutMs)) {
        result.finished = true;
        result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        result.output = process->readAllStandardOutput();
        delete process;
        return result;
    }
    result.exitCode = StillActiveExitCode;
    if (mode == Capture) {
        process->kill();
        process->waitForFinished();
        delete process;
    } else {
        // Deleting the QProcess would kill the program; let it run and tidy
        // up once it ends (when an event loop runs).
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    }
    return result;
}

ProcessResult ProcessRunner::runWithInput(const QString &, const QStringList &, const QByteArray &, int)
{
    return {};
}

ProcessResult SystemProcessRunner::runWithInput(const QString &program, const QStringList &arguments,
                                                const QByteArray &input, int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    ProcessResult result;
    process.start();
    if (!process.waitForStarted())
        return result;
    result.started = true;
    process.write(input);
    process.closeWriteChannel();
    if (process.waitForFinished(timeoutMs)) {
        result.finished = true;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return result;
    }
    result.exitCode = StillActiveExitCode;
    process.kill();
    process.waitForFinished();
    return result;
}

bool SystemProcessRunner::processRunning(const QString &name)
{
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isEmpty() || !entry.at(0).isDigit())
            continue;
        QFile comm(proc.filePath(entry + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            return true;
    }
    return false;
}

bool SystemProcessRunner::isExecutable(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

void SystemProcessRunner::sleep(int ms)
{
    QThread::msleep(ms);
}

ProcessRunner &systemProcessRunner()
{
    static SystemProcessRunner runner;
    return runner;
}

} // namespace sys
