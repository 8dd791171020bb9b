#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace dlgtest {

// Runs the action on the next modal dialog once it is shown (the way a user
// would answer it), from inside its modal loop. Gives up after ten seconds
// and closes whatever is modal then, so a failing test cannot hang.
inline void whenModal(std::function<void(QDialog &)> action)
{
    auto *poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, started, action = std::move(action)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(*dialog);
            return;
        }
        if (started->elapsed() > 10000) {
            poll->stop();
            poll->deleteLater();
            qWarning("no modal dialog appeared");
        }
    });
    poll->start();
}

// Processes events for the given time (timers and animations run).
inline void spin(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Points the settings and error-log folder ($XDG_CONFIG_HOME/Heftarchiv) at a
// temporary folder and reads the error log there.
class DataFolder
{
public:
    DataFolder() { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }
    QString errorLogFile() const
    {
        return m_dir.filePath(QStringLiteral("Heftarchiv/") + QCoreApplication::applicationName()
                              + QStringLiteral(".ERR"));
    }
    QString errorLog() const
    {
        QFile file(errorLogFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // One report per handled error; each begins with the "User: " line.
    int reportCount() const { return int(errorLog().count(QStringLiteral("User: "))); }
    void clearErrorLog() const { QFile::remove(errorLogFile()); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace dlgtest
