#include "mainwin/SplashRepaintThread.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>
#include <thread>

namespace {
std::atomic<int> s_running{0};
} // namespace

QEvent::Type TUpdateThread::repaintRequestType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

std::shared_ptr<SplashRepaintLink> TUpdateThread::start(QObject *target, int intervalMs)
{
    auto link = std::make_shared<SplashRepaintLink>();
    link->target = target;
    repaintRequestType();
    ++s_running;
    // Detached: it ends by itself at its next wake-up after the stop.
    std::thread(&TUpdateThread::run, link, intervalMs).detach();
    return link;
}

void TUpdateThread::stop(const std::shared_ptr<SplashRepaintLink> &link)
{
    if (!link)
        return;
    {
        std::lock_guard<std::mutex> guard(link->lock);
        link->target = nullptr;
        link->stop = true;
    }
    link->wake.notify_all();
}

int TUpdateThread::running()
{
    return s_running.load();
}

void TUpdateThread::run(std::shared_ptr<SplashRepaintLink> link, int intervalMs)
{
    try {
        std::unique_lock<std::mutex> guard(link->lock);
        while (!link->stop) {
            if (link->target)
                QCoreApplication::postEvent(link->target, new QEvent(repaintRequestType()));
            link->wake.wait_for(guard, std::chrono::milliseconds(intervalMs), [&link] { return link->stop; });
        }
    } catch (...) {
        // An error ends the thread silently.
    }
    --s_running;
}
