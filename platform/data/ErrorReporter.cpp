#include "platform/data/ErrorReporter.h"

#include "platform/data/DatabaseError.h"

#include <QDebug>

namespace data {

namespace {

ErrorReporter& installed()
{
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

void setErrorReporter(ErrorReporter reporter)
{
    installed() = std::move(reporter);
}

void reportError(std::exception_ptr error)
{
    if (!error)
        return;
    if (installed()) {
        installed()(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const AbortException&) {
    } catch (const fb::Error& e) {
        qWarning().noquote() << e.message();
    } catch (const std::exception& e) {
        qWarning().noquote() << e.what();
    } catch (...) {
        qWarning("unknown error");
    }
}

} // namespace data
