#include "mainwin/commands/HelpCommands.h"

#include "mainwin/DialogLibrary.h"
#include "mainwin/commands/CommandHost.h"
#include "mainwin/commands/CommandWindows.h"

#include "core/datamodule/DMSkarb.h"
#include "core/settings/ProgIni.h"
#include "platform/widgets/Application.h"

namespace {

// The statistics preview's answer when the user pressed "Drucken".
constexpr int kPrintResult = 8;
const QString kUser = QStringLiteral("SYSDBA");

} // namespace

const QString &THelpCommands::HelpText()
{
    static const QString text = QStringLiteral(
        "An dieser Stelle sollte eigentlich\reine umfangreiche Hilfeinformation auf Sie\rwarten.\r\r"
        "Leider sind wird noch nicht soweit.\r\rKurzinfo Datenbankzugriff unter\rWINME u. WINXP:\r\r"
        "[WINME u. WINXP] Die Recoverfkt. von ME\rreduziert deutlich den Zugriff auf die DB.\r"
        "Benennen Sie die Datenbank von\rvuzure.gdb in vuzure.fdb um.\r\r[WINXP]\r"
        "Die sinnvollste Variante ist das deaktivieren\rder Systemwiederherstellung.Sie werden fest-\r"
        "stellen, dass Ihr gesamtes System danach\rschneller läuft.\rGehen Sie wie folgt vor:\r"
        "Start->Systemsteuerung->System\rReiter Systemwiederherstellung\r"
        "Option Systemwiederherstellung deaktivieren.");
    return text;
}

const QString &THelpCommands::HelpOnHelpText()
{
    // Paragraphs only: the help window wraps the lines itself, and the text
    // must fit its fixed size.
    static const QString text = QStringLiteral(
        "Hilfe zur Hilfe\r\r"
        "Dieses Fenster zeigt einen Hilfetext. Sie verschieben es mit der Maus "
        "und schließen es mit der Schaltfläche unten rechts oder mit Esc.\r\r"
        "\"Inhalt\" in der Gruppe Hilfe zeigt den Hilfetext des Programms. "
        "Ruht die Maus auf einer Schaltfläche, nennt sie ihre Aufgabe.");
    return text;
}

void THelpCommands::ShowHelpText()
{
    m_ctx.dialogs.ShowHelp(HelpText());
}

void THelpCommands::ShowHelpOnHelp()
{
    m_ctx.dialogs.ShowHelp(HelpOnHelpText());
}

void THelpCommands::ShowDatabaseProperties()
{
    m_ctx.windows.ShowDatabaseProperties(m_ctx.host.window());
}

void THelpCommands::ShowVersionBox()
{
    m_ctx.host.stopTrayAnimation();
    struct Resume
    {
        CommandHost &host;
        ~Resume() { host.startTrayAnimation(); }
    } resume{m_ctx.host};
    ui::Application::processMessages();
    m_ctx.dialogs.ShowSkarbVersionsBox(SoundOn);
}

void THelpCommands::ShowStatistics()
{
    const QString path = CollectionDatabasePath();
    if (m_ctx.dialogs.ShowStatistik(AdminPassword, kUser, path, CurrentOwner) == kPrintResult)
        m_ctx.windows.PrintStatistik(m_ctx.host.window(), path, CurrentOwner, AdminPassword, kUser);
}
