#pragma once

#include "platform/data/ServerDataSet.h"

#include <QHash>

namespace data {

class CachedDataSet;

enum class UpdateKind { Insert, Modify, Delete };

// What an update-error handler asks applyUpdates() to do with the failed change.
enum class UpdateAction {
    Skip,   // keep the change in the log and go on with the next one
    Abort,  // stop: nothing is written, the log stays as it was
    Cancel, // drop the change and show the record as the server has it again
};

// A dataset that reads the rows of a command text in packets and keeps them,
// also when its connection closes. Posts and deletes change only the rows it
// holds and go into a change log; applyUpdates() writes the log in one
// transaction. Records are found by the key of the command's table; a table
// without a key is matched on all original values, and only one row is
// touched.
class CachedDataSet : public ServerDataSet {
public:
    using UpdateErrorEvent =
        std::function<void(CachedDataSet&, const DatabaseError&, UpdateKind, UpdateAction&)>;

    explicit CachedDataSet(QObject* parent = nullptr);
    ~CachedDataSet() override;

    QString commandText() const { return m_commandText; }
    // Closes the dataset; the new text applies at the next open.
    void setCommandText(const QString& text);
    void setParam(const QString& name, const QVariant& value);

    // The table the changes go to: the first table after FROM unless set.
    QString updateTableName() const;
    void setUpdateTableName(const QString& name) { m_updateTable = name.trimmed().toUpper(); }

    int changeCount() const { return int(m_log.size()); }
    bool hasPendingChanges() const { return !m_log.empty(); }
    // Writes the logged changes. Each failed change goes to onUpdateError (which may
    // also throw); without a handler the first failure is raised. When more than
    // maxErrors changes fail (maxErrors -1: any number), nothing is written.
    // Returns the number of failed changes; the written ones leave the log.
    int applyUpdates(int maxErrors = -1);
    // Drops the log and reads the rows again.
    void cancelUpdates();

    UpdateErrorEvent onUpdateError;

    void connectionClosing() override;

protected:
    void openCursor() override;
    bool fetchRows(int count) override;
    void refreshCursor() override;
    void closeCursor() override;
    void writeInsert(EditBuffer& buffer) override;
    void writeUpdate(const Record& old, EditBuffer& buffer) override;
    void writeDelete(const Record& old) override;
    bool checksRequiredFields() const override { return true; }

private:
    struct Change {
        UpdateKind kind;
        quint64 rowId = 0;
        std::vector<QVariant> original;
        std::vector<QVariant> values;
        std::vector<bool> changed;
    };
    Change* findChange(quint64 rowId);
    QVariantList boundParams() const;
    void applyChange(fb::Transaction& transaction, const Change& change, const Connection::TableInfo& table);
    QString keyCondition(const Change& change, const Connection::TableInfo& table, QVariantList& params,
                         bool& unique) const;

    QString m_commandText;
    QString m_updateTable;
    QHash<QString, QVariant> m_params;
    NamedParams m_named;
    std::vector<Change> m_log;
};

} // namespace data
