#include "platform/fb/Api.h"

#include "platform/fb/Cp1252.h"
#include "platform/fb/Error.h"

#include <QStringDecoder>

#include <ibase.h>

namespace fb::detail {

Firebird::IMaster *master()
{
    static Firebird::IMaster *const m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil *util()
{
    static Firebird::IUtil *const u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider *dispatcher()
{
    // The dispatcher routes a local path to the embedded engine and host:path to the remote provider.
    static Firebird::IProvider *const d = master()->getDispatcher();
    return d;
}

namespace {

// The server writes its messages in the connection's character set, Windows-1252
// (a duplicate key's values); only file names come in UTF-8, as the file system has them.
QString serverText(const char *text)
{
    const QByteArray bytes(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (!utf8.hasError())
        return decoded;
    return cp1252::decode(bytes);
}

} // namespace

Status &threadStatus()
{
    thread_local Status status;
    return status;
}

Status::Status() : m_status(master()->getStatus()), m_wrapper(m_status) {}

Status::~Status() { m_status->dispose(); }

bool Status::failed() const
{
    return (const_cast<Firebird::CheckStatusWrapper &>(m_wrapper).getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Status::check(const QString &context)
{
    if (failed())
        raise(context);
}

void Status::raise(const QString &context)
{
    const intptr_t *vector = m_wrapper.getErrors();
    QVector<long> codes;
    // The vector is a list of (kind, value) pairs; isc_arg_gds entries carry the codes.
    for (const intptr_t *p = vector; *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds)
            codes.append(long(*p));
        if (kind == isc_arg_cstring)
            p += 2;
        else
            p += 1;
    }
    char buffer[2048];
    util()->formatStatus(buffer, sizeof buffer, &m_wrapper);
    QString text = serverText(buffer).trimmed();
    const int sqlCode = isc_sqlcode(reinterpret_cast<const ISC_STATUS *>(vector));
    if (!context.isEmpty())
        text = context + QStringLiteral("\n") + text;
    m_wrapper.init();
    throw Error(text, codes, sqlCode);
}

Xpb::Xpb(unsigned kind)
{
    m_builder = util()->getXpbBuilder(&m_status, kind, nullptr, 0);
    m_status.check();
}

Xpb::~Xpb() { m_builder->dispose(); }

void Xpb::tag(unsigned char t)
{
    m_builder->insertTag(&m_status, t);
    m_status.check();
}

void Xpb::string(unsigned char t, const QByteArray &value)
{
    m_builder->insertBytes(&m_status, t, value.constData(), unsigned(value.size()));
    m_status.check();
}

void Xpb::integer(unsigned char t, int value)
{
    m_builder->insertInt(&m_status, t, value);
    m_status.check();
}

unsigned Xpb::length()
{
    const unsigned n = m_builder->getBufferLength(&m_status);
    m_status.check();
    return n;
}

const unsigned char *Xpb::buffer()
{
    const unsigned char *b = m_builder->getBuffer(&m_status);
    m_status.check();
    return b;
}

} // namespace fb::detail
