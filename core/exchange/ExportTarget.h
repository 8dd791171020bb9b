#pragma once

#include <QString>

// The destination of a change export and its tests against the source.

// The messages of the checks.
namespace exportmsg {
inline constexpr char NoConnection[] =
    "dbExpress Fehler: Verbindung nicht gefunden, Fehlermeldung kann nicht ermittelt werden";
inline constexpr char MissingParameter[] = "Fehlender Wert für Parameter '%1'";
inline constexpr char InvalidFileName[] = "Ungültiger Dateiname - %1";
inline constexpr char WrongExtension[] = " - Die Extension muß *.GDB, *.IB oder *.FDB lauten.";
inline constexpr char ForExportFileName[] = " - für den ExportFilename";
inline constexpr char Circular[] = "Zirkuläre Datenverbindungen sind nicht erlaubt";
} // namespace exportmsg

// Checks the source path and the destination file name, in this order: the
// source path is given, the destination is given, its extension is .GDB,
// .FDB or .IB, it has at least 5 characters, it holds no "*", and it is not
// the source path as written. Raises AppError with the message of the first
// check that fails.
void CheckExportFileNames(const QString &sourcePath, const QString &destFileName);

// A destination without folder lands in the folder of the source. A name
// with "\\", a ":" (drive, server) or a leading "/" is complete already.
QString CompleteDestFileName(const QString &sourcePath, const QString &destFileName);

// One spelling for every way of writing the same database: a local path,
// also behind "localhost:", "127.0.0.1:" or this machine's name, becomes its real path with every
// link resolved (the folder's, for a file that does not exist yet); a path on
// another server becomes the lower-cased server name, ":" and the path.
QString DatabaseIdentity(const QString &path);

// Whether two open connections reach the same database, by the file names
// that their servers report: on this machine after resolving links; on other
// servers by the name alone, since two server names may mean one machine.
bool SameReportedDatabase(const QString &sourcePath, const QString &sourceReported, const QString &destPath,
                          const QString &destReported);

// Raises AppError "Zirkuläre Datenverbindungen sind nicht erlaubt" when both
// paths name the same database: the same identity, or one local file under
// two names (a hard link as well).
void RequireDifferentDatabases(const QString &sourcePath, const QString &destFileName);
