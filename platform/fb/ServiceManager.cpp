#include "platform/fb/ServiceManager.h"

#include "platform/fb/Api.h"
#include "platform/fb/Error.h"

#include <ibase.h>

namespace fb {

using detail::Status;
using detail::Xpb;

ServiceManager::ServiceManager(QString host, QString user, QString password)
    : m_host(std::move(host)), m_user(std::move(user)), m_password(std::move(password))
{
}

ServiceManager::~ServiceManager() { detach(); }

void ServiceManager::attach()
{
    detach();
    Xpb spb(Firebird::IXpbBuilder::SPB_ATTACH);
    spb.string(isc_spb_user_name, m_user.toUtf8());
    spb.string(isc_spb_password, m_password.toUtf8());
    spb.tag(isc_spb_utf8_filename);
    const QByteArray name =
        (m_host.isEmpty() ? QStringLiteral("service_mgr") : m_host + QStringLiteral(":service_mgr")).toUtf8();
    Status st;
    m_service = detail::dispatcher()->attachServiceManager(&st, name.constData(), spb.length(), spb.buffer());
    st.check(QStringLiteral("Verbindung zum Dienst-Manager \"%1\" fehlgeschlagen.")
                 .arg(m_host.isEmpty() ? QStringLiteral("lokal") : m_host));
}

void ServiceManager::detach() noexcept
{
    if (!m_service)
        return;
    Status st;
    m_service->detach(&st);
    if (st.failed())
        m_service->release();
    m_service = nullptr;
}

void ServiceManager::drain(const LineCallback &onLine, const QString &what)
{
    // Poll line by line until the service says it has no more output. Errors of
    // the run itself arrive as the status of a query.
    const unsigned char receive[] = {isc_info_svc_line};
    unsigned char buffer[16384];
    for (;;) {
        if (m_keepWaiting && !m_keepWaiting()) {
            detach();
            throw Error(QStringLiteral("%1 wurde abgebrochen.").arg(what), Error::Kind::Cancelled);
        }
        Status st;
        m_service->query(&st, 0, nullptr, sizeof receive, receive, sizeof buffer, buffer);
        if (st.failed()) {
            try {
                st.raise(QStringLiteral("%1 fehlgeschlagen.").arg(what));
            } catch (...) {
                detach();
                throw;
            }
        }
        const unsigned char *p = buffer;
        if (*p != isc_info_svc_line)
            break;
        ++p;
        const int len = int(isc_portable_integer(p, 2));
        p += 2;
        if (len == 0) {
            // An empty line ends the output unless the server only timed out.
            if (p[0] == isc_info_svc_timeout)
                continue;
            break;
        }
        if (onLine)
            onLine(QString::fromUtf8(reinterpret_cast<const char *>(p), len));
    }
    detach();
}

void ServiceManager::run(Xpb &spb, const QString &what, const LineCallback &onLine)
{
    Status st;
    m_service->start(&st, spb.length(), spb.buffer());
    if (st.failed()) {
        detach();
        st.raise(QStringLiteral("%1 konnte nicht gestartet werden.").arg(what));
    }
    drain(onLine, what);
}

void ServiceManager::backup(const QString &database, const QStringList &backupFiles, const BackupOptions &options,
                            const LineCallback &onLine)
{
    if (backupFiles.isEmpty())
        throw Error(QStringLiteral("Keine Backup-Datei angegeben."));
    attach();
    Xpb spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_backup);
    spb.string(isc_spb_dbname, database.toUtf8());
    for (const QString &file : backupFiles)
        spb.string(isc_spb_bkp_file, file.toUtf8());
    int flags = 0;
    if (options.ignoreChecksums) flags |= isc_spb_bkp_ignore_checksums;
    if (options.ignoreLimbo) flags |= isc_spb_bkp_ignore_limbo;
    if (options.metadataOnly) flags |= isc_spb_bkp_metadata_only;
    if (options.noGarbageCollect) flags |= isc_spb_bkp_no_garbage_collect;
    if (options.oldDescriptions) flags |= isc_spb_bkp_old_descriptions;
    if (options.nonTransportable) flags |= isc_spb_bkp_non_transportable;
    if (options.convertExternalTables) flags |= isc_spb_bkp_convert;
    spb.integer(isc_spb_options, flags);
    if (options.verbose)
        spb.tag(isc_spb_verbose);
    run(spb, QStringLiteral("Das Backup"), onLine);
}

void ServiceManager::restore(const QStringList &backupFiles, const QList<RestoreFile> &databaseFiles,
                             const RestoreOptions &options, const LineCallback &onLine)
{
    if (backupFiles.isEmpty() || databaseFiles.isEmpty())
        throw Error(QStringLiteral("Keine Backup-Datei oder keine Datenbankdatei angegeben."));
    attach();
    Xpb spb(Firebird::IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_restore);
    for (const QString &file : backupFiles)
        spb.string(isc_spb_bkp_file, file.toUtf8());
    for (const RestoreFile &file : databaseFiles) {
        spb.string(isc_spb_dbname, file.path.toUtf8());
        if (file.pages > 0)
            spb.integer(isc_spb_res_length, file.pages);
    }
    int flags = options.replace ? isc_spb_res_replace : isc_spb_res_create;
    if (options.deactivateIndexes) flags |= isc_spb_res_deactivate_idx;
    if (options.noShadow) flags |= isc_spb_res_no_shadow;
    if (options.noValidity) flags |= isc_spb_res_no_validity;
    if (options.oneAtATime) flags |= isc_spb_res_one_at_a_time;
    if (options.useAllSpace) flags |= isc_spb_res_use_all_space;
    if (options.metadataOnly) flags |= isc_spb_res_metadata_only;
    spb.integer(isc_spb_options, flags);
    if (options.pageSize > 0)
        spb.integer(isc_spb_res_page_size, options.pageSize);
    if (options.verbose)
        spb.tag(isc_spb_verbose);
    run(spb, QStringLiteral("Der Restore"), onLine);
}

} // namespace fb
