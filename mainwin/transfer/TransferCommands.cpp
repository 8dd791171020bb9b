#include "mainwin/transfer/TransferCommands.h"

#include "mainwin/SkarbMain.h"
#include "mainwin/transfer/FilterExport.h"
#include "mainwin/transfer/OfficeExport.h"
#include "mainwin/transfer/TableConverter.h"
#include "mainwin/transfer/TransferDialogs.h"
#include "mainwin/transfer/TransferHost.h"

#include "core/datamodule/DMSkarb.h"
#include "core/dbserver/BdeDatabase.h"
#include "core/exchange/DBXExportDialog.h"
#include "core/exchange/KatalogPreise.h"
#include "core/settings/ProgIni.h"
#include "dialogs/api/ShortString.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/tables/DestTableDlg.h"
#include "platform/widgets/MessageService.h"

#include <QFileDialog>

using ui::MessageButton;
using ui::MessageService;
using ui::MessageType;

namespace {

// The catalogue-price copy cannot be stopped once it runs: only Abort keeps it from starting.
bool katalogConfirmed(const QString &direction)
{
    return MessageService::show(MessageType::Confirmation,
                                direction + QStringLiteral(" Katalogpreise!\rAbbruch nicht möglich. Trotzdem durchführen?"),
                                MessageButton::Yes | MessageButton::Abort)
           != MessageButton::Abort;
}

} // namespace

bool TransferHost::executeExchange()
{
    return exchangeDialog().Execute();
}

QString TransferHost::chooseOfficeFile(const QString &title, const QStringList &filters, int &filterIndex)
{
    QString chosen = filters.value(filterIndex);
    const QString path = QFileDialog::getSaveFileName(window(), title, QString(), filters.join(QStringLiteral(";;")),
                                                      &chosen);
    filterIndex = std::max<qsizetype>(0, filters.indexOf(chosen));
    return path;
}

bool TransferHost::chooseDestinationTable(DestTableSettings &settings)
{
    return ShowDestTableDialog(window(), settings);
}

TransferCommands::TransferCommands(TDMSkarb &dm, TransferHost &host, TransferDialogs &dialogs)
    : m_dm(dm)
    , m_host(host)
    , m_dialogs(dialogs)
{
}

void TransferCommands::fcImageBtnOLBarTransferfilterExportClick()
{
    const int32_t combination = m_dialogs.ExportKombinationen(SoundOn ? 1 : 0);
    if (combination < 0)
        return;
    FilterExport(m_dm, m_host).run(combination);
}

void TransferCommands::fcImageBtnOLBarTransferwinwordClick()
{
    RunOfficeExport(m_host);
}

void TransferCommands::fcImageBtnOLBarTransferKonverterClick()
{
    if (!m_host.showPrintOptions(QStringLiteral("Filteroptionen-Exportkonverter")))
        return;
    TableConverter(m_host).ConvertDataSet(m_host.masterDataSet());
    // Also after a cancelled dialog; not after an error.
    const IniUse ini;
    WriteLastConvertCharSet(LastConvertCharSet);
}

void TransferCommands::fcImageBtnOLBarTransferbackUpClick()
{
    const skarbdlg::ShortString path = skarbdlg::makeShortString(GetDBOpenServerName(*m_dm.DatabaseVuzure));
    skarbdlg::ShortString backupFile;
    // The data sets stay open: the server writes the backup.
    m_dialogs.ShowSkarbBackUpFromDLL(skarbdlg::kShortStringMax, backupFile.data(), path.data());
    ui::Application::processMessages();
}

void TransferCommands::fcImageBtnOLBarTransferRestoreClick()
{
    if (MessageService::show(MessageType::Confirmation,
                             QStringLiteral("Bei dieser Aktion wird die Datenbank geschlossen. Ausführen?"),
                             MessageButton::Yes | MessageButton::No)
        != MessageButton::Yes)
        return;
    const skarbdlg::ShortString path = skarbdlg::makeShortString(GetDBOpenServerName(*m_dm.DatabaseVuzure));
    m_dm.CloseAllDataSets();
    try {
        skarbdlg::ShortString backupFile;
        m_dialogs.ShowSkarbRestoreFromDLL(skarbdlg::kShortStringMax, backupFile.data(), path.data());
        ui::Application::processMessages();
    } catch (...) {
        ui::reportException();
    }
    // Whatever the restore did, the program works on the database again.
    m_dm.OpenAllDataSets();
}

void TransferCommands::fcImageBtnOLBarKatalogPreisExportClick()
{
    if (katalogConfirmed(QStringLiteral("Export")))
        ExportKatalogPreise(*m_dm.SkarbSQLConnection);
}

void TransferCommands::fcImageBtnOLBarKatalogPreisImportClick()
{
    if (katalogConfirmed(QStringLiteral("Import")))
        ImportKatalogPreise(*m_dm.SkarbSQLConnection, CurrentOwner);
}
