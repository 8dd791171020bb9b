#pragma once

#include <QString>

#include <functional>

namespace data {
class Connection;
}
namespace fb {
class Attachment;
}

// Copying the rows of one table from a source database into the same table
// of a destination database: rows the destination has are updated (with a
// version field only when the source row is newer), the others inserted, all
// in one transaction of the destination.

// State of the copy, one set for the whole program.
inline bool CopyCancelled = false;   // set by a progress window to stop after the current row
inline bool CopyNoInsert = false;    // source rows the destination lacks are skipped
inline int CopyUpdateCount = 0;      // rows of the last copy found in the destination
inline int CopyInsertCount = 0;      // rows of the last copy missing there, for which an insert ran

// Called with (0, 0, table) at the start, (0, total, table) once the rows are
// counted, then (k, total, table) after the k-th row.
using CopyProgressProc = std::function<void(int current, int total, const QString &table)>;

enum class CopyResult {
    Copied,        // every row handled (or there was none)
    Cancelled,     // CopyCancelled stopped it; the rows before are committed
    FieldsDiffer,  // the tables differ (already reported); nothing was copied
    NoTable,       // the SELECT names no table; nothing was copied
};

// Copies the rows that the SELECT sql returns on source. Raises AppError "Keine
// SQL Abfrage vorhanden." for an empty text. Any other error is shown through the
// application's exception handler, the destination's transaction is rolled
// back and the copy leaves with ui::SilentAbort.
//
// The partner row is found by the key fields (the primary key, else the
// unique index with the most segments) through parameters; a NULL key part
// matches NULL.
CopyResult CopyTableRows(fb::Attachment &source, fb::Attachment &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly);
CopyResult CopyTableData(fb::Attachment &source, fb::Attachment &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly);

// The same between two connections of the dataset layer, opened when they are
// closed (a failed open is shown and ends in ui::SilentAbort). They stay open.
CopyResult CopyTableRows(data::Connection &source, data::Connection &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly);
CopyResult CopyTableData(data::Connection &source, data::Connection &destination, const QString &sql,
                         const CopyProgressProc &progress, const QString &versionField, bool insertOnly);
