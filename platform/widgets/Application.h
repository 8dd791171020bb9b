#pragma once

#include "platform/widgets/ApplicationObject.h"

#include <QApplication>

namespace ui {

// The program's application object. Exceptions that escape an event handler
// go to the installed exception handler instead of ending the program.
class Application : public QApplication, public ApplicationObject
{
    Q_OBJECT

public:
    Application(int &argc, char **argv, const QString &title = {});

    static Application *instance();

    // Runs the event loop unless the application is terminating already.
    int run();
    void terminate() override;

    // Processes every pending event (timers, input, repaints).
    static void processMessages();

    // Cleared when the program must end without showing its main window.
    bool showMainForm() const { return m_showMainForm; }
    void setShowMainForm(bool show) { m_showMainForm = show; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool m_showMainForm = true;
};

} // namespace ui
