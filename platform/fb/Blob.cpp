#include "platform/fb/Blob.h"

#include "platform/fb/Api.h"
#include "platform/fb/Attachment.h"
#include "platform/fb/Transaction.h"

namespace fb {

using detail::Status;

QByteArray readBlob(Attachment &attachment, Transaction &transaction, const ISC_QUAD &id)
{
    Status st;
    ISC_QUAD blobId = id;
    Firebird::IBlob *blob = attachment.handle()->openBlob(&st, transaction.handle(), &blobId, 0, nullptr);
    st.check(QStringLiteral("Ein Blob-Feld konnte nicht gelesen werden."));
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
        if (rc == Firebird::IStatus::RESULT_OK || rc == Firebird::IStatus::RESULT_SEGMENT) {
            data.append(chunk, int(got));
            continue;
        }
        break;
    }
    if (st.failed()) {
        blob->release();
        st.raise(QStringLiteral("Ein Blob-Feld konnte nicht gelesen werden."));
    }
    blob->close(&st);
    if (st.failed())
        blob->release();
    return data;
}

ISC_QUAD writeBlob(Attachment &attachment, Transaction &transaction, const QByteArray &data)
{
    Status st;
    ISC_QUAD id{};
    Firebird::IBlob *blob = attachment.handle()->createBlob(&st, transaction.handle(), &id, 0, nullptr);
    st.check(QStringLiteral("Ein Blob-Feld konnte nicht geschrieben werden."));
    constexpr int kSegment = 32768;
    for (int pos = 0; pos < data.size(); pos += kSegment) {
        const int n = qMin(kSegment, int(data.size()) - pos);
        blob->putSegment(&st, unsigned(n), data.constData() + pos);
        if (st.failed()) {
            Status cleanup;
            blob->cancel(&cleanup);
            st.raise(QStringLiteral("Ein Blob-Feld konnte nicht geschrieben werden."));
        }
    }
    blob->close(&st);
    st.check(QStringLiteral("Ein Blob-Feld konnte nicht geschrieben werden."));
    return id;
}

} // namespace fb
