#include "core/sql/SqlTransaction.h"

#include "platform/data/Connection.h"
#include "platform/widgets/ApplicationObject.h"

void StartSQLTransaction(data::Connection &connection)
{
    if (connection.inTransaction()) {
        try {
            connection.commit();
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            ui::reportException(error);
            if (connection.inTransaction())
                connection.rollback();
            std::rethrow_exception(error);
        }
    }
    connection.startTransaction();
}
