#include "platform/fb/Attachment.h"

#include "platform/fb/Api.h"
#include "platform/fb/Error.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <ibase.h>

namespace fb {

using detail::Status;
using detail::Xpb;

namespace {

const QByteArray kConnectionCharset = QByteArrayLiteral("WIN1252");

QByteArray connectionParameters(const ConnectParams &p, bool creating, int pageSize)
{
    Xpb dpb(Firebird::IXpbBuilder::DPB);
    // The file name is passed as UTF-8: that is what the file system holds.
    dpb.tag(isc_dpb_utf8_filename);
    if (!p.user.isEmpty())
        dpb.string(isc_dpb_user_name, p.user.toUtf8());
    if (!p.password.isEmpty())
        dpb.string(isc_dpb_password, p.password.toUtf8());
    if (!p.role.isEmpty())
        dpb.string(isc_dpb_sql_role_name, p.role.toUtf8());
    dpb.string(isc_dpb_lc_ctype, kConnectionCharset);
    dpb.integer(isc_dpb_sql_dialect, p.dialect);
    if (creating) {
        dpb.integer(isc_dpb_page_size, pageSize);
        dpb.string(isc_dpb_set_db_charset, p.charset.toLatin1());
        dpb.integer(isc_dpb_set_db_sql_dialect, p.dialect);
    }
    return QByteArray(reinterpret_cast<const char *>(dpb.buffer()), int(dpb.length()));
}

QString contextFor(const QString &what, const QString &database)
{
    return QStringLiteral("%1 \"%2\" fehlgeschlagen.").arg(what, database);
}

} // namespace

Attachment::Attachment(Firebird::IAttachment *handle, ConnectParams params)
    : m_handle(handle), m_params(std::move(params))
{
}

Attachment Attachment::attach(const ConnectParams &params)
{
    if (!params.charset.isEmpty() && params.charset.compare(QLatin1String(kConnectionCharset), Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("Der Zeichensatz \"%1\" wird für die Verbindung nicht unterstützt: "
                                   "die Verbindung zur Datenbank \"%2\" spricht WIN1252.")
                        .arg(params.charset, params.database));
    Status st;
    const QByteArray dpb = connectionParameters(params, false, 0);
    const QByteArray name = params.database.toUtf8();
    Firebird::IAttachment *h = detail::dispatcher()->attachDatabase(
        &st, name.constData(), unsigned(dpb.size()), reinterpret_cast<const unsigned char *>(dpb.constData()));
    st.check(contextFor(QStringLiteral("Verbindung zur Datenbank"), params.database));
    return Attachment(h, params);
}

Attachment Attachment::create(const ConnectParams &params, int pageSize)
{
    Status st;
    const QByteArray dpb = connectionParameters(params, true, pageSize);
    const QByteArray name = params.database.toUtf8();
    Firebird::IAttachment *h = detail::dispatcher()->createDatabase(
        &st, name.constData(), unsigned(dpb.size()), reinterpret_cast<const unsigned char *>(dpb.constData()));
    st.check(contextFor(QStringLiteral("Anlegen der Datenbank"), params.database));
    return Attachment(h, params);
}

Attachment::~Attachment() { release(); }

Attachment::Attachment(Attachment &&other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_params(std::move(other.m_params))
{
}

Attachment &Attachment::operator=(Attachment &&other) noexcept
{
    if (this != &other) {
        release();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_params = std::move(other.m_params);
    }
    return *this;
}

void Attachment::release() noexcept
{
    try {
        detach();
    } catch (const Error &) {
        // Nothing to report from a destructor: the reference is dropped either way.
    }
}

void Attachment::detach()
{
    if (!m_handle)
        return;
    Status st;
    m_handle->detach(&st);
    if (st.failed()) {
        // A broken connection cannot detach; drop our reference all the same.
        m_handle->release();
        m_handle = nullptr;
        st.raise(QStringLiteral("Trennen der Datenbankverbindung fehlgeschlagen."));
    }
    m_handle = nullptr;
}

void Attachment::dropDatabase()
{
    if (!m_handle)
        throw Error(QStringLiteral("Keine Verbindung zur Datenbank."));
    Status st;
    m_handle->dropDatabase(&st);
    st.check(contextFor(QStringLiteral("Löschen der Datenbank"), m_params.database));
    m_handle = nullptr;
}

namespace {

int readInt(const unsigned char *p, int len)
{
    return int(isc_portable_integer(p, short(len)));
}

} // namespace

DatabaseInfo Attachment::info()
{
    if (!m_handle)
        throw Error(QStringLiteral("Keine Verbindung zur Datenbank."));
    const unsigned char items[] = {isc_info_page_size, isc_info_allocation, isc_info_ods_version,
                                   isc_info_ods_minor_version, isc_info_db_sql_dialect,
                                   isc_info_firebird_version, isc_info_end};
    unsigned char buffer[1024];
    Status st;
    m_handle->getInfo(&st, sizeof items, items, sizeof buffer, buffer);
    st.check();

    DatabaseInfo info;
    for (const unsigned char *p = buffer; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const unsigned char item = *p++;
        const int len = readInt(p, 2);
        p += 2;
        switch (item) {
        case isc_info_page_size: info.pageSize = readInt(p, len); break;
        case isc_info_allocation: info.allocatedPages = readInt(p, len); break;
        case isc_info_ods_version: info.odsMajor = readInt(p, len); break;
        case isc_info_ods_minor_version: info.odsMinor = readInt(p, len); break;
        case isc_info_db_sql_dialect: info.dialect = readInt(p, len); break;
        case isc_info_firebird_version:
            // count byte, then (length byte, text) per version string; the first is the server's.
            if (len > 2)
                info.serverVersion = QString::fromLatin1(reinterpret_cast<const char *>(p + 2), p[1]);
            break;
        case isc_info_truncated:
        default:
            break;
        }
        p += len;
    }
    return info;
}

bool Attachment::ping()
{
    if (!m_handle)
        return false;
    Status st;
    m_handle->ping(&st);
    return !st.failed();
}

QString Attachment::databaseFileName()
{
    Transaction tr(*this, Transaction::ReadOnly);
    Statement st(*this, tr, QStringLiteral("SELECT MON$DATABASE_NAME FROM MON$DATABASE"));
    ResultSet rs = st.openCursor();
    return rs.next() ? rs.value(0).toString().trimmed() : QString();
}

} // namespace fb
