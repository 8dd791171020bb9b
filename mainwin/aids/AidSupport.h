#pragma once

#include "platform/data/DataSet.h"
#include "platform/widgets/ApplicationObject.h"

#include <QCoreApplication>
#include <QObject>

// What the aids' handlers share.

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

// Runs the handler, guarded, whenever the sender gives the signal (as long as the sender lives).
template <typename Sender, typename Signal, typename Handler>
void onSignal(Sender *sender, Signal signal, Handler handler, Qt::ConnectionType type = Qt::AutoConnection)
{
    QObject::connect(sender, signal, sender, [handler] { aidGuarded(handler); }, type);
}

// Lets the window catch up with what is waiting (repaints, queued signals).
inline void ProcessPendingMessages()
{
    QCoreApplication::processEvents();
}

// A field of a data module table by its name, and its value as text.
inline data::Field &fieldOf(const data::DataSet &dataSet, const char *name)
{
    return dataSet.fieldByName(QString::fromLatin1(name));
}
inline QString textOf(const data::DataSet &dataSet, const char *name)
{
    return fieldOf(dataSet, name).asString();
}
