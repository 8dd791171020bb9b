#pragma once

#include "platform/widgets/ApplicationObject.h"

#include <QCoreApplication>

// The aids run from control signals and menu items: no error may reach Qt's
// event loop, so each handler hands its error to the application's handling.
template <typename Work> void aidGuarded(Work &&work)
{
    try {
        work();
    } catch (...) {
        ui::reportException();
    }
}

// Lets the window catch up with what is waiting (repaints, queued signals).
inline void ProcessPendingMessages()
{
    QCoreApplication::processEvents();
}
