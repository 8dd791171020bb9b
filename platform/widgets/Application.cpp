#include "platform/widgets/Application.h"

#include <QEvent>

namespace ui {

Application::Application(int &argc, char **argv, const QString &title)
    : QApplication(argc, argv)
    , ApplicationObject(title)
{
}

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
}

int Application::run()
{
    if (isTerminating())
        return 0;
    return exec();
}

void Application::terminate()
{
    ApplicationObject::terminate();
    quit();
}

void Application::processMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

} // namespace ui
