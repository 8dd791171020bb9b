#pragma once

#include <QString>

#include <stdexcept>

namespace report {

// A failure of a report run or an output (a bad expression, a file that
// cannot be written), with a German message for the user.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace report
