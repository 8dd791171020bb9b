#include "platform/data/DatabaseError.h"

namespace data {

DatabaseError::DatabaseError(QString message, int errorCode, int sqlCode)
    : m_message(std::move(message)), m_errorCode(errorCode), m_sqlCode(sqlCode), m_what(m_message.toUtf8())
{
}

void abort()
{
    throw AbortException();
}

} // namespace data
