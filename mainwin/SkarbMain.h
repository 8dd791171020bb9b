#pragma once

#include "mainwin/pages/PageHooks.h"
#include "mainwin/pages/PageIndex.h"
#include "platform/widgets/navigator/NavFunction.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QLabel;
class QMenu;
class QTimer;
class TAppExceptionDBX;
class TDBXExportDialog;
class TEyes;
class TfcImageBtn;
class TfcImageForm;
class TfcOutlookBar;
class TPageControl;
class TPageSheet;
class TScrn;
class TTabSheetGeschichten;
class TTabSheetHefte;
class TTabSheetHelden;
class TTabSheetKuenstler;
class TTabSheetSerien;
class TTabSheetZubehoer;
class TTrayIcon;

namespace data {
class DataSet;
class DataSource;
} // namespace data

namespace ui {
class ActionList;
class DataSetAction;
class Navigator;
} // namespace ui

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
// buttons, the eyes, the toolbar, the six pages with their register buttons,
// the outlook bar of command groups, the letter bar, the status labels and
// the tray icon. The pages, the navigation and the record rules live in
// mainwin/pages and mainwin/rules.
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

    // ---- Pages and navigation (mainwin/pages)
    // Makes a page the working page: filters released, related tables in
    // step, navigator master, dataset actions, search and record count.
    void ActivatePage(Page page);
    // True when the page is current; else presses its register button and
    // tells whether the page is selected now (a failed save keeps the old one).
    bool SelectPageButton(Page page);
    // SelectPageButton, then ActivatePage when it succeeded.
    bool GotoPage(Page page);
    Page currentPage() const { return m_page; }
    TPageSheet *pageSheet(Page page) const;
    void SetDataSetActionsSource(data::DataSource *source);
    // The upper-cased table name of the navigator's master dataset.
    QString GetMasterTableName() const;
    // The total alone (position -1), or the filtered count, "/" and the total.
    void ShowRecordCount(int count, int position);
    void RefreshRecordDisplays();
    void UpdateLetterButton();
    void UpdateOwnerLabel();
    void UpdatePriceHints();
    void RefreshDateColors();
    void RepaintPage(Page page);
    void PrintPageList(Page page);
    // The units that add finding records and the editing aids to the pages.
    void setPageFinding(PageFinding *finding);
    void setPageAids(PageAids *aids);
    PageFinding &pageFinding() const { return *m_finding; }
    PageAids &pageAids() const { return *m_aids; }
    // Set by the group jump of the issues page; the navigator's own group moves wait meanwhile.
    bool groupJumpFound() const { return m_groupJumpFound; }
    void setGroupJumpFound(bool found) { m_groupJumpFound = found; }

    // ---- handlers of the pages
    // A register button is about to be selected: false keeps the current page.
    bool fcButtonGroupRegisterChanging();
    void fcButtonGroupRegisterChange(int index);
    void DBExtenderDataSetScrolled();
    void DBExtenderBeforeHandleNBBtn(ui::NavFunction function, bool &abandon);
    void DBExtenderAfterHandleNBBtn(ui::NavFunction function);
    void DataSetPrior1Update();
    void DataSetNext1Update();
    void DataSetCancel1Execute();
    void DataSetGroupExecute(ui::NavFunction function);
    void TimerLabelDBStatusTimer();
    // The state label after the page's data source changed its state.
    void UpdateStateLabel();

    // ---- record rules (mainwin/rules)
    void DBExtenderEditingChanged(data::DataSource *source);
    void DataSetInsert1Execute();
    void DataSetDelete1Execute();
    void fcImageBtnRecCopyClick();
    // The record copy as the navigator's duplicate function runs it.
    void RecordCopy();

    // ---- components
    TfcImageForm *fcImageFormMain;
    TEyes *FunEyes;
    TfcImageBtn *fcImageBtnMinimize;
    TfcImageBtn *fcImageBtnClose;
    // The toolbar: the search place, then the dataset and filter buttons.
    QWidget *ToolBar;
    // Where finding records puts its search edits and switches.
    QWidget *SearchPlace;
    TfcImageBtn *fcImageBtnFilterEdit;
    TfcImageBtn *fcImageBtnFilterOnOff;
    TfcImageBtn *fcImageBtnPriorGroup;
    TfcImageBtn *fcImageBtn4;
    TfcImageBtn *fcImageBtn5;
    TfcImageBtn *fcImageBtnNextGroup;
    TfcImageBtn *fcImageBtn7;
    TfcImageBtn *fcImageBtn8;
    TfcImageBtn *fcImageBtn9;
    TfcImageBtn *fcImageBtn10;
    TfcImageBtn *fcImageBtn11;
    TfcImageBtn *fcImageBtnStatistik;
    TfcImageBtn *fcImageBtnRecCopy;
    // The register buttons; button i selects page i.
    QWidget *fcButtonGroupRegister;
    QButtonGroup *registerGroup;
    QList<TfcImageBtn *> registerButtons;
    // The six pages of the data tables.
    TPageControl *PageControlMain;
    TTabSheetSerien *TabSheetSerien;
    TTabSheetHefte *TabSheetHefte;
    TTabSheetGeschichten *TabSheetGeschichten;
    TTabSheetKuenstler *TabSheetKuenstler;
    TTabSheetZubehoer *TabSheetZubehoer;
    TTabSheetHelden *TabSheetHelden;
    ui::Navigator *DBExtender;
    ui::ActionList *ActionListSkarbMain;
    ui::DataSetAction *DataSetCancel1;
    ui::DataSetAction *DataSetDelete1;
    ui::DataSetAction *DataSetEdit1;
    ui::DataSetAction *DataSetFirst1;
    ui::DataSetAction *DataSetInsert1;
    ui::DataSetAction *DataSetLast1;
    ui::DataSetAction *DataSetNext1;
    ui::DataSetAction *DataSetPost1;
    ui::DataSetAction *DataSetPrior1;
    ui::DataSetAction *DataSetRefresh1;
    QAction *DataSetNextGroup;
    QAction *DataSetPriorGroup;
    QTimer *TimerLabelDBStatus;
    TfcOutlookBar *fcOutlookBarMenu;
    TfcImageBtn *fcOutlookBarfcImageBtnDruckListen;
    TfcImageBtn *fcOutlookBarMenufcImageBtnDruckDetail;
    TfcImageBtn *fcOutlookBarMenufcImageBtnTransfer;
    TfcImageBtn *fcOutlookBarMenufcImageBtnAnsicht;
    TfcImageBtn *fcOutlookBarMenufcImageBtnExtras;
    TfcImageBtn *fcOutlookBarMenufcImageBtnHilfe;
    QWidget *fcBtnGroupAlpha;
    QList<TfcImageBtn *> alphaButtons;
    // The letter buttons as one group, at most one down.
    QButtonGroup *alphaGroup;
    TfcImageBtn *fcBtnWWW;
    QWidget *fcButtonGroupLeftfiller;
    QWidget *fcButtonGroupRightFiller;
    QWidget *fcButtonGroupBottomFiller;
    QLabel *LabelOwner;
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
    void createPages();
    void createToolBar();
    void createRegisterButtons();
    void createActions();
    void createNavigator();
    void applyPictureSettings();
    // Whether a command of the pages may run now (no long job is under way).
    bool commandsAllowed() const;
    void updateCommandStates();
    void minimizeApplication();
    void restoreApplication();

    DisplaySettings m_settings;
    Page m_page = Page::Serien;
    PageFinding *m_finding;
    PageAids *m_aids;
    bool m_groupJumpFound = false;
    // The delete command runs; the data module's save of the next issue is no edit of the user's.
    bool m_deleting = false;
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
