#include "mainwin/commands/MainCommands.h"

#include "mainwin/DialogLibrary.h"
#include "mainwin/SkarbMain.h"
#include "mainwin/commands/CommandArt.h"
#include "mainwin/commands/CommandWindows.h"
#include "mainwin/commands/ExtrasCommands.h"
#include "mainwin/commands/FilterCommands.h"
#include "mainwin/commands/HelpCommands.h"
#include "mainwin/commands/PrintCommands.h"
#include "mainwin/commands/ViewCommands.h"
#include "mainwin/pages/PageIndex.h"

#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/JobState.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/TrayIcon.h"

#include <QAction>

// ---------------------------------------------------------------- the window as host

QWidget *MainWindowHost::window()
{
    return &m_main;
}

ui::Navigator *MainWindowHost::navigator()
{
    return m_main.DBExtender;
}

Page MainWindowHost::currentPage() const
{
    return m_main.currentPage();
}

bool MainWindowHost::GotoPage(Page page)
{
    return m_main.GotoPage(page);
}

bool MainWindowHost::SelectPageButton(Page page)
{
    return m_main.SelectPageButton(page);
}

void MainWindowHost::PrintPageList(Page page)
{
    m_main.PrintPageList(page);
}

QString MainWindowHost::GetMasterTableName() const
{
    return m_main.GetMasterTableName();
}

void MainWindowHost::RepaintChildControls()
{
    m_main.RepaintChildControls();
}

void MainWindowHost::ApplyDisplaySettings()
{
    m_main.ApplyDisplaySettings();
}

void MainWindowHost::ShowRecordCount(int count, int position)
{
    m_main.ShowRecordCount(count, position);
}

void MainWindowHost::UpdateOwnerLabel()
{
    m_main.UpdateOwnerLabel();
}

void MainWindowHost::UpdateLetterButton()
{
    m_main.UpdateLetterButton();
}

void MainWindowHost::stopTrayAnimation()
{
    m_main.TrayIcon->showStill();
    m_main.TrayIcon->setAnimate(false);
}

void MainWindowHost::startTrayAnimation()
{
    m_main.TrayIcon->setAnimate(true);
}

// ---------------------------------------------------------------- the commands

TMainCommands::TMainCommands(TFrmMain &main)
    : QObject(&main)
    , m_main(main)
    , m_host(main)
    , m_programWindows(std::make_unique<ProgramWindows>())
    , m_windows(m_programWindows.get())
{
    setObjectName(QStringLiteral("MainCommands"));
    using Detail = TPrintCommands::Detail;
    auto list = [](Page page) { return [page](const CommandContext &c) { TPrintCommands(c).PrintList(page); }; };
    auto detail = [](Detail d) { return [d](const CommandContext &c) { TPrintCommands(c).PrintDetail(d); }; };

    TfcImageBtn *lists = main.fcOutlookBarfcImageBtnDruckListen;
    fcImageBtnOLBarDruckListenSerien = addCommand(lists, "fcImageBtnOLBarDruckListenSerien", QStringLiteral("Serien"), {}, list(Page::Serien));
    fcImageBtnOLBarDruckListenHefte = addCommand(lists, "fcImageBtnOLBarDruckListenHefte", QStringLiteral("Hefte"), {}, list(Page::Hefte));
    fcImageBtnOLBarDruckListenGeschichten = addCommand(lists, "fcImageBtnOLBarDruckListenGeschichten", QStringLiteral("Geschichten"), {}, list(Page::Geschichten));
    fcImageBtnOLBarDruckListenKuenstler = addCommand(lists, "fcImageBtnOLBarDruckListenKuenstler", QStringLiteral("Künstler"), {}, list(Page::Kuenstler));
    fcImageBtnOLBarDruckListenHelden = addCommand(lists, "fcImageBtnOLBarDruckListenHelden", QStringLiteral("Helden"), {}, list(Page::Helden));
    fcImageBtnOLBarDruckListenZubehoer = addCommand(lists, "fcImageBtnOLBarDruckListenZubehoer", QStringLiteral("Zubehör"), {}, list(Page::Zubehoer));

    TfcImageBtn *details = main.fcOutlookBarMenufcImageBtnDruckDetail;
    fcImageBtnOLBarDruckTwoSerien = addCommand(details, "fcImageBtnOLBarDruckTwoSerien", QStringLiteral("Serien"), {}, detail(Detail::Serien));
    fcImageBtnOLBarDruckDetailHefte = addCommand(details, "fcImageBtnOLBarDruckDetailHefte", QStringLiteral("Hefte"), {}, detail(Detail::Hefte));
    fcImageBtnOLBarDruckDetailGeschichten = addCommand(details, "fcImageBtnOLBarDruckDetailGeschichten", QStringLiteral("Geschichten"), {}, detail(Detail::Geschichten));
    fcImageBtnOLBarDetailKuenstler = addCommand(details, "fcImageBtnOLBarDetailKuenstler", QStringLiteral("Künstler"), {}, detail(Detail::Kuenstler));
    fcImageBtnOLBarDruckTwoHelden = addCommand(details, "fcImageBtnOLBarDruckTwoHelden", QStringLiteral("Helden"), {}, detail(Detail::Helden));
    fcImageBtnOLBarDruckDetailCovergalerie = addCommand(details, "fcImageBtnOLBarDruckDetailCovergalerie", QStringLiteral("Covergalerie"), {},
                                                        [](const CommandContext &c) { TPrintCommands(c).PrintCoverGallery(); });
    fcImageBtnOLBarDruckDetailZubehoer = addCommand(details, "fcImageBtnOLBarDruckDetailZubehoer", QStringLiteral("Zubehör"), {}, detail(Detail::Zubehoer));

    auto treeView = [](const CommandContext &c) { TViewCommands(c).OpenTreeView(); };
    auto options = [](const CommandContext &c) { TExtrasCommands(c).ShowOptions(); };
    auto pickLists = [](const CommandContext &c) { TExtrasCommands(c).EditPickLists(); };

    TfcImageBtn *views = main.fcOutlookBarMenufcImageBtnAnsicht;
    fcImageBtnOLBarAnsichtTreeView = addCommand(views, "fcImageBtnOLBarAnsichtTreeView", QStringLiteral("Baumansicht"),
                                                QStringLiteral("ShortCut (Strg+B)"), treeView);
    fcImageBtnOLBarAnsichtSerien = addCommand(views, "fcImageBtnOLBarAnsichtSerien", QStringLiteral("Tabellenansicht"), {},
                                              [](const CommandContext &c) {
                                                  TViewCommands(c).OpenTableView(c.host.GetMasterTableName());
                                              });

    TfcImageBtn *extras = main.fcOutlookBarMenufcImageBtnExtras;
    fcImageBtnOLBarExtrasOptionen = addCommand(extras, "fcImageBtnOLBarExtrasOptionen", QStringLiteral("Optionen"),
                                               QStringLiteral("ShortCut (Strg+O)"), options);
    fcImageBtnOLBarExtrasreferenzTabellen = addCommand(extras, "fcImageBtnOLBarExtrasreferenzTabellen", QStringLiteral("Referenztabellen"),
                                                       QStringLiteral("ShortCut (Strg+R)"), pickLists);
    fcImageBtnOLBarExtrasIndexWahl = addCommand(extras, "fcImageBtnOLBarExtrasIndexWahl", QStringLiteral("Indexwahl"), {},
                                                [](const CommandContext &c) { TExtrasCommands(c).ChooseIndex(); });
    fcImageBtnOLBarExtrasCalculator = addCommand(extras, "fcImageBtnOLBarExtrasCalculator", QStringLiteral("Rechner"), {},
                                                 [](const CommandContext &c) { TExtrasCommands(c).ShowCalculator(); });
    fcImageBtnOLBarExtrasMediaPlayer = addCommand(extras, "fcImageBtnOLBarExtrasMediaPlayer", QStringLiteral("Media Player"), {},
                                                  [](const CommandContext &c) { TExtrasCommands(c).ShowMediaPlayer(); });

    TfcImageBtn *help = main.fcOutlookBarMenufcImageBtnHilfe;
    fcImageBtnOLBarHilfeInhalt = addCommand(help, "fcImageBtnOLBarHilfeInhalt", QStringLiteral("Inhalt"), {},
                                            [](const CommandContext &c) { THelpCommands(c).ShowHelpText(); });
    fcImageBtnOLBarHilfeBenutzen = addCommand(help, "fcImageBtnOLBarHilfeBenutzen", QStringLiteral("Hilfe benutzen"), {},
                                              [](const CommandContext &c) { THelpCommands(c).ShowHelpOnHelp(); });
    fcImageBtnOLBarHilfeBDE = addCommand(help, "fcImageBtnOLBarHilfeBDE", QStringLiteral("Datenbank"), {},
                                         [](const CommandContext &c) { THelpCommands(c).ShowDatabaseProperties(); });
    fcImageBtnOLBarHilfeVersion = addCommand(help, "fcImageBtnOLBarHilfeVersion", QStringLiteral("Version"), {},
                                             [](const CommandContext &c) { THelpCommands(c).ShowVersionBox(); });

    ActionStartTreeView = addShortcut("ActionStartTreeView", QKeySequence(Qt::CTRL | Qt::Key_B), treeView);
    ActionOptionen = addShortcut("ActionOptionen", QKeySequence(Qt::CTRL | Qt::Key_O), options);
    ActionReferenzTabellen = addShortcut("ActionReferenzTabellen", QKeySequence(Qt::CTRL | Qt::Key_R), pickLists);

    // The toolbar's buttons outside the bar.
    connect(main.fcImageBtnStatistik, &QAbstractButton::clicked, this,
            [this] { run([](const CommandContext &c) { THelpCommands(c).ShowStatistics(); }); });
    connect(main.fcImageBtnFilterEdit, &QAbstractButton::clicked, this,
            [this] { run([](const CommandContext &c) { TFilterCommands(c).EditFilter(); }); });
    connect(main.fcImageBtnFilterOnOff, &QAbstractButton::clicked, this, [this] {
        run([this](const CommandContext &c) { TFilterCommands(c).SwitchFilter(m_main.fcImageBtnFilterOnOff); });
    });
    m_buttons.append({main.fcImageBtnStatistik, main.fcImageBtnFilterEdit});

    connect(&JobState::instance(), &JobState::busyChanged, this, &TMainCommands::updateEnabled);
    updateEnabled();
}

TMainCommands::~TMainCommands() = default;

void TMainCommands::setWindows(CommandWindows *windows)
{
    m_windows = windows ? windows : m_programWindows.get();
}

void TMainCommands::run(const std::function<void(const CommandContext &)> &command)
{
    if (!DMSkarb || JobState::instance().isBusy())
        return;
    try {
        command(CommandContext{m_host, *DMSkarb, CurrentDialogLibrary(), *m_windows});
    } catch (...) {
        ui::reportException();
    }
}

TfcImageBtn *TMainCommands::addCommand(TfcImageBtn *group, const char *name, const QString &label, const QString &hint,
                                       std::function<void(const CommandContext &)> command)
{
    auto *button = new TfcImageBtn(commandart::commandGlyph(label), hint.isEmpty() ? label : hint);
    button->setObjectName(QString::fromLatin1(name));
    TfcOutlookBar *bar = m_main.fcOutlookBarMenu;
    for (int i = 0; i < bar->groupCount(); ++i)
        if (bar->groupButton(i) == group)
            bar->addCommand(i, button);
    connect(button, &QAbstractButton::clicked, this, [this, command = std::move(command)] { run(command); });
    m_buttons.append(button);
    return button;
}

QAction *TMainCommands::addShortcut(const char *name, const QKeySequence &key,
                                    std::function<void(const CommandContext &)> command)
{
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    m_main.addAction(action);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { run(command); });
    m_actions.append(action);
    return action;
}

void TMainCommands::updateEnabled()
{
    const bool allowed = !JobState::instance().isBusy();
    for (TfcImageBtn *button : std::as_const(m_buttons))
        button->setEnabled(allowed);
    for (QAction *action : std::as_const(m_actions))
        action->setEnabled(allowed);
}
