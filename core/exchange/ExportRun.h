#pragma once

#include "core/connection/RowCopy.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace data {
class SqlConnection;
}

// What happens to the copied tables after a successful run.
enum TAfterExport {
    ANoDelete = 0,   // nothing
    ASrcDelete = 1,  // empty and drop them in the source
    ADestDelete = 2, // empty and drop them in the destination
};

// The settings of one run, taken from the export component when it starts.
struct ExportRunSettings {
    QString sourceFileName;
    QString destFileName;
    QString charSet = QStringLiteral("WIN1252"); // of a destination that has to be created
    QString filterField;   // flag column; empty copies every row
    QString versionsField; // record-version column; empty switches the version test off
    TAfterExport afterExport = ANoDelete;
    QStringList tables;    // in order; empty: every user table of the source
    int sourceDialect = 1; // for the columns of tables created in the destination
};

// What the progress window hears of a run.
class ExportRunObserver {
public:
    virtual ~ExportRunObserver() = default;
    // Progress of a table's row copy (see CopyProgressProc).
    virtual void copyProgress(int current, int total, const QString &table) = 0;
    // Table `index` (from 1) of `count` is being emptied and dropped.
    virtual void deletingTable(int index, int count, const QString &table) = 0;
    // Asked before each table: true ends the run there.
    virtual bool stopRequested() const = 0;
};

enum class ExportRunOutcome {
    NotStarted, // a connection or the destination's creation failed (reported)
    Stopped,    // the user stopped it; tables not reached keep their flags
    Incomplete, // a table was not copied whole; its flags stay
    Complete,   // every table copied whole and its flags reset
};

struct ExportTableResult {
    QString table;
    CopyResult copy = CopyResult::Copied;
    bool sameFields = true;
    bool flagsReset = false;
};

// The change export between two databases: creates the destination and the
// tables it lacks (columns and NOT NULL marks, and a plain index over the
// source's key for the copy's partner search), copies each table's flagged rows (all rows of a table
// without the flag column) and resets the flags of the tables that were
// copied whole. Only a complete run empties and drops tables afterwards.
//
// Errors of the row copy are shown by it and end the run with
// ui::SilentAbort; other errors (a table that cannot be created, a table
// name that is not a plain name) leave run() as they are.
class ExportRun {
public:
    ExportRun(ExportRunSettings settings, ExportRunObserver *observer = nullptr);
    ~ExportRun();

    ExportRunOutcome run();

    const ExportRunSettings &settings() const { return m_settings; }
    // The tables of the run and what became of them, in order.
    const QVector<ExportTableResult> &results() const { return m_results; }
    bool tablesDeleted() const { return m_tablesDeleted; }

private:
    bool stopRequested() const { return m_observer && m_observer->stopRequested(); }
    bool connect();
    QStringList tablesToCopy() const;
    bool copyTableStructure(const QString &table);
    QString filterColumn(const QString &table) const;
    void copyTable(const QString &table);
    void deleteTables(const QString &databasePath, const QStringList &tables);

    ExportRunSettings m_settings;
    ExportRunObserver *m_observer;
    std::unique_ptr<data::SqlConnection> m_source;
    std::unique_ptr<data::SqlConnection> m_destination;
    QVector<ExportTableResult> m_results;
    bool m_tablesDeleted = false;
};
