#pragma once

#include "mainwin/commands/CommandContext.h"
#include "mainwin/commands/CommandHost.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QKeySequence;
class TFrmMain;
class TfcImageBtn;
class CommandWindows;

// The main window as its commands see it.
class MainWindowHost : public CommandHost
{
public:
    explicit MainWindowHost(TFrmMain &main) : m_main(main) {}

    QWidget *window() override;
    ui::Navigator *navigator() override;
    Page currentPage() const override;
    bool GotoPage(Page page) override;
    bool SelectPageButton(Page page) override;
    void PrintPageList(Page page) override;
    QString GetMasterTableName() const override;
    void RepaintChildControls() override;
    void ApplyDisplaySettings() override;
    void ShowRecordCount(int count, int position) override;
    void UpdateOwnerLabel() override;
    void UpdateLetterButton() override;
    void stopTrayAnimation() override;
    void startTrayAnimation() override;

private:
    TFrmMain &m_main;
};

// The print, view, extras and help commands of the main window: the command
// buttons of the outlook bar's groups DruckListen, DruckDetail, Ansicht,
// Extras and Hilfe, the shortcuts Ctrl+B, Ctrl+O and Ctrl+R, and the
// toolbar's statistics and filter buttons. Created by the window once its
// pages and outlook bar exist; a child of the window.
class TMainCommands : public QObject
{
    Q_OBJECT

public:
    explicit TMainCommands(TFrmMain &main);
    ~TMainCommands() override;

    // ---- The outlook bar's command buttons, per group in their order
    TfcImageBtn *fcImageBtnOLBarDruckListenSerien = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckListenHefte = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckListenGeschichten = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckListenKuenstler = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckListenHelden = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckListenZubehoer = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckTwoSerien = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckDetailHefte = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckDetailGeschichten = nullptr;
    TfcImageBtn *fcImageBtnOLBarDetailKuenstler = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckTwoHelden = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckDetailCovergalerie = nullptr;
    TfcImageBtn *fcImageBtnOLBarDruckDetailZubehoer = nullptr;
    TfcImageBtn *fcImageBtnOLBarAnsichtTreeView = nullptr;
    TfcImageBtn *fcImageBtnOLBarAnsichtSerien = nullptr;
    TfcImageBtn *fcImageBtnOLBarExtrasOptionen = nullptr;
    TfcImageBtn *fcImageBtnOLBarExtrasreferenzTabellen = nullptr;
    TfcImageBtn *fcImageBtnOLBarExtrasIndexWahl = nullptr;
    TfcImageBtn *fcImageBtnOLBarExtrasCalculator = nullptr;
    TfcImageBtn *fcImageBtnOLBarExtrasMediaPlayer = nullptr;
    TfcImageBtn *fcImageBtnOLBarHilfeInhalt = nullptr;
    TfcImageBtn *fcImageBtnOLBarHilfeBenutzen = nullptr;
    TfcImageBtn *fcImageBtnOLBarHilfeBDE = nullptr;
    TfcImageBtn *fcImageBtnOLBarHilfeVersion = nullptr;

    // The shortcuts of the tree view, the options and the pick lists.
    QAction *ActionStartTreeView = nullptr;
    QAction *ActionOptionen = nullptr;
    QAction *ActionReferenzTabellen = nullptr;

    // The windows of the views and reports; the program's unless a test gives its own.
    void setWindows(CommandWindows *windows);

private:
    // Runs a command on what it needs now; its error goes to the exception handling.
    void run(const std::function<void(const CommandContext &)> &command);
    TfcImageBtn *addCommand(TfcImageBtn *group, const char *name, const QString &label, const QString &hint,
                            std::function<void(const CommandContext &)> command);
    QAction *addShortcut(const char *name, const QKeySequence &key, std::function<void(const CommandContext &)> command);
    // Nothing starts a second job while a long one runs.
    void updateEnabled();

    TFrmMain &m_main;
    MainWindowHost m_host;
    std::unique_ptr<CommandWindows> m_programWindows;
    CommandWindows *m_windows;
    QList<TfcImageBtn *> m_buttons;
    QList<QAction *> m_actions;
};
