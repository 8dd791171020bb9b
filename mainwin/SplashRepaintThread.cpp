#include "mainwin/SplashRepaintThread.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>

namespace {
std::atomic<int> s_running{0};
} // namespace

QEvent::Type TUpdateThread::repaintRequestType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

TUpdateThread::TUpdateThread(std::shared_ptr<SplashRepaintLink> link, int intervalMs)
    : m_link(std::move(link))
    , m_interval(intervalMs)
{
}

std::shared_ptr<SplashRepaintLink> TUpdateThread::start(QObject *target, int intervalMs)
{
    auto link = std::make_shared<SplashRepaintLink>();
    link->target = target;
    repaintRequestType();
    auto *thread = new TUpdateThread(link, intervalMs);
    // Frees itself once it has ended (on the thread that created it).
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    ++s_running;
    thread->QThread::start(QThread::NormalPriority);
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

void TUpdateThread::run()
{
    try {
        std::unique_lock<std::mutex> guard(m_link->lock);
        while (!m_link->stop) {
            if (m_link->target)
                QCoreApplication::postEvent(m_link->target, new QEvent(repaintRequestType()));
            m_link->wake.wait_for(guard, std::chrono::milliseconds(m_interval), [this] { return m_link->stop; });
        }
    } catch (...) {
        // An error ends the thread silently.
    }
    --s_running;
}
