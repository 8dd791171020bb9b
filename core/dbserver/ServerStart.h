#pragma once

#include "platform/system/ProcessRunner.h"

#include <QString>
#include <QStringList>

// Bringing up the local Firebird server before the program connects. A local
// file path opens through the embedded engine and needs no server; a path on
// another machine is left to that machine. Only a path on this machine's
// server (localhost:/path) makes the server start: its systemd unit when one
// exists, otherwise its guardian fbguard.

// Starts the program and waits at most timeoutMs; its exit code,
// sys::StillActiveExitCode (259) when it runs on, -1 when it cannot start.
// 0 without starting anything while a guardian or a server runs.
int ExecAndWait(const QString &program, const QStringList &arguments, quint16 timeoutMs,
                sys::ProcessRunner &runner = sys::systemProcessRunner());

// The systemd units of a Firebird server, in the order they are tried.
QStringList FirebirdServiceNames();

// Services can be queried and started on this machine only (an empty or
// local server name); for any other machine these answer False.
bool ServiceExists(const QString &serverName, const QString &serviceName,
                   sys::ProcessRunner &runner = sys::systemProcessRunner());
bool ServiceRunning(const QString &serverName, const QString &serviceName,
                    sys::ProcessRunner &runner = sys::systemProcessRunner());

struct ServiceWaitLimits {
    int pollMs = 250;
    int overallTimeoutMs = 30000;  // the start gives up after this long in any case
    int noProgressMs = 3000;       // ... and when the service shows no sign of starting this long
};

// Starts the service and waits until it runs; stops waiting when it failed,
// shows no progress or the overall time-out passed. True when it runs.
bool StartServiceWait(const QString &serverName, const QString &serviceName,
                      sys::ProcessRunner &runner = sys::systemProcessRunner(),
                      const ServiceWaitLimits &limits = {});

struct GuardianCommand {
    QString program;
    QStringList arguments;
    bool isEmpty() const { return program.isEmpty(); }
};

// The installed guardian at its fixed path, run as a daemon; empty when none is installed.
GuardianCommand ReadGuardianCommandLine(sys::ProcessRunner &runner = sys::systemProcessRunner());

// True when a guardian or a server process runs on this machine.
bool GuardianRunning(sys::ProcessRunner &runner = sys::systemProcessRunner());

// Starts the server that the database path needs, when it does not run yet.
void EnsureDatabaseServer(const QString &databasePath, sys::ProcessRunner &runner = sys::systemProcessRunner(),
                          const ServiceWaitLimits &limits = {});
