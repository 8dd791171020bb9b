// The change import and the change export: one component, run in two
// directions on the data module's SQL connection.

#include "mainwin/transfer/TransferCommands.h"
#include "mainwin/transfer/TransferDialogs.h"
#include "mainwin/transfer/TransferHost.h"

#include "core/connection/ConnectionFactory.h"
#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/QueryRoutines.h"
#include "core/dbserver/BdeAlias.h"
#include "core/exchange/DBXExportDialog.h"
#include "core/util/DataSetEdit.h"
#include "dialogs/api/ShortString.h"
#include "platform/data/Connection.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ApplicationObject.h"

#include <memory>

namespace {

const QString kAlias = QStringLiteral("IBVUZURE");
const QString kSysdba = QStringLiteral("SYSDBA");

// The tables whose rows carry an owner code; the pick lists have none.
const QStringList kOwnedTables = {QStringLiteral("SERIEN"),    QStringLiteral("HEFTE"),  QStringLiteral("GESCHICHTEN"),
                                  QStringLiteral("KUENSTLER"), QStringLiteral("HELDEN"), QStringLiteral("ZUBEHOER")};

} // namespace

void SetUpExchangeDialog(TDBXExportDialog &dialog, data::SqlConnection *connection)
{
    dialog.SetCaption(QStringLiteral("Skarb-Änderungsexport"));
    dialog.SetDBCharSet(QStringLiteral("WIN1252"));
    dialog.SetSQLConnection(connection);
    dialog.SetDestFileName(QStringLiteral("skarbexport.gdb"));
    dialog.SetDfueFilterField(QStringLiteral("EXPORT"));
    dialog.SetVersionsField(QStringLiteral("SATZVERSION"));
    dialog.SetLimitedTblList({QStringLiteral("SKARBLOOKUP"), QStringLiteral("GESCHICHTEN"), QStringLiteral("HEFTE"),
                              QStringLiteral("HELDEN"), QStringLiteral("KUENSTLER"), QStringLiteral("SERIEN"),
                              QStringLiteral("ZUBEHOER")});
}

void ReassignImportOwner(const QString &importFile, const QString &owner, const QString &password)
{
    std::unique_ptr<data::Database> database(
        OpenBdeIBDatabase(importFile, kSysdba, password, QStringLiteral("IBTMPDatabase"), false));
    if (!database)
        return;
    try {
        const QStringList tables = database->tableNames();
        if (tables.isEmpty())
            return;
        database->startTransaction();
        // Rows without an owner code get the own one as well.
        for (const QString &table : kOwnedTables)
            if (tables.contains(table, Qt::CaseInsensitive))
                database->execute(QStringLiteral("UPDATE ") + table
                                      + QStringLiteral(" SET OWNER = ? WHERE OWNER IS DISTINCT FROM ?"),
                                  {owner, owner});
        database->commit();
    } catch (...) {
        ui::reportException();
        try {
            if (database->inTransaction())
                database->rollback();
        } catch (...) {
            // The rewrite's own error is the one that counts.
        }
        throw;
    }
}

void TransferCommands::fcImageBtnOLBarTransferImportClick()
{
    if (data::DataSet *master = m_host.masterDataSet(); master && !PostIfModified(*master))
        return;
    const QString dbPath = GetAliasServerName(kAlias);
    // The library sets both flags before it shows its dialog.
    int32_t onlyNewer = 1;
    int32_t takeOwner = 0;
    skarbdlg::ShortString importFile;
    const skarbdlg::ShortString path = skarbdlg::makeShortString(dbPath);
    if (!m_dialogs.ShowAndGetImportGDBFileName(&onlyNewer, &takeOwner, skarbdlg::kShortStringMax, importFile.data(),
                                               path.data()))
        return;
    ui::Application::processMessages();
    const QString file = importFile.text();
    if (takeOwner == 1)
        ReassignImportOwner(file, CurrentOwner, AdminPassword);

    TDBXExportDialog &component = m_host.exchangeDialog();
    const QString versionsField = component.VersionsField();
    const bool allVersions = onlyNewer == 0;
    if (allVersions)
        component.SetVersionsField(QString());
    component.SetCaption(QStringLiteral("Skarb-Änderungsimport"));
    component.SetDfueFilterField(QString());
    component.SetAfterExport(ASrcDelete);

    // The component reads its source from the connection: the import file for this run.
    data::SqlConnection *connection = component.SQLConnection();
    const auto pointBack = [&] {
        if (allVersions)
            component.SetVersionsField(versionsField);
        if (connection) {
            connection->close();
            SetSQLConnectionParams(*connection, dbPath, kSysdba, AdminPassword);
        }
    };
    bool copied = false;
    try {
        if (connection) {
            connection->close();
            SetSQLConnectionParams(*connection, file, kSysdba, AdminPassword);
        }
        component.SetDestFileName(dbPath);
        copied = m_host.executeExchange();
    } catch (...) {
        try {
            pointBack();
        } catch (...) {
            // The run's own error is the one the user must see.
        }
        throw;
    }
    pointBack();
    if (copied) {
        m_dm.RefreshAllDataSets();
        m_host.repaintChildControls();
    }
}

void TransferCommands::fcImageBtnOLBarTransferExportClick()
{
    const QString dbPath = GetAliasServerName(kAlias);
    skarbdlg::ShortString exportFile;
    const skarbdlg::ShortString password = skarbdlg::makeShortString(AdminPassword);
    const skarbdlg::ShortString user = skarbdlg::makeShortString(kSysdba);
    const skarbdlg::ShortString path = skarbdlg::makeShortString(dbPath);
    if (!m_dialogs.ShowAndGetExportGDBFileName(skarbdlg::kShortStringMax, exportFile.data(), password.data(),
                                               user.data(), path.data()))
        return;
    ui::Application::processMessages();
    TDBXExportDialog &component = m_host.exchangeDialog();
    component.SetCaption(QStringLiteral("Skarb-Änderungsexport"));
    component.SetDfueFilterField(QStringLiteral("EXPORT"));
    component.SetAfterExport(ANoDelete);
    component.SetDestFileName(exportFile.text());
    // The copy resets the flags of the collection; nothing shown changes.
    m_host.executeExchange();
}
