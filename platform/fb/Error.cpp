#include "platform/fb/Error.h"

namespace fb {

namespace {
Error::Kind kindOf(const QVector<long> &codes)
{
    for (long code : codes) {
        switch (code) {
        case gds::DuplicateKey:
        case gds::UniqueKeyViolation:
            return Error::Kind::DuplicateKey;
        case gds::NetworkError:
        case gds::ConnectionShutdown:
        case gds::NetReadError:
        case gds::NetWriteError:
        case gds::LostConnection:
        case gds::ConnectionRejected:
            return Error::Kind::ConnectionLost;
        case gds::Cancelled:
            return Error::Kind::Cancelled;
        case gds::Deadlock:
        case gds::LockConflict:
        case gds::UpdateConflict:
        case gds::LockTimeout:
            return Error::Kind::LockConflict;
        default:
            break;
        }
    }
    return Error::Kind::General;
}
} // namespace

Error::Error(QString message, Kind kind)
    : m_message(std::move(message)), m_kind(kind), m_what(m_message.toStdString())
{
}

Error::Error(QString message, QVector<long> gdsCodes, int sqlCode)
    : m_message(std::move(message)), m_gdsCodes(std::move(gdsCodes)), m_sqlCode(sqlCode),
      m_kind(kindOf(m_gdsCodes)), m_what(m_message.toStdString())
{
}

} // namespace fb
