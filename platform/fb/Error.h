#pragma once

#include <QString>
#include <QVector>
#include <exception>
#include <string>

namespace fb {

// A failure reported by Firebird or by this layer before anything was sent.
class Error : public std::exception {
public:
    enum class Kind { General, DuplicateKey, ConnectionLost, Conversion, Cancelled, LockConflict };

    explicit Error(QString message, Kind kind = Kind::General);
    Error(QString message, QVector<long> gdsCodes, int sqlCode);

    const QString &message() const { return m_message; }
    const QVector<long> &gdsCodes() const { return m_gdsCodes; }
    // The first GDS code of the status vector, 0 when the error came from this layer.
    long gdsCode() const { return m_gdsCodes.isEmpty() ? 0 : m_gdsCodes.first(); }
    int sqlCode() const { return m_sqlCode; }
    Kind kind() const { return m_kind; }
    bool isDuplicateKey() const { return m_kind == Kind::DuplicateKey; }
    bool isConnectionLost() const { return m_kind == Kind::ConnectionLost; }
    // Another transaction holds the record (or changed it meanwhile).
    bool isLockConflict() const { return m_kind == Kind::LockConflict; }
    bool hasGdsCode(long code) const { return m_gdsCodes.contains(code); }

    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    QVector<long> m_gdsCodes;
    int m_sqlCode = 0;
    Kind m_kind = Kind::General;
    std::string m_what;
};

namespace gds {
// The codes this program tells apart.
constexpr long DuplicateKey = 335544349;         // isc_no_dup
constexpr long UniqueKeyViolation = 335544665;   // isc_unique_key_violation
constexpr long NetworkError = 335544721;         // isc_network_error
constexpr long ConnectionShutdown = 335544856;   // isc_att_shutdown
constexpr long NetReadError = 335544726;         // isc_net_read_err
constexpr long NetWriteError = 335544727;        // isc_net_write_err
constexpr long LostConnection = 335544741;       // isc_lost_db_connection
constexpr long ConnectionRejected = 335544648;   // isc_conn_lost
constexpr long IoError = 335544344;              // isc_io_error
constexpr long LoginFailed = 335544472;          // isc_login
constexpr long Cancelled = 335544794;            // isc_cancelled
constexpr long Deadlock = 335544336;             // isc_deadlock
constexpr long LockConflict = 335544345;         // isc_lock_conflict
constexpr long UpdateConflict = 335544451;       // isc_update_conflict
constexpr long LockTimeout = 335544510;          // isc_lock_timeout
} // namespace gds

} // namespace fb
