#include "platform/widgets/ApplicationObject.h"

#include "platform/widgets/MessageService.h"
#include "platform/widgets/SilentAbort.h"

#include <QtGlobal>

#include <stdexcept>

namespace ui {

namespace {
ApplicationObject *s_current = nullptr;

const char *const kUnknownError = "Unbekannter Fehler";
} // namespace

ApplicationObject::ApplicationObject(QString title)
    : m_title(std::move(title))
{
    if (!s_current)
        s_current = this;
}

ApplicationObject::~ApplicationObject()
{
    if (s_current == this)
        s_current = nullptr;
}

ApplicationObject *ApplicationObject::current()
{
    return s_current;
}

void ApplicationObject::terminate()
{
    m_terminating = true;
}

ExceptionHandler *ApplicationObject::installExceptionHandler(ExceptionHandler *handler)
{
    ExceptionHandler *previous = exceptionHandler();
    if (handler)
        m_handlers.append(handler);
    return previous;
}

void ApplicationObject::removeExceptionHandler(ExceptionHandler *handler)
{
    // Out of order removal is allowed: the others keep their order.
    const qsizetype index = m_handlers.lastIndexOf(handler);
    if (index >= 0)
        m_handlers.removeAt(index);
}

ExceptionHandler *ApplicationObject::exceptionHandler() const
{
    return m_handlers.isEmpty() ? nullptr : m_handlers.back();
}

void ApplicationObject::handleException(std::exception_ptr error)
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort &) {
    } catch (const std::exception &e) {
        dispatch(e);
    } catch (...) {
        dispatch(std::runtime_error(kUnknownError));
    }
}

void ApplicationObject::dispatch(const std::exception &error)
{
    ExceptionHandler *handler = exceptionHandler();
    if (!handler) {
        showException(error);
        return;
    }
    try {
        handler->handleException(error);
    } catch (const SilentAbort &) {
    } catch (const std::exception &inner) {
        showException(inner);
    } catch (...) {
        showException(std::runtime_error(kUnknownError));
    }
}

void ApplicationObject::showException(const std::exception &error) const
{
    MessageService::show(MessageType::Error, errorMessage(error), MessageButton::Ok, MessageButton::Ok, m_title);
}

QString errorMessage(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

void reportException(std::exception_ptr error)
{
    if (ApplicationObject *app = ApplicationObject::current()) {
        app->handleException(error);
        return;
    }
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const SilentAbort &) {
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
    } catch (...) {
        qWarning("%s", kUnknownError);
    }
}

} // namespace ui
