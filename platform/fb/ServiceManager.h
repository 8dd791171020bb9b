#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Firebird {
class IService;
}

namespace fb {

namespace detail {
class Xpb;
}

struct BackupOptions {
    bool ignoreChecksums = false;
    bool ignoreLimbo = false;
    bool metadataOnly = false;
    bool noGarbageCollect = false;
    bool oldDescriptions = false;
    bool nonTransportable = false;
    bool convertExternalTables = false;
    bool verbose = true;
};

struct RestoreFile {
    QString path;
    int pages = 0; // 0: no length given (the last or only file)
};

struct RestoreOptions {
    bool replace = false; // otherwise a new database is created and an existing file is an error
    bool deactivateIndexes = false;
    bool noShadow = false;
    bool noValidity = false;
    bool oneAtATime = false;
    bool useAllSpace = false;
    bool metadataOnly = false;
    int pageSize = 0; // 0: as in the backup
    bool verbose = true;
};

// Backup and restore through the server's service manager: embedded
// ("service_mgr") for an empty host, otherwise "host:service_mgr".
class ServiceManager {
public:
    using LineCallback = std::function<void(const QString &line)>;
    // Called between polls; returning false asks the service to stop waiting (the run is then a failure).
    using KeepWaiting = std::function<bool()>;

    ServiceManager(QString host, QString user, QString password);
    ~ServiceManager();
    ServiceManager(const ServiceManager &) = delete;
    ServiceManager &operator=(const ServiceManager &) = delete;

    void setKeepWaiting(KeepWaiting keepWaiting) { m_keepWaiting = std::move(keepWaiting); }

    // Each runs to the end, handing every output line to onLine, and throws fb::Error
    // when the service reports a failure: a failed run is never reported as success.
    void backup(const QString &database, const QStringList &backupFiles, const BackupOptions &options,
                const LineCallback &onLine = {});
    void restore(const QStringList &backupFiles, const QList<RestoreFile> &databaseFiles,
                 const RestoreOptions &options, const LineCallback &onLine = {});

private:
    void attach();
    void detach() noexcept;
    void run(detail::Xpb &spb, const QString &what, const LineCallback &onLine);
    void drain(const LineCallback &onLine, const QString &what);

    QString m_host;
    QString m_user;
    QString m_password;
    Firebird::IService *m_service = nullptr;
    KeepWaiting m_keepWaiting;
};

} // namespace fb
