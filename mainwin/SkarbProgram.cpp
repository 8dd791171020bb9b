#include "mainwin/SkarbProgram.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/SkarbSplash.h"

#include "core/datamodule/DMSkarb.h"
#include "core/exchange/ExportSwitches.h"
#include "core/settings/ProgIni.h"
#include "platform/sound/Musik.h"
#include "platform/widgets/Application.h"

#include <QFile>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Resident memory in kB, from the kernel's account of this process.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int SkarbMain(int argc, char **argv)
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    // Units' start: the settings file's name, the export's command-line switches.
    IniFileName();
    SetExportSwitches(ParseExportSwitches(QCoreApplication::arguments()));
    application.setApplicationName(QStringLiteral("Heftarchiv"));
    application.setApplicationDisplayName(QStringLiteral("Heftarchiv"));
    // The program ends with its main window, not with its last window.
    application.setQuitOnLastWindowClosed(false);

    SplashStartup splash;
    SetStartupSplash(&splash);
    auto dataModule = std::make_unique<TDMSkarb>();
    dataModule->DMSkarbCreate();
    auto mainWindow = std::make_unique<TFrmMain>();
    mainWindow->FormCreate();
    const bool started = application.showMainForm() && !application.isTerminating();
    if (started) {
        mainWindow->show();
        if (SplashPacingOff()) {
            // The start-up benchmark: report the moment the window is up, then end.
            QTimer::singleShot(0, &application, [&application] {
                std::printf("shown rss_kb %ld\n", residentKb());
                std::fflush(stdout);
                application.terminate();
            });
        }
    }
    const int status = application.run();
    mainWindow.reset();
    StopMusik();
    dataModule.reset();
    FreeSplash();
    SetStartupSplash(nullptr);
    return started ? status : 1;
}
