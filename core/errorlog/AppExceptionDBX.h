#pragma once

#include "platform/widgets/ApplicationObject.h"

#include <QObject>
#include <QString>

// Writes every error that reaches the application's exception handling into
// the error log and then shows it. Its owner installs it with Install(); when
// it is destroyed, the handler that was active before it is active again.
//
// One report per error:
//   User: <user name>              (only when a user name is set)
//   <date and time>
//   Application:
//   [<program file>]
//   <message>
//   <empty line>
// When the log cannot be written where it is, a file of the same name in the
// temporary folder takes the report, and every later one.
class TAppExceptionDBX : public QObject, public ui::ExceptionHandler
{
    Q_OBJECT

public:
    explicit TAppExceptionDBX(QObject *owner = nullptr, ui::ApplicationObject *application = nullptr);
    ~TAppExceptionDBX() override;

    // Makes this component the application's exception handler.
    void Install();

    const QString &ErrorLog() const { return m_errorLog; }
    void SetErrorLog(const QString &fileName);
    const QString &UserName() const { return m_userName; }
    void SetUserName(const QString &userName);
    bool ShowExcep() const { return m_showExcep; }
    void SetShowExcep(bool show);

    void AppException(const std::exception &error);
    void handleException(const std::exception &error) override { AppException(error); }

    // The message as it is logged and shown: "Application: ", the program's
    // file in square brackets, then the error's own message.
    static QString PrefixedMessage(const QString &message);

private:
    bool appendReport(const QString &fileName, const QString &message) const;

    ui::ApplicationObject *m_application;
    QString m_errorLog;
    QString m_userName;
    bool m_showExcep = true;
};
