#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sys {

// Exit code reported for a program that still runs when the wait ends.
constexpr int StillActiveExitCode = 259;

struct ProcessResult {
    bool started = false;
    bool finished = false;
    int exitCode = -1;   // StillActiveExitCode while it runs on
    QByteArray output;   // standard output, for Capture
};

// Starts programs by their fixed path with an argument list, never through a
// shell. An interface, so that code which starts system services can be
// tested without starting anything.
class ProcessRunner
{
public:
    enum Mode {
        Capture,  // read standard output; a program still running at the end is killed
        Release,  // output discarded; a program still running at the end goes on running
    };

    virtual ~ProcessRunner() = default;
    virtual ProcessResult run(const QString &program, const QStringList &arguments, int timeoutMs, Mode mode) = 0;
    // Runs the program with the bytes on its standard input, which is closed
    // after them; its output is discarded, and a program still running at the
    // end is killed. A runner that cannot feed input starts nothing.
    virtual ProcessResult runWithInput(const QString &program, const QStringList &arguments, const QByteArray &input,
                                       int timeoutMs);
    // True when a process of that name (as the kernel knows it) runs on this machine.
    virtual bool processRunning(const QString &name) = 0;
    virtual bool isExecutable(const QString &path) = 0;
    // Pause between two looks at a service that is starting.
    virtual void sleep(int ms) = 0;
};

// The real thing: QProcess, /proc and the file system.
class SystemProcessRunner : public ProcessRunner
{
public:
    ProcessResult run(const QString &program, const QStringList &arguments, int timeoutMs, Mode mode) override;
    ProcessResult runWithInput(const QString &program, const QStringList &arguments, const QByteArray &input,
                               int timeoutMs) override;
    bool processRunning(const QString &name) override;
    bool isExecutable(const QString &path) override;
    void sleep(int ms) override;
};

ProcessRunner &systemProcessRunner();

} // namespace sys
