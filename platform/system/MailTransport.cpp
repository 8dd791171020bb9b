#include "platform/system/MailTransport.h"

#include <QRegularExpression>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace sys {

namespace {

// The mail program's window stays open as long as the user writes; xdg-email
// returns once it is open.
constexpr int kComposerTimeoutMs = 15000;
constexpr int kSendmailTimeoutMs = 60000;

// xdg-email's exit code when it finds no mail program.
constexpr int kXdgToolMissing = 3;

MailTransport *s_transport = nullptr;

// A header's value on one line: a line break would start a header of its own.
QString headerValue(const QString &value)
{
    QString line = value;
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line.trimmed();
}

QByteArray encodedHeaderValue(const QString &value)
{
    const QString line = headerValue(value);
    bool ascii = true;
    for (const QChar c : line)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return line.toLatin1();
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

} // namespace

SystemMailTransport::SystemMailTransport(ProcessRunner &runner)
    : m_runner(runner)
{
}

QStringList SystemMailTransport::composerPrograms()
{
    return {QStringLiteral("/usr/bin/xdg-email"), QStringLiteral("/usr/local/bin/xdg-email")};
}

QStringList SystemMailTransport::sendmailPrograms()
{
    return {QStringLiteral("/usr/sbin/sendmail"), QStringLiteral("/usr/lib/sendmail")};
}

QStringList SystemMailTransport::composerArguments(const MailMessage &message)
{
    QStringList arguments{QStringLiteral("--utf8")};
    if (!message.subject.isEmpty())
        arguments << QStringLiteral("--subject") << headerValue(message.subject);
    if (!message.body.isEmpty())
        arguments << QStringLiteral("--body") << message.body;
    arguments << headerValue(message.recipient);
    return arguments;
}

QByteArray SystemMailTransport::composerAddress(const MailMessage &message)
{
    QByteArray address = "mailto:" + QUrl::toPercentEncoding(headerValue(message.recipient), "@");
    QByteArrayList fields;
    if (!message.subject.isEmpty())
        fields << "subject=" + QUrl::toPercentEncoding(headerValue(message.subject));
    if (!message.body.isEmpty())
        fields << "body=" + QUrl::toPercentEncoding(message.body);
    if (!fields.isEmpty())
        address += '?' + fields.join('&');
    return address;
}

QStringList SystemMailTransport::sendmailArguments(const MailMessage &message)
{
    // -i: a line of a single dot is text, not the end of the mail; "--" ends
    // the options, so the recipient can never be read as one.
    return {QStringLiteral("-i"), QStringLiteral("--"), headerValue(message.recipient)};
}

QByteArray SystemMailTransport::sendmailInput(const MailMessage &message, const QString &sender)
{
    QByteArray mail;
    mail += "To: " + encodedHeaderValue(message.recipient) + '\n';
    if (!message.subject.isEmpty())
        mail += "Subject: " + encodedHeaderValue(message.subject) + '\n';
    mail += "MIME-Version: 1.0\n";
    mail += "Content-Type: text/plain; charset=UTF-8\n";
    mail += "Content-Transfer-Encoding: 8bit\n";
    if (message.receiptRequested && !sender.isEmpty())
        mail += "Disposition-Notification-To: " + encodedHeaderValue(sender) + '\n';
    mail += '\n';
    QString body = message.body;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(u'\r', u'\n');
    mail += body.toUtf8();
    if (!mail.endsWith('\n'))
        mail += '\n';
    return mail;
}

QString SystemMailTransport::localSender()
{
    QString name;
    if (const passwd *entry = getpwuid(getuid()))
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    static const QRegularExpression usable(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return usable.match(name).hasMatch() ? name : QString();
}

QString SystemMailTransport::firstExecutable(const QStringList &programs) const
{
    for (const QString &program : programs) {
        if (m_runner.isExecutable(program))
            return program;
    }
    return {};
}

int SystemMailTransport::send(const MailMessage &message, bool withDialog)
{
    if (withDialog) {
        const QString program = firstExecutable(composerPrograms());
        if (program.isEmpty())
            return mailcode::UserAbort;
        if (composerAddress(message).size() > kMaxArgumentBytes)
            return mailcode::TextTooLarge;
        const ProcessResult result = m_runner.run(program, composerArguments(message), kComposerTimeoutMs,
                                                  ProcessRunner::Release);
        if (!result.started)
            return mailcode::UserAbort;
        if (!result.finished || result.exitCode == 0)
            return mailcode::Success;
        return result.exitCode == kXdgToolMissing ? mailcode::UserAbort : mailcode::Failure;
    }
    const QString program = firstExecutable(sendmailPrograms());
    if (program.isEmpty())
        return mailcode::UserAbort;
    const ProcessResult result = m_runner.runWithInput(program, sendmailArguments(message),
                                                       sendmailInput(message, localSender()), kSendmailTimeoutMs);
    if (!result.started)
        return mailcode::UserAbort;
    return result.finished && result.exitCode == 0 ? mailcode::Success : mailcode::Failure;
}

MailTransport &mailTransport()
{
    static SystemMailTransport system;
    return s_transport ? *s_transport : system;
}

ScopedMailTransport::ScopedMailTransport(MailTransport &transport)
    : m_previous(s_transport)
{
    s_transport = &transport;
}

ScopedMailTransport::~ScopedMailTransport()
{
    s_transport = m_previous;
}

} // namespace sys
