#pragma once

#include <QList>
#include <QString>

#include <exception>

namespace ui {

// Receives the errors that reach an application object's exception handling.
class ExceptionHandler
{
public:
    virtual ~ExceptionHandler() = default;
    virtual void handleException(const std::exception &error) = 0;
};

// What both deliverables call "the application object": title, terminating
// state and the exception handler. The program's object is the Application;
// the dialog library keeps one of its own, so its terminating state and its
// handlers are separate from the program's.
class ApplicationObject
{
public:
    explicit ApplicationObject(QString title = {});
    virtual ~ApplicationObject();
    ApplicationObject(const ApplicationObject &) = delete;
    ApplicationObject &operator=(const ApplicationObject &) = delete;

    // The object of this deliverable: the first one created, until it is destroyed.
    static ApplicationObject *current();

    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    // Asks the application to end; holds also when no event loop runs yet.
    virtual void terminate();
    bool isTerminating() const { return m_terminating; }

    // Installs the handler and returns the one it replaces (none: the standard error box).
    ExceptionHandler *installExceptionHandler(ExceptionHandler *handler);
    // Takes the handler out again; when it was the active one, the one before it is active again.
    void removeExceptionHandler(ExceptionHandler *handler);
    ExceptionHandler *exceptionHandler() const;

    // Hands an error to the active handler, or shows it with the standard
    // error box. A SilentAbort is dropped; an error inside the handler is shown.
    void handleException(std::exception_ptr error = std::current_exception());
    // The standard error box: the message, the title as caption, an error icon, OK.
    void showException(const std::exception &error) const;

private:
    void dispatch(const std::exception &error);

    QString m_title;
    bool m_terminating = false;
    QList<ExceptionHandler *> m_handlers;
};

// The message of any error as the user sees it.
QString errorMessage(const std::exception &error);

// Hands the error to the current application object's handling (inside a
// catch block: the error being handled).
void reportException(std::exception_ptr error = std::current_exception());

} // namespace ui
