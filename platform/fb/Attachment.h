#pragma once

#include <QString>

#include <memory>

namespace Firebird {
class IAttachment;
}

namespace fb {

// What a connection needs. A local path opens through the embedded engine;
// "host:/path" and "host/port:/path" go through the remote provider.
struct ConnectParams {
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
    // The connection always speaks WIN1252, the one character set this layer
    // converts; attach() refuses another. create() gives it to the new database
    // as its default character set (there any name goes, "NONE" too).
    QString charset = QStringLiteral("WIN1252");
    int dialect = 1;
    // Seconds a write waits for a record that another transaction holds before it
    // fails with a lock conflict; 0 fails at once.
    int lockTimeout = 10;
};

struct DatabaseInfo {
    int pageSize = 0;
    qint64 allocatedPages = 0;
    int odsMajor = 0;
    int odsMinor = 0;
    int dialect = 0;
    QString serverVersion;
    qint64 sizeInBytes() const { return qint64(pageSize) * allocatedPages; }
};

class Attachment {
public:
    static constexpr int kDefaultPageSize = 4096;

    // Both throw fb::Error with the server's text on failure.
    static Attachment attach(const ConnectParams &params);
    // Creates the database with dialect 1 and the default character set of params.charset.
    static Attachment create(const ConnectParams &params, int pageSize = kDefaultPageSize);

    Attachment() = default;
    ~Attachment();
    Attachment(Attachment &&other) noexcept;
    Attachment &operator=(Attachment &&other) noexcept;
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    bool isAttached() const { return m_handle != nullptr; }
    const ConnectParams &params() const { return m_params; }
    // Applies to the transactions started from now on.
    void setLockTimeout(int seconds) { m_params.lockTimeout = seconds; }
    int dialect() const { return m_params.dialect; }

    DatabaseInfo info();
    // Asks the server whether the connection still stands (a cheap info call).
    bool ping();
    // The database file as the server names it (MON$DATABASE_NAME), for identity tests.
    QString databaseFileName();

    void detach();
    void dropDatabase();

    Firebird::IAttachment *handle() const { return m_handle; }

private:
    Attachment(Firebird::IAttachment *handle, ConnectParams params);
    void release() noexcept;

    Firebird::IAttachment *m_handle = nullptr;
    ConnectParams m_params;
};

} // namespace fb
