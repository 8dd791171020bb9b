#pragma once

#include <QString>

#include <exception>

namespace data {

// An error of the dataset layer or of the database behind it. The message is
// German and meant for the user; errorCode() carries the old engine's code
// where callers test for one (a duplicate key is 9729).
class DatabaseError : public std::exception {
public:
    static constexpr int KeyViolation = 9729;

    explicit DatabaseError(QString message, int errorCode = 0, int sqlCode = 0);

    const QString& message() const { return m_message; }
    int errorCode() const { return m_errorCode; }
    int sqlCode() const { return m_sqlCode; }
    bool isKeyViolation() const { return m_errorCode == KeyViolation; }

    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    int m_errorCode = 0;
    int m_sqlCode = 0;
    QByteArray m_what;
};

// The silent abort: a routine that has already reported its error (or was
// told to stop) throws it; the application's handler never shows it.
class AbortException : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Raises the silent abort.
[[noreturn]] void abort();

} // namespace data
