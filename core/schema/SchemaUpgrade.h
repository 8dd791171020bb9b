#pragma once

#include "core/schema/SchemaCatalogue.h"

#include "platform/fb/Attachment.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class WaitIndicator;

namespace fb {
class Transaction;
}

namespace sys {
class RegistryStore;
}

// The schema version this program works with.
constexpr int kSchemaVersion = 15;

// A database made by a newer program.
class SchemaVersionError : public std::runtime_error
{
public:
    explicit SchemaVersionError(int databaseVersion);
    int databaseVersion() const { return m_databaseVersion; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    int m_databaseVersion;
};

// A database that holds neither the collection's tables nor its version
// generator: another program's file, which the upgrade leaves untouched.
class NotACollectionError : public std::runtime_error
{
public:
    NotACollectionError(const QString &database, const QStringList &missingTables);
    QString message() const { return QString::fromUtf8(what()); }
};

// Brings a collection database from the schema version it records in the
// generator SKARBDBVERSION up to kSchemaVersion, one step per version, and
// records the version after each step. Every step first looks at what is
// there, so a step that failed half-way runs again cleanly at the next start.
//
// Works on the connection it is given: attaches it with the parameters when
// it is not attached, leaves it attached when there was nothing to do or a
// step failed, and detaches it after an upgrade, so that its user opens the
// new schema afresh.
class SchemaUpgrade
{
public:
    SchemaUpgrade(fb::Attachment &connection, fb::ConnectParams params, WaitIndicator &wait,
                  sys::RegistryStore &registry);

    // The whole upgrade. Raises SchemaVersionError for a newer database and
    // the database's error for a failing step.
    void UpdateDatabase();

    int GetDBVersion();
    void SetDBVersion(int version);

    void CopyCategoriesToZubehoer();
    void InsertLookupDefaults();
    void UpgradeToVersion14();
    void UpgradeToVersion15();
    void DeleteGridsRegistryKey();

private:
    // Refuses a database without the version generator that also lacks a
    // table every collection has had from its first version on.
    void requireCollection();
    void runStep(int fromVersion);
    void upgradeToVersion1();
    void upgradeToVersion2();
    void upgradeToVersion3();
    void upgradeToVersion4();
    void upgradeToVersion5();
    void upgradeToVersion6();
    void upgradeToVersion7();
    void upgradeToVersion8();
    void upgradeToVersion9();
    void upgradeToVersion10();
    void upgradeToVersion11();
    void upgradeToVersion12();

    struct NewColumn
    {
        const char *name;
        const char *type;
    };
    // One ALTER TABLE that adds those of the columns the table lacks; false when it lacks none.
    bool addMissingColumns(fb::Transaction *transaction, const QString &table, std::initializer_list<NewColumn> columns);
    // Adds the flag column, then sets it to 0 in every row, each in a guarded
    // transaction; a table that has the column already keeps it as it is.
    void addFlagColumn(const QString &table, const QString &column, int pauseAfterAdd);
    void dropColumnIfExists(const QString &table, const QString &field);
    void dropTriggerIfExists(const QString &trigger);
    void createIndexIfMissing(const QString &index, const QString &sql);
    void removeDuplicateLookupEntries(fb::Transaction &transaction);
    // The first series' owner code, empty without series.
    QString firstSeriesOwner();
    QString schemaStatement(const QString &head) const;

    void execute(const QString &sql, const QVariantList &params = {});
    void execute(fb::Transaction &transaction, const QString &sql, const QVariantList &params = {});
    qint64 queryCount(const QString &sql, const QVariantList &params);
    // A transaction whose error, also one of the catalogue questions asked
    // inside it, is reported at once, rolled back and raised again.
    void guardedTransaction(const std::function<void(fb::Transaction &)> &work);

    fb::Attachment &m_connection;
    fb::ConnectParams m_params;
    WaitIndicator &m_wait;
    sys::RegistryStore &m_registry;
    SchemaCatalogue m_catalogue;
};
