#include "mainwin/transfer/MainTransferHost.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/transfer/LinkedTransferDialogs.h"
#include "mainwin/transfer/TransferButtons.h"
#include "mainwin/transfer/TransferCommands.h"

#include "core/datamodule/DMSkarb.h"
#include "core/exchange/KatalogPreise.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/navigator/Navigator.h"
#include "views/report/PrintOptions.h"
#include "views/search/BaseSearchFrm.h"

data::DataSet *MainTransferHost::masterDataSet()
{
    return m_window.DBExtender->dataSet();
}

QString MainTransferHost::masterTableName()
{
    return m_window.GetMasterTableName();
}

bool MainTransferHost::selectPage(Page page)
{
    return m_window.SelectPageButton(page);
}

bool MainTransferHost::showPrintOptions(const QString &caption)
{
    return ShowPrintOptions(masterDataSet(), caption);
}

void MainTransferHost::repaintChildControls()
{
    m_window.RepaintChildControls();
}

QWidget *MainTransferHost::window()
{
    return &m_window;
}

TDBXExportDialog &MainTransferHost::exchangeDialog()
{
    return *m_window.DBXExportImportDialog;
}

void AddTransferCommands(TFrmMain &window)
{
    // The issues the catalogue-price import found no partner for, in the program's search-result window.
    katalogPreisView().showUnmatched = [](data::SqlConnection &collection, const QString &sql) {
        TFrmBaseSearch form(nullptr, &collection);
        form.SetSearchSQL(sql, 0);
        form.exec();
    };
    SetUpExchangeDialog(*window.DBXExportImportDialog, DMSkarb ? DMSkarb->SkarbSQLConnection : nullptr);
    TfcOutlookBar &bar = *window.fcOutlookBarMenu;
    for (int group = 0; group < bar.groupCount(); ++group)
        if (bar.groupButton(group) == window.fcOutlookBarMenufcImageBtnTransfer)
            new TransferButtons(bar, group, std::make_unique<MainTransferHost>(window),
                                std::make_unique<LinkedTransferDialogs>(), &window);
}
