#pragma once

#include "platform/fb/Error.h"

#include <QString>

#include <exception>

namespace data {

// An error of the dataset layer or of the database behind it: a fb::Error
// with the old engine's error code where callers test for one (a duplicate
// key is 9729). The message is German and meant for the user, or the
// server's own text.
class DatabaseError : public fb::Error {
public:
    static constexpr int KeyViolation = 9729;

    explicit DatabaseError(QString message, int errorCode = 0);
    // The same error as seen by the dataset layer.
    explicit DatabaseError(const fb::Error& error);
    // The error of the server told in the layer's own words (its codes and kind kept).
    DatabaseError(QString message, const fb::Error& cause);

    int errorCode() const { return m_errorCode; }
    bool isKeyViolation() const { return m_errorCode == KeyViolation; }

private:
    int m_errorCode = 0;
};

// The silent abort: ends an operation whose error has already been reported
// (or that was told to stop). Exception handlers never show it; callers treat
// it as a failure and stop. The one such type of the program (ui::SilentAbort
// names it too).
class AbortException : public std::exception {
public:
    const char* what() const noexcept override { return "Operation abgebrochen"; }
};

// Raises the silent abort.
[[noreturn]] void abort();

} // namespace data
