#pragma once

#include "platform/system/MailTransport.h"

#include <QList>

namespace dlgtest {

// Takes the place of the mail transport: records each mail and answers with
// the code it is given.
class RecordingMail : public sys::MailTransport
{
public:
    struct Sent
    {
        sys::MailMessage message;
        bool withDialog = false;
    };
    QList<Sent> sent;
    int answer = sys::mailcode::Success;

    RecordingMail() : m_inPlace(*this) {}

    int send(const sys::MailMessage &message, bool withDialog) override
    {
        sent.append({message, withDialog});
        return answer;
    }

private:
    sys::ScopedMailTransport m_inPlace;
};

} // namespace dlgtest
