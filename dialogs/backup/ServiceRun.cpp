#include "dialogs/backup/ServiceRun.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <exception>
#include <mutex>
#include <thread>

namespace dlg {

namespace {

// What the worker hands over to the waiting thread.
struct Mailbox
{
    std::mutex mutex;
    QStringList lines;
    bool finished = false;
    std::exception_ptr error;

    QStringList take(bool &done)
    {
        std::lock_guard lock(mutex);
        done = finished;
        return std::exchange(lines, {});
    }
};

} // namespace

void ServiceRun::run(const QString &host, const QString &user, const QString &password, Job job,
                     const fb::ServiceManager::LineCallback &onLine)
{
    Mailbox mailbox;
    // Lives on this thread; the worker pokes it so that the wait below wakes.
    QObject waker;
    auto poke = [&waker] { QMetaObject::invokeMethod(&waker, [] {}, Qt::QueuedConnection); };

    std::thread worker([&] {
        try {
            fb::ServiceManager services(host, user, password);
            job(services, [&](const QString &line) {
                {
                    std::lock_guard lock(mailbox.mutex);
                    mailbox.lines.append(line);
                }
                poke();
            });
        } catch (...) {
            std::lock_guard lock(mailbox.mutex);
            mailbox.error = std::current_exception();
        }
        {
            std::lock_guard lock(mailbox.mutex);
            mailbox.finished = true;
        }
        poke();
    });

    // Until the worker is done, every event of the program runs here; a line
    // handler that fails ends nothing early, its error comes after the run.
    std::exception_ptr lineError;
    bool done = false;
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        for (const QString &line : mailbox.take(done)) {
            if (lineError || !onLine)
                continue;
            try {
                onLine(line);
            } catch (...) {
                lineError = std::current_exception();
            }
        }
    }
    worker.join();
    if (mailbox.error)
        std::rethrow_exception(mailbox.error);
    if (lineError)
        std::rethrow_exception(lineError);
}

} // namespace dlg
