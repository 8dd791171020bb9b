// The program's start against the data module's own start, each in a fresh
// process on a generated collection of 100,000 issues and 400,000 stories:
//   startup      from process start to the main window shown (skarb, without
//                the splash's deliberate pauses), against a process that only
//                starts the data module;
//   startup_rss  the program's resident memory once the window is up, in MB.
// Both run on an X server of their own (Xvfb) when none is given.
//   bench_startup [--issues N] [--stories-per-issue N] [--database existing.fdb]
#include "bench/generator/CollectionGenerator.h"
#include "bench/generator/CollectionOptions.h"
#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/WaitEnd.h"
#include "core/schema/CollectionDatabase.h"
#include "core/settings/ProgIni.h"
#include "platform/system/IniFile.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageService.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// The bare start, in a process of its own: the application object and the data module.
int bareChild(int argc, char **argv)
{
    ui::Application application(argc, argv, QStringLiteral("Heftarchiv"));
    ui::MessageScript messages;
    SetIniFileName(QString::fromLocal8Bit(qgetenv("HEFT_BENCH_INI")));
    TDMSkarb module;
    if (!module.DMSkarbCreate()) {
        std::fprintf(stderr, "%s\n", qPrintable(messages.texts().join(u'\n')));
        return 1;
    }
    std::printf("started\n");
    std::fflush(stdout);
    return 0;
}

struct Run
{
    double seconds = 0;
    QByteArray line;
};

// Starts the program and waits for its first line of output.
Run timeToFirstLine(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Run run;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        if (process.canReadLine()) {
            run.line = process.readLine().trimmed();
            run.seconds = double(timer.nsecsElapsed()) / 1e9;
            break;
        }
        process.waitForReadyRead(50);
    }
    if (run.line.isEmpty())
        throw std::runtime_error(("no answer from " + program + ": " + QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    process.waitForFinished(60000);
    return run;
}

// An X server of our own for the runs, ended with the benchmark.
class XServer
{
public:
    XServer()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        for (int number = 90 + int(getpid() % 400); number < 1000; ++number) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
                || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"),
                                                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                                   QStringLiteral("tcp")});
            for (int i = 0; i < 100 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)); ++i)
                QThread::msleep(50);
            m_display = QStringLiteral(":%1").arg(number);
            return;
        }
    }
    ~XServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    QString display() const { return m_display.isEmpty() ? qEnvironmentVariable("DISPLAY") : m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--bare-child") == 0)
        return bareChild(argc, argv);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const bench::CollectionOptions collection;
    parser.addOptions(collection.options());
    parser.addHelpOption();
    parser.process(app);

    try {
        QTemporaryDir folder;
        const QString config = folder.filePath(QStringLiteral("config"));
        const QString data = config + QStringLiteral("/Heftarchiv");
        QDir().mkpath(data);
        fb::ConnectParams params;
        params.password = DefaultSysdbaPassword();
        collection.prepare(parser, params, data + QStringLiteral("/collection.fdb"));
        // The settings file and the bare run name the database by its full path.
        params.database = QFileInfo(params.database).absoluteFilePath();
        // The program reads skarb.INI in its data folder; the bare run is pointed at the same file.
        const QString ini = data + QStringLiteral("/skarb.INI");
        sys::IniFile settings(ini);
        settings.writeString(QStringLiteral("DATABASEPATH"), QStringLiteral("IBVUZURE"), params.database);
        settings.writeString(QStringLiteral("BESITZER"), QStringLiteral("OWNER"), QStringLiteral("0001"));
        settings.writeString(QStringLiteral("PROGOPTIONEN"), QStringLiteral("SOUNDON"), QStringLiteral("0"));

        XServer x;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("DISPLAY"), x.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HEFT_BENCH_INI"), ini);
        // Only this benchmark switches the splash's deliberate pauses off.
        environment.insert(QStringLiteral("HEFT_STARTUP_BENCH"), QStringLiteral("1"));

        const QString self = QCoreApplication::applicationFilePath();
        const QString program = QStringLiteral(HEFT_SKARB_FILE);
        // One warm-up of each, then the best of five.
        timeToFirstLine(self, {QStringLiteral("--bare-child")}, environment);
        timeToFirstLine(program, {}, environment);
        double bare = 1e30;
        double full = 1e30;
        long rssKb = 0;
        for (int i = 0; i < 5; ++i) {
            bare = std::min(bare, timeToFirstLine(self, {QStringLiteral("--bare-child")}, environment).seconds);
            const Run run = timeToFirstLine(program, {}, environment);
            full = std::min(full, run.seconds);
            rssKb = std::max(rssKb, run.line.split(' ').value(2).toLong());
        }
        std::printf("startup      program %9.3f ms  bare data module %9.3f ms\n", full * 1000.0, bare * 1000.0);
        std::printf("ratio startup %.2f goal 1.50\n", full / bare);
        std::printf("ratio startup_rss_mb %.0f goal 150\n", double(rssKb) / 1024.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
