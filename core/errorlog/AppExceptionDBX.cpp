#include "core/errorlog/AppExceptionDBX.h"

#include "core/util/AppError.h"
#include "core/util/DataFiles.h"
#include "platform/data/GermanFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

TAppExceptionDBX::TAppExceptionDBX(QObject *owner, ui::ApplicationObject *application)
    : QObject(owner)
    , m_application(application ? application : ui::ApplicationObject::current())
{
}

TAppExceptionDBX::~TAppExceptionDBX()
{
    if (m_application)
        m_application->removeExceptionHandler(this);
}

void TAppExceptionDBX::Install()
{
    if (m_application)
        m_application->installExceptionHandler(this);
}

void TAppExceptionDBX::SetErrorLog(const QString &fileName)
{
    if (fileName != m_errorLog)
        m_errorLog = fileName;
}

void TAppExceptionDBX::SetUserName(const QString &userName)
{
    if (userName != m_userName)
        m_userName = userName;
}

void TAppExceptionDBX::SetShowExcep(bool show)
{
    if (show != m_showExcep)
        m_showExcep = show;
}

QString TAppExceptionDBX::PrefixedMessage(const QString &message)
{
    return QStringLiteral("Application: \r\n[") + QCoreApplication::applicationFilePath()
           + QStringLiteral("] \r\n") + message;
}

void TAppExceptionDBX::AppException(const std::exception &error)
{
    const QString message = PrefixedMessage(ui::errorMessage(error));
    if (!appendReport(m_errorLog, message)) {
        SetErrorLog(GetTempDir() + QFileInfo(m_errorLog).fileName());
        // Neither place writable: the error still reaches the user below.
        appendReport(m_errorLog, message);
    }
    if (m_showExcep && m_application)
        m_application->showException(AppError(message));
}

bool TAppExceptionDBX::appendReport(const QString &fileName, const QString &message) const
{
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QString report;
    if (!m_userName.isEmpty())
        report += QStringLiteral("User: ") + m_userName + u'\n';
    report += data::german::formatDateTime(QDateTime::currentDateTime()) + u'\n';
    report += message + u'\n';
    report += u'\n';
    // The file keeps one kind of line end.
    report.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    report.replace(u'\r', u'\n');
    const QByteArray bytes = report.toUtf8();
    file.write(bytes);
    // A report that could be opened but not written is not tried again elsewhere.
    return true;
}
