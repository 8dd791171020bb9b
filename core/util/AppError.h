#pragma once

#include <QString>

#include <stdexcept>

// An error of the program with a German message for the user.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
};
