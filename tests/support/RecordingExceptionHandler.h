#pragma once

#include "platform/widgets/ApplicationObject.h"

#include <QStringList>

namespace testsupport {

// Keeps the message of every error handed to the application's exception
// handling, instead of showing it.
class RecordingExceptionHandler : public ui::ExceptionHandler
{
public:
    QStringList messages;
    void handleException(const std::exception &error) override { messages.append(ui::errorMessage(error)); }
};

} // namespace testsupport
