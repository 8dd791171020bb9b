#include "platform/data/DatabaseError.h"

namespace data {

DatabaseError::DatabaseError(QString message, int errorCode)
    : fb::Error(std::move(message), errorCode == KeyViolation ? Kind::DuplicateKey : Kind::General),
      m_errorCode(errorCode)
{
}

DatabaseError::DatabaseError(const fb::Error& error)
    : fb::Error(error), m_errorCode(error.isDuplicateKey() ? KeyViolation : 0)
{
}

DatabaseError::DatabaseError(QString message, const fb::Error& cause)
    : fb::Error(std::move(message), cause.gdsCodes(), cause.sqlCode()),
      m_errorCode(cause.isDuplicateKey() ? KeyViolation : 0)
{
}

void abort()
{
    throw AbortException();
}

} // namespace data
