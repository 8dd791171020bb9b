#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;
class QStackedWidget;
class TAppExceptionDBX;
class TDBXExportDialog;
class TEyes;
class TfcImageBtn;
class TfcImageForm;
class TfcOutlookBar;
class TScrn;
class TTrayIcon;

// The display settings the main window reads from the settings file; the
// pages and commands of the window use them.
struct DisplaySettings
{
    bool serienImage = false;
    bool hefteImage = false;
    bool kuenstlerImage = false;
    bool heldenImage = false;
    bool zubehoerImage = false;
    int slideShowIntervall = 1000;
    bool starField = false;
    QString backgroundImageFileName;
    bool copyImage = true;
    bool saveHistoryDataSet = false;
    bool copyDateIntervall = false;
    int copyDateIntervallWeek = 4;
    int searchIncDelay = 1000;
    bool noBackground = false;
};

// The registry key of the picture preview's position, set by the main window.

// The character set the table converter proposes (from the settings file).
extern QString LastConvertCharSet;

// A report sent to print or preview, as WaitForReportDone watches it.
class ReportState
{
public:
    virtual ~ReportState() = default;
    virtual bool isAvailable() const = 0;
    virtual bool isBusy() const = 0;
};

// The program's main window: a skinned borderless frame with its title
// buttons, the eyes, the page area, the outlook bar of command groups, the
// letter bar, the status labels and the tray icon.
class TFrmMain : public QWidget
{
    Q_OBJECT

public:
    TFrmMain();
    ~TFrmMain() override;

    // The creation: error log, settings, display settings, last splash step.
    // A failure is logged and shown, the splash goes and the program ends.
    void FormCreate();
    // Whether the creation ran to its end.
    bool created() const { return m_created; }

    void ApplyDisplaySettings();
    void RepaintChildControls();
    const DisplaySettings &displaySettings() const { return m_settings; }
    bool trayExit() const { return m_trayExit; }

    // ---- handlers
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();
    void fcImageBtnMinimizeClick();
    void fcImageBtnCloseClick();
    void fcOutlookBarMenuChange();
    void ApplicationEventsMinimize();
    void ApplicationEventsRestore();
    void TrayIconDblClick();
    void AppPopupMenuPopup();
    void ShowProgrammClick();
    void MailToSkarbClick();
    void InfoClick();
    void Exit1Click();

    // ---- components
    TfcImageForm *fcImageFormMain;
    TEyes *FunEyes;
    TfcImageBtn *fcImageBtnMinimize;
    TfcImageBtn *fcImageBtnClose;
    // Where the six pages of the data tables go.
    QStackedWidget *PageControl;
    TfcOutlookBar *fcOutlookBarMenu;
    TfcImageBtn *fcOutlookBarfcImageBtnDruckListen;
    TfcImageBtn *fcOutlookBarMenufcImageBtnDruckDetail;
    TfcImageBtn *fcOutlookBarMenufcImageBtnTransfer;
    TfcImageBtn *fcOutlookBarMenufcImageBtnAnsicht;
    TfcImageBtn *fcOutlookBarMenufcImageBtnExtras;
    TfcImageBtn *fcOutlookBarMenufcImageBtnHilfe;
    QWidget *fcBtnGroupAlpha;
    QList<TfcImageBtn *> alphaButtons;
    TfcImageBtn *fcBtnWWW;
    QWidget *fcButtonGroupLeftfiller;
    QWidget *fcButtonGroupRightFiller;
    QWidget *fcButtonGroupBottomFiller;
    QLabel *LabelAnzRecs;
    QLabel *LabelDBStatus;
    QMenu *AppPopupMenu;
    QAction *ShowProgramm;
    QAction *InfoItem;
    QAction *MailItem;
    QAction *ExitItem;
    QMenu *PopUpMCurrency;
    QMenu *PopUpMenuDateColor;
    QMenu *PopUpJumpBeilage;
    QMenu *PopUpMenuWertUeberNahme;
    TTrayIcon *TrayIcon;
    TAppExceptionDBX *AppExceptionSkarb;
    TDBXExportDialog *DBXExportImportDialog;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createComponents();
    void createOutlookBar();
    void createLetterBar();
    void createFillers();
    void createMenus();
    void minimizeApplication();
    void restoreApplication();

    DisplaySettings m_settings;
    std::unique_ptr<TScrn> m_background;
    bool m_trayExit = false;
    bool m_created = false;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_minimized = false;
    // Windows hidden from the task bar while the program is minimised to the tray.
    QList<QPointer<QWidget>> m_hiddenWindows;
};

// The main window while it exists.
TFrmMain *FrmMain();

// Keeps the window alive until a report sent to print or preview is done.
void WaitForReportDone(const ReportState *report);
// Asks every open window to close, as many as were open when it started.
void CloseAllForms();
