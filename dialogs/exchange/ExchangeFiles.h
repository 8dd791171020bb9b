#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;
class QProgressBar;
class QWidget;

namespace data {
class Connection;
}

namespace dlg {

class ExchangeTableGrid;
struct FileRequest;

// What the change-export and the change-import dialog share: the file
// question for the exchange database, the refusal of the own collection, and
// the grid of the tables that carry an EXPORT column.

// The open-file question of both: a file that may still be to come, filter
// and default extension as the system version asks (".fdb" first on the
// versions that prefer it).
void SetupExchangeFileRequest(FileRequest &request, const QString &title);

// "Verzeichnisanzeige nur lokal möglich." for a path on a server; otherwise
// the file is asked for, starting in the folder of the edit's file, and goes
// into the edit. True when a file was chosen.
bool BrowseExchangeFile(QWidget *parent, const FileRequest &request, QLineEdit &edit);

// Whether the file is the collection database itself, under any of its
// spellings: the same real path (links resolved), "localhost:" in front,
// another name of the same file. The same test the export component makes.
bool IsOwnCollection(const QString &databasePath, const QString &fileName);
// "%s kann nicht zu %s zugewiesen werden" with the two paths.
QString AssignRefusedMessage(const QString &databasePath, const QString &fileName);

// The administrator password of the settings file, with which the import
// file is opened; the default one when there is no settings file (nothing
// is reported then: a missing file is no reason to stop here).
QString ConfiguredSysdbaPassword();

// The tables of the database whose names may go into SQL text (plain
// names), in the catalogue's order.
QStringList PlainTableNames(data::Connection &connection);

// Fills the grid with each of the tables that has an EXPORT column and its
// number of rows under the condition (a WHERE line, or empty for all rows),
// stepping the progress bar once per table. The grid is emptied first.
void FillExportTableGrid(data::Connection &connection, const QStringList &tables, const QString &countCondition,
                         ExchangeTableGrid &grid, QProgressBar &progress);

} // namespace dlg
