#pragma once

#include <exception>

namespace ui {

// Ends an operation whose error has already been reported. Exception
// handlers never show it; callers treat it as a failure and stop.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation abgebrochen"; }
};

} // namespace ui
