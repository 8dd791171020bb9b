#pragma once

#include <QString>
#include <QVariantList>

namespace Firebird {
class ITransaction;
}

namespace fb {

class Attachment;

// Read committed, record version; a write waits for a locked record as long as the
// attachment's lock timeout says; never commit retaining. The read-only
// kind serves browsing: short and unable to hold back garbage collection.
class Transaction {
public:
    enum Mode { ReadWrite, ReadOnly };

    explicit Transaction(Attachment &attachment, Mode mode = ReadWrite);
    ~Transaction(); // rolls back what was neither committed nor rolled back
    Transaction(Transaction &&other) noexcept;
    Transaction &operator=(Transaction &&other) noexcept;
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return m_handle != nullptr; }
    Mode mode() const { return m_mode; }
    Attachment &attachment() const { return *m_attachment; }

    void commit();
    void rollback();

    Firebird::ITransaction *handle() const { return m_handle; }

private:
    void release() noexcept;

    Attachment *m_attachment;
    Firebird::ITransaction *m_handle = nullptr;
    Mode m_mode;
};

// Runs one statement in a transaction of its own and commits it; returns the affected row count.
int executeAutocommit(Attachment &attachment, const QString &sql, const QVariantList &params = {});

} // namespace fb
