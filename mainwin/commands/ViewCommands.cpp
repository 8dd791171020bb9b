#include "mainwin/commands/ViewCommands.h"

#include "mainwin/commands/CommandHost.h"
#include "mainwin/commands/CommandWindows.h"
#include "mainwin/pages/PageIndex.h"

#include "core/datamodule/DMSkarb.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/navigator/Navigator.h"

void TViewCommands::OpenTreeView()
{
    CommandHost &host = m_ctx.host;
    if (!PostPageEdit(host))
        return;
    TDMSkarb &dm = m_ctx.module;
    // Series 0, issues 1, stories 2; the other pages have no level in the tree.
    const int index = pageIndex(host.currentPage());
    int level = index < 3 ? index : -1;
    if (level == 1) {
        dm.SyncSerien(false);
    } else if (level == 2) {
        dm.SyncSerien(true);
        dm.SyncHefte(true);
    }
    m_ctx.windows.ShowSkarbDBTreeView(host.window(), level);
    if (level >= 0 && level < 3)
        host.SelectPageButton(pageAt(level));
    host.RepaintChildControls();
}

void TViewCommands::OpenTableView(const QString &tableName)
{
    CommandHost &host = m_ctx.host;
    if (!PostPageEdit(host))
        return;
    TDMSkarb &dm = m_ctx.module;
    const QString path = CollectionDatabasePath();
    QString keyFields;
    QVariant keyValues;
    QString table = tableName;
    data::DataSet *dataSet = host.navigator() ? host.navigator()->dataSet() : nullptr;
    if (dataSet && dataSet->isActive() && !dataSet->bof()) {
        QVariantList values;
        GetUniqueKeyValues(*dataSet, keyFields, values);
        keyValues = values;
    }
    m_ctx.windows.ShowSkarbTblView(keyValues, keyFields, table, path);
    dm.RefreshAllDataSets();
    Page page;
    if (pageOfTable(table, page) && host.SelectPageButton(page) && !keyFields.isEmpty()) {
        // On the whole key and exactly: a partial or case-blind match could
        // land on another record (an empty subtitle, a title that begins another).
        pageTable(dm, page)->locate(keyFields, keyValues.toList());
    }
    host.RepaintChildControls();
    host.UpdateLetterButton();
    ui::Application::processMessages();
}
