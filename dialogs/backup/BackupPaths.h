#pragma once

#include <QDate>
#include <QString>

namespace dlg {

// The two ways the service window reaches the database server's services.
inline constexpr char kProtocolLocal[] = "Local";
inline constexpr char kProtocolTcp[] = "TCP";

// Where a backup goes and how the service is asked for it.
struct BackupTarget
{
    // Folder + the database's base name + ".gbk", as the user sees it (a
    // server prefix of the folder stays); kept in the settings file.
    QString backupFile;
    // The server that runs the service; empty for this machine's engine.
    QString server;
    QString protocol;
    // The paths the service receives: on a server, paths on that server.
    QString database;
    QString serviceBackupFile;
};

// The separator of the database path's own form: "/" when it holds one
// (every local path here), else "\" (a Windows path on a server).
QChar PathSeparator(const QString &databasePath);

// The database's file name with the extension ".gbk" ("x.fdb" gives "x.gbk").
QString BackupFileName(const QString &databasePath);

// The folder with a separator at its end: its own kind, or the database
// path's when the folder shows none.
QString WithFinalSeparator(const QString &folder, const QString &databasePath);

// The backup of the database into the folder. For a database on a server,
// "server:" is cut from the database path and from a backup file path that
// begins with it; a folder typed without it already names a path on the
// server. Raises for the path forms this platform cannot reach.
BackupTarget PlanBackup(const QString &databasePath, const QString &folder);

// The size a finished backup is recorded with: measured here for a local
// backup and for one on this machine's server (its path without
// "localhost:"), 0 for a remote server's file, which cannot be seen from
// here. Raises when a file that should be here cannot be opened.
qint64 RecordedBackupSize(const BackupTarget &target);

// The settings value of the last backup: file, size in bytes, date.
QString LastBackupText(const QString &backupFile, qint64 size, const QDate &date);

} // namespace dlg
