#pragma once

#include "platform/system/ProcessRunner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sys {

// The result codes of a mail, numbered as the program has always reported
// them to the user (the numbers of the Simple MAPI calls it once made).
namespace mailcode {
inline constexpr int Success = 0;
// Also what a missing mail program reports.
inline constexpr int UserAbort = 1;
inline constexpr int Failure = 2;
inline constexpr int TextTooLarge = 18;
} // namespace mailcode

// One mail: to one recipient, without attachments, from the user.
struct MailMessage
{
    QString recipient;
    QString subject;
    QString body;
    bool receiptRequested = false;
};

// Sends a mail, either through the user's mail program, which opens its
// window with the mail filled in (withDialog), or at once through the
// system's mail transfer agent. Returns one of the codes above.
class MailTransport
{
public:
    virtual ~MailTransport() = default;
    virtual int send(const MailMessage &message, bool withDialog) = 0;
};

// The desktop's mail program through xdg-email, and sendmail for sending at
// once. Both are started by their fixed path with an argument list, never
// through a shell; the mail's text reaches sendmail on its standard input.
class SystemMailTransport : public MailTransport
{
public:
    explicit SystemMailTransport(ProcessRunner &runner = systemProcessRunner());
    int send(const MailMessage &message, bool withDialog) override;

    static QStringList composerPrograms();
    static QStringList sendmailPrograms();
    // The longest argument the system hands to a program (bytes, without the
    // terminating zero); the mail program gets the whole mail as one.
    static constexpr int kMaxArgumentBytes = 128 * 1024 - 1;

    // xdg-email's arguments for the mail.
    static QStringList composerArguments(const MailMessage &message);
    // The mailto: address that xdg-email builds and hands to the mail program.
    static QByteArray composerAddress(const MailMessage &message);
    // sendmail's arguments: the recipient only, never read from the headers.
    static QStringList sendmailArguments(const MailMessage &message);
    // The mail as sendmail reads it: headers, an empty line, the body. A read
    // receipt goes to the sender, the local user (the mail system completes
    // the address).
    static QByteArray sendmailInput(const MailMessage &message, const QString &sender);
    // The login name of the user, as it may stand in an address; empty when unusable.
    static QString localSender();

private:
    QString firstExecutable(const QStringList &programs) const;

    ProcessRunner &m_runner;
};

// The transport in place: the system's, unless a test put another there.
MailTransport &mailTransport();

class ScopedMailTransport
{
public:
    explicit ScopedMailTransport(MailTransport &transport);
    ~ScopedMailTransport();
    ScopedMailTransport(const ScopedMailTransport &) = delete;
    ScopedMailTransport &operator=(const ScopedMailTransport &) = delete;

private:
    MailTransport *m_previous;
};

} // namespace sys
