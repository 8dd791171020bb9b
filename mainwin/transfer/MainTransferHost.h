#pragma once

#include "mainwin/transfer/TransferHost.h"

class TFrmMain;

// The transfer commands' view of the main window: the navigator's master
// dataset, the page switch through the register buttons, the print options
// for the navigator's dataset and the window's change export component.
class MainTransferHost : public TransferHost
{
public:
    explicit MainTransferHost(TFrmMain &window) : m_window(window) {}

    data::DataSet *masterDataSet() override;
    QString masterTableName() override;
    bool selectPage(Page page) override;
    bool showPrintOptions(const QString &caption) override;
    void repaintChildControls() override;
    QWidget *window() override;
    TDBXExportDialog &exchangeDialog() override;

private:
    TFrmMain &m_window;
};

// Sets up the window's change export component, puts the Transfer group's
// commands into the outlook bar and lists the issues the catalogue-price
// import could not match in the search-result window.
void AddTransferCommands(TFrmMain &window);
