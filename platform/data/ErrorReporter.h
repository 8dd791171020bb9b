#pragma once

#include <exception>
#include <functional>

namespace data {

// Where the layer's pieces that Qt calls (the grid model's slots, setData and
// fetchMore) hand errors that must not reach Qt's event loop. The application
// installs its exception handler here (the one that logs and shows); until
// then an error is logged. The silent abort is dropped.
using ErrorReporter = std::function<void(std::exception_ptr)>;

void setErrorReporter(ErrorReporter reporter);
void reportError(std::exception_ptr error = std::current_exception());

} // namespace data
