#pragma once

#include <QString>

// Where the program keeps its data files, and small file routines.

// The settings file (".INI") and the error log (".ERR") of both deliverables:
// the running program's base name with the extension, in the common
// application-data folder; beside the program when it runs from a network
// file system or a "//" path. An old file beside the program is moved into
// the data folder once.
QString GetDataFileName(const QString &extension);
// The same for a given program file (the running one, in the form above).
QString GetDataFileName(const QString &extension, const QString &programFile);

// $XDG_CONFIG_HOME/Heftarchiv/ (by default ~/.config/Heftarchiv/), created
// when missing; the current folder when there is no home folder.
QString GetCommonAppDataDir();
// The temporary folder with a trailing "/".
QString GetTempDir();
// The folder of the running program with a trailing "/".
QString GetProgramDir();

// True when the path lies on a network file system (NFS, SMB/CIFS and the like).
bool IsNetworkDrive(const QString &path);

// Copies source to target (created readable only by its owner) and deletes
// the source when asked. False without doing anything when the target exists;
// raises AppError when the source cannot be read or the target not written.
bool MoveFileByStream(const QString &source, const QString &target, bool deleteSource);

// Size in bytes; raises AppError when the file cannot be opened.
qint64 FileSizeByName(const QString &fileName);

// "%d.%d.%d.%d" of the file's version; "0" for a file without one. Only the
// program's own file carries a version here.
QString GetFileVersionStr(const QString &fileName);
