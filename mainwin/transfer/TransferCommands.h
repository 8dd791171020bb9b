#pragma once

#include <QString>

class TDBXExportDialog;
class TDMSkarb;
class TransferDialogs;
class TransferHost;

namespace data {
class SqlConnection;
}

// The commands of the Transfer group of the main window's outlook bar: the
// change import and export between two installations, the filtered export
// into the export database, the office export, the table converter, backup,
// restore and the two catalogue-price commands. Each handler may raise; the
// main window's slot hands the error to the application's handler.
class TransferCommands
{
public:
    TransferCommands(TDMSkarb &dm, TransferHost &host, TransferDialogs &dialogs);

    void fcImageBtnOLBarTransferImportClick();
    void fcImageBtnOLBarTransferExportClick();
    void fcImageBtnOLBarTransferfilterExportClick();
    void fcImageBtnOLBarTransferwinwordClick();
    void fcImageBtnOLBarTransferKonverterClick();
    void fcImageBtnOLBarTransferbackUpClick();
    void fcImageBtnOLBarTransferRestoreClick();
    void fcImageBtnOLBarKatalogPreisExportClick();
    void fcImageBtnOLBarKatalogPreisImportClick();

private:
    TDMSkarb &m_dm;
    TransferHost &m_host;
    TransferDialogs &m_dialogs;
};

// The settings of the main window's change export component, which serves
// both directions: caption, character set, connection, destination, flag and
// version columns and the tables in the order they are copied.
void SetUpExchangeDialog(TDBXExportDialog &dialog, data::SqlConnection *connection);

// Gives every row of the import file's six data tables the owner code, in one
// transaction; tables the file lacks, the pick lists and any other table stay
// as they are. A file that cannot be opened changes nothing. An error is
// shown, rolled back and raised again.
void ReassignImportOwner(const QString &importFile, const QString &owner, const QString &password);
