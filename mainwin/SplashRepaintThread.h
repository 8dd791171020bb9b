#pragma once

#include <QEvent>

#include <condition_variable>
#include <memory>
#include <mutex>

class QObject;

// What the splash and its repaint thread share. The splash clears the target
// under the lock before it goes, so the thread never posts to a freed window.
struct SplashRepaintLink
{
    std::mutex lock;
    std::condition_variable wake;
    QObject *target = nullptr;
    bool stop = false;
};

// Keeps asking for a repaint of the splash picture every 300 ms while the
// user-interface thread is busy. It only posts a repaint request to the
// target (handled on the user-interface thread) and never touches a widget.
// It frees itself when it ends.
class TUpdateThread
{
public:
    // The event the thread posts to its target.
    static QEvent::Type repaintRequestType();

    // Starts a thread for the target; the link tells it to stop.
    static std::shared_ptr<SplashRepaintLink> start(QObject *target, int intervalMs = 300);
    // Tells the thread to stop and forgets the target, without waiting.
    static void stop(const std::shared_ptr<SplashRepaintLink> &link);
    // Threads that have not ended yet.
    static int running();

private:
    static void run(std::shared_ptr<SplashRepaintLink> link, int intervalMs);
};
