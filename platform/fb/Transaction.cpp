#include "platform/fb/Transaction.h"

#include "platform/fb/Api.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"

#include <ibase.h>

#include <utility>

namespace fb {

using detail::Status;

Transaction::Transaction(Attachment &attachment, Mode mode) : m_attachment(&attachment), m_mode(mode)
{
    if (!attachment.isAttached())
        throw Error(QStringLiteral("Keine Verbindung zur Datenbank."), Error::Kind::ConnectionLost);
    detail::Xpb tpb(Firebird::IXpbBuilder::TPB);
    tpb.tag(mode == ReadOnly ? isc_tpb_read : isc_tpb_write);
    tpb.tag(isc_tpb_read_committed);
    tpb.tag(isc_tpb_rec_version);
    const int timeout = attachment.params().lockTimeout;
    if (mode == ReadOnly || timeout > 0) {
        tpb.tag(isc_tpb_wait);
        if (mode == ReadWrite)
            tpb.integer(isc_tpb_lock_timeout, timeout);
    } else {
        tpb.tag(isc_tpb_nowait);
    }
    Status st;
    m_handle = attachment.handle()->startTransaction(&st, tpb.length(), tpb.buffer());
    st.check(QStringLiteral("Die Transaktion konnte nicht gestartet werden."));
}

Transaction::~Transaction() { release(); }

Transaction::Transaction(Transaction &&other) noexcept
    : m_attachment(other.m_attachment), m_handle(std::exchange(other.m_handle, nullptr)), m_mode(other.m_mode)
{
}

Transaction &Transaction::operator=(Transaction &&other) noexcept
{
    if (this != &other) {
        release();
        m_attachment = other.m_attachment;
        m_handle = std::exchange(other.m_handle, nullptr);
        m_mode = other.m_mode;
    }
    return *this;
}

void Transaction::release() noexcept
{
    if (!m_handle)
        return;
    Status st;
    m_handle->rollback(&st);
    if (st.failed())
        m_handle->release();
    m_handle = nullptr;
}

void Transaction::commit()
{
    if (!m_handle)
        throw Error(QStringLiteral("Die Transaktion ist nicht aktiv."));
    Status st;
    m_handle->commit(&st);
    if (st.failed()) {
        // The transaction stays open on the server after a failed commit: roll it back.
        release();
        st.raise();
    }
    m_handle = nullptr;
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    Status st;
    m_handle->rollback(&st);
    if (st.failed()) {
        m_handle->release();
        m_handle = nullptr;
        st.raise();
    }
    m_handle = nullptr;
}

int executeAutocommit(Attachment &attachment, const QString &sql, const QVariantList &params)
{
    Transaction tr(attachment);
    Statement st(attachment, tr, sql);
    for (int i = 0; i < params.size(); ++i)
        st.setParam(i, params.at(i));
    st.execute();
    const int n = int(st.affectedRows());
    tr.commit();
    return n;
}

} // namespace fb
