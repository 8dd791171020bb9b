#pragma once

#include "mainwin/pages/PageIndex.h"

#include <QString>
#include <QStringList>

class QWidget;
class TDBXExportDialog;
struct DestTableSettings;

namespace data {
class DataSet;
}

// What the transfer commands take from the main window: the working page's
// table (the navigator's master data set), the page switch, the print
// options, the change export component and the windows the user chooses in.
// The main window implements it; tests put a scripted one in its place.
class TransferHost
{
public:
    virtual ~TransferHost() = default;

    // The navigator's master data set: the current page's table, as filtered.
    virtual data::DataSet *masterDataSet() = 0;
    // Its upper-cased table name.
    virtual QString masterTableName() = 0;
    // Makes the page current; true when it is current afterwards.
    virtual bool selectPage(Page page) = 0;
    // The print options for the navigator; true when the user accepted them.
    virtual bool showPrintOptions(const QString &caption) = 0;
    virtual void repaintChildControls() = 0;
    // The window the commands' dialogs belong to.
    virtual QWidget *window() = 0;

    // The change export component on the main window and its run.
    virtual TDBXExportDialog &exchangeDialog() = 0;
    virtual bool executeExchange();

    // The office export's choice of file and format among the filters
    // ("CSV-Datei (*.csv)"); empty when cancelled.
    virtual QString chooseOfficeFile(const QString &title, const QStringList &filters, int &filterIndex);
    // The destination-table dialog; false when cancelled.
    virtual bool chooseDestinationTable(DestTableSettings &settings);
};
