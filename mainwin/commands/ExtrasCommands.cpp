#include "mainwin/commands/ExtrasCommands.h"

#include "mainwin/DialogLibrary.h"
#include "mainwin/commands/CommandHost.h"
#include "mainwin/commands/CommandWindows.h"

#include "core/datamodule/DMSkarb.h"
#include "core/settings/ProgIni.h"
#include "core/util/UiHelpers.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/navigator/Navigator.h"

void TExtrasCommands::ShowOptions()
{
    TDMSkarb &dm = m_ctx.module;
    const QString remembered = dm.SkarbSQLConnection->param(QStringLiteral("Database"));
    QString path;
    for (;;) {
        m_ctx.dialogs.ShowProgOptionenFromDll(CurrentOwner);
        ui::Application::processMessages();
        const bool opened = OpenIni(IniFileName());
        m_ctx.host.ApplyDisplaySettings();
        // Without the settings file there is no new path: the old one stays.
        path = remembered;
        if (opened)
            ReadDatabasePath(path);
        // File names have case here: only the same text names the same database.
        if (path == remembered || reconnect())
            break;
        // Back to the database that opened before; an error here is not caught.
        dm.CloseAllDataSets();
        OpenIni(IniFileName());
        WriteDatabasePath(remembered);
        CloseIni();
        dm.ConnectDatabase();
        dm.OpenAllDataSets();
    }
    CloseIni();
    if (path != remembered) {
        dm.RefreshAllDataSets();
        m_ctx.host.ShowRecordCount(dm.GetTableRecordCount(m_ctx.host.GetMasterTableName(), true), -1);
        m_ctx.host.UpdateOwnerLabel();
    }
    ui::Application::processMessages();
}

bool TExtrasCommands::reconnect()
{
    TDMSkarb &dm = m_ctx.module;
    try {
        dm.CloseAllDataSets();
        dm.ConnectDatabase();
        dm.OpenAllDataSets();
        return true;
    } catch (...) {
        ui::reportException();
        return false;
    }
}

void TExtrasCommands::EditPickLists()
{
    if (!PostPageEdit(m_ctx.host))
        return;
    m_ctx.dialogs.ShowSkarbLookUpDialog(SoundOn, CollectionDatabasePath());
    // The editor's renames reach these tables; the pick list first.
    TDMSkarb &dm = m_ctx.module;
    for (data::DataSet *dataSet : {static_cast<data::DataSet *>(dm.TblLookup), static_cast<data::DataSet *>(dm.TblSerien),
                                   static_cast<data::DataSet *>(dm.TblHefte),
                                   static_cast<data::DataSet *>(dm.TblGeschichten),
                                   static_cast<data::DataSet *>(dm.TblKuenstler)})
        dataSet->refresh();
}

void TExtrasCommands::ChooseIndex()
{
    if (!PostPageEdit(m_ctx.host))
        return;
    if (ui::Navigator *navigator = m_ctx.host.navigator())
        navigator->execute(ui::NavFunction::IndexChoice);
}

void TExtrasCommands::ShowCalculator()
{
    m_ctx.windows.ShowCalculator(m_ctx.host.window());
}

void TExtrasCommands::ShowMediaPlayer()
{
    NotImplemented();
}
