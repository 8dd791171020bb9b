#include "mainwin/SkarbMain.h"

#include "mainwin/DialogLibrary.h"
#include "mainwin/MainSkin.h"
#include "mainwin/Sbground.h"
#include "mainwin/SkarbSplash.h"
#include "mainwin/commands/MainCommands.h"
#include "mainwin/find/MainFinding.h"
#include "mainwin/pages/PageControl.h"
#include "mainwin/pages/PageSheet.h"
#include "mainwin/aids/MainPageAids.h"
#include "mainwin/transfer/MainTransferHost.h"

#include "core/datamodule/DMSkarb.h"
#include "core/errorlog/AppExceptionDBX.h"
#include "core/exchange/DBXExportDialog.h"
#include "core/settings/ProgIni.h"
#include "core/util/DataFiles.h"
#include "core/util/SystemInfo.h"
#include "core/util/UiHelpers.h"
#include "platform/sound/Musik.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/TrayIcon.h"
#include "platform/widgets/dbcontrols/DBRichEdit.h"
#include "platform/widgets/navigator/Navigator.h"
#include "views/picture/DBMImage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

QString LastConvertCharSet = QString::fromLatin1(ini::DefaultLastConvertCharSet);

namespace {

QPointer<TFrmMain> s_frmMain;

const QString kSupportMail = QStringLiteral("mailto:support@heftarchiv.example?subject=Heftarchiv");

bool terminating()
{
    ui::ApplicationObject *app = ui::ApplicationObject::current();
    return app && app->isTerminating();
}

TfcImageBtn *imageButton(QWidget *parent, const QString &name, const QPixmap &picture, const QString &hint)
{
    auto *button = new TfcImageBtn(picture, hint, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TFrmMain *FrmMain()
{
    return s_frmMain.data();
}

TFrmMain::TFrmMain()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Heftarchiv"));
    setFixedSize(skin::Width, skin::Height);
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    setFont(font);
    createComponents();
    CenterForm(this);
    s_frmMain = this;
}

TFrmMain::~TFrmMain()
{
    FormDestroy();
}

void TFrmMain::createComponents()
{
    fcImageFormMain = new TfcImageForm(this);
    fcImageFormMain->setObjectName(QStringLiteral("fcImageFormMain"));
    fcImageFormMain->setGeometry(rect());
    fcImageFormMain->setPicture(skin::mainSkin());
    fcImageFormMain->setTransparentColor(skin::CutOut);
    fcImageFormMain->setStoredShape(skin::mainSkinShape());
    fcImageFormMain->setDragEnabled(true);
    fcImageFormMain->setDragTolerance(5);

    FunEyes = new TEyes(this);
    FunEyes->setObjectName(QStringLiteral("FunEyes"));
    FunEyes->setGeometry(796, 37, 64, 36);
    FunEyes->setToolTip(QStringLiteral("Ich sehe alles"));

    fcImageBtnMinimize = imageButton(this, QStringLiteral("fcImageBtnMinimize"),
                                     skin::glyph(skin::Glyph::Minimize), QStringLiteral("Minimieren"));
    fcImageBtnMinimize->move(878, 24);
    fcImageBtnClose = imageButton(this, QStringLiteral("fcImageBtnClose"), skin::glyph(skin::Glyph::Close),
                                  QStringLiteral("Programmende"));
    fcImageBtnClose->move(914, 24);
    connect(fcImageBtnMinimize, &QAbstractButton::clicked, this, &TFrmMain::fcImageBtnMinimizeClick);
    connect(fcImageBtnClose, &QAbstractButton::clicked, this, &TFrmMain::fcImageBtnCloseClick);

    createPages();
    createOutlookBar();
    createLetterBar();
    createFillers();
    // Finding records puts its edits into the toolbar and answers the letters and the web button.
    setPageFinding(new TMainFinding(*this));

    // Two lines in the status panel, placed like everything on the skin.
    auto *status = new QWidget(this);
    status->setObjectName(QStringLiteral("StatusPanel"));
    status->setGeometry(skin::StatusArea);
    // The owner and the record count on the first line, the state on the second.
    LabelOwner = new QLabel(status);
    LabelOwner->setObjectName(QStringLiteral("LabelOwner"));
    LabelAnzRecs = new QLabel(status);
    LabelAnzRecs->setObjectName(QStringLiteral("LabelAnzRecs"));
    LabelDBStatus = new QLabel(status);
    LabelDBStatus->setObjectName(QStringLiteral("LabelDBStatus"));
    const int line = skin::StatusArea.height() / 2 - 1;
    LabelOwner->setGeometry(6, 1, 48, line);
    LabelAnzRecs->setGeometry(56, 1, skin::StatusArea.width() - 62, line);
    LabelAnzRecs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelDBStatus->setGeometry(6, 1 + line, skin::StatusArea.width() - 12, line);
    QFont statusFont;
    statusFont.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Liberation Sans")});
    for (QLabel *label : {LabelOwner, LabelAnzRecs, LabelDBStatus}) {
        label->setFont(statusFont);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(250, 196, 48));
        label->setPalette(palette);
    }

    createMenus();
    // The editing aids fill the field menus and watch the pages' fields.
    if (DMSkarb)
        setPageAids(new TMainPageAids(*this));

    TrayIcon = new TTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setIcons(skin::trayPictures());
    TrayIcon->setAnimateInterval(500);
    TrayIcon->setHint(QStringLiteral("Heftarchiv"));
    TrayIcon->setBalloon(QStringLiteral("Heftarchiv"), QStringLiteral("Skarb wartet auf Ihre Eingaben"), 1000);
    TrayIcon->setPopupMenu(AppPopupMenu);
    connect(TrayIcon, &TTrayIcon::doubleClicked, this, &TFrmMain::TrayIconDblClick);
    connect(TrayIcon, &TTrayIcon::popupAboutToShow, this, &TFrmMain::AppPopupMenuPopup);

    AppExceptionSkarb = new TAppExceptionDBX(this);
    AppExceptionSkarb->setObjectName(QStringLiteral("AppExceptionSkarb"));
    DBXExportImportDialog = new TDBXExportDialog(this);
    DBXExportImportDialog->setObjectName(QStringLiteral("DBXExportImportDialog"));
    AddTransferCommands(*this);
    // The print, view, extras and help commands in the outlook bar and the toolbar.
    new TMainCommands(*this);
}

void TFrmMain::createOutlookBar()
{
    fcOutlookBarMenu = new TfcOutlookBar(this);
    fcOutlookBarMenu->setObjectName(QStringLiteral("fcOutlookBarMenu"));
    fcOutlookBarMenu->setGeometry(skin::OutlookArea.adjusted(6, 6, -6, -6));
    struct Group
    {
        TfcImageBtn **button;
        const char *name;
        skin::Glyph glyph;
        const char *hint;
    };
    const Group groups[] = {
        {&fcOutlookBarfcImageBtnDruckListen, "fcOutlookBarfcImageBtnDruckListen", skin::Glyph::DruckListen, "Listen drucken"},
        {&fcOutlookBarMenufcImageBtnDruckDetail, "fcOutlookBarMenufcImageBtnDruckDetail", skin::Glyph::DruckDetail, "Detaildruck"},
        {&fcOutlookBarMenufcImageBtnTransfer, "fcOutlookBarMenufcImageBtnTransfer", skin::Glyph::Transfer, "Transfer"},
        {&fcOutlookBarMenufcImageBtnAnsicht, "fcOutlookBarMenufcImageBtnAnsicht", skin::Glyph::Ansicht, "Ansicht"},
        {&fcOutlookBarMenufcImageBtnExtras, "fcOutlookBarMenufcImageBtnExtras", skin::Glyph::Extras, "Extras"},
        {&fcOutlookBarMenufcImageBtnHilfe, "fcOutlookBarMenufcImageBtnHilfe", skin::Glyph::Hilfe, "Hilfe"},
    };
    // The groups' commands are added by the units that carry them out.
    for (const Group &group : groups) {
        *group.button = imageButton(fcOutlookBarMenu, QString::fromLatin1(group.name), skin::glyph(group.glyph),
                                    QString::fromUtf8(group.hint));
        fcOutlookBarMenu->addGroup(*group.button);
    }
    fcOutlookBarMenu->setCurrentGroup(0);
    connect(fcOutlookBarMenu, &TfcOutlookBar::changed, this, &TFrmMain::fcOutlookBarMenuChange);
}

void TFrmMain::createLetterBar()
{
    fcBtnGroupAlpha = new QWidget(this);
    fcBtnGroupAlpha->setObjectName(QStringLiteral("fcBtnGroupAlpha"));
    fcBtnGroupAlpha->setGeometry(skin::LetterBar.adjusted(2, 0, -34, 0));
    auto *letters = new QHBoxLayout(fcBtnGroupAlpha);
    letters->setContentsMargins(0, 0, 0, 0);
    letters->setSpacing(1);
    // What a letter does is the finding unit's part.
    for (char c = 'A'; c <= 'Z'; ++c) {
        TfcImageBtn *button = imageButton(fcBtnGroupAlpha, QStringLiteral("fcBtnAlpha%1").arg(QChar(c)),
                                          skin::letterButton(QChar(c)), QString(QChar(c)));
        button->setCheckable(true);
        letters->addWidget(button);
        alphaButtons.append(button);
    }
    // At most one letter is down: the first letter of the current record.
    alphaGroup = new QButtonGroup(this);
    alphaGroup->setExclusive(true);
    for (int i = 0; i < alphaButtons.size(); ++i)
        alphaGroup->addButton(alphaButtons[i], i);
    fcBtnWWW = imageButton(this, QStringLiteral("fcBtnWWW"), skin::glyph(skin::Glyph::Www),
                           QStringLiteral("Suche im Internet"));
    fcBtnWWW->move(skin::LetterBar.right() - 28, skin::LetterBar.top());
}

void TFrmMain::createFillers()
{
    const QPixmap glyph = skin::glyph(skin::Glyph::Filler);
    auto filler = [this, &glyph](const QString &name, const QRect &place, Qt::Orientation orientation, int count) {
        auto *group = new QWidget(this);
        group->setObjectName(name);
        group->setGeometry(place);
        QBoxLayout *layout = orientation == Qt::Vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(group))
                                                         : static_cast<QBoxLayout *>(new QHBoxLayout(group));
        layout->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < count; ++i)
            layout->addWidget(new TfcImageBtn(glyph, QString(), group));
        return group;
    };
    fcButtonGroupLeftfiller = filler(QStringLiteral("fcButtonGroupLeftfiller"), QRect(2, 100, 16, 540), Qt::Vertical, 10);
    fcButtonGroupRightFiller = filler(QStringLiteral("fcButtonGroupRightFiller"), QRect(952, 100, 16, 540), Qt::Vertical, 10);
    fcButtonGroupBottomFiller = filler(QStringLiteral("fcButtonGroupBottomFiller"), QRect(300, 700, 370, 16), Qt::Horizontal, 12);
}

void TFrmMain::createMenus()
{
    AppPopupMenu = new QMenu(this);
    AppPopupMenu->setObjectName(QStringLiteral("AppPopupMenu"));
    ShowProgramm = AppPopupMenu->addAction(QStringLiteral("Heftarchiv"), this, &TFrmMain::ShowProgrammClick);
    ShowProgramm->setObjectName(QStringLiteral("ShowProgramm"));
    AppPopupMenu->setDefaultAction(ShowProgramm);
    InfoItem = AppPopupMenu->addAction(QStringLiteral("Info..."), this, &TFrmMain::InfoClick);
    InfoItem->setObjectName(QStringLiteral("Info"));
    MailItem = AppPopupMenu->addAction(QStringLiteral("Mail"), this, &TFrmMain::MailToSkarbClick);
    MailItem->setObjectName(QStringLiteral("MailToSkarb"));
    AppPopupMenu->addSeparator();
    ExitItem = AppPopupMenu->addAction(QStringLiteral("Exit"), this, &TFrmMain::Exit1Click);
    ExitItem->setObjectName(QStringLiteral("Exit1"));
    // The field menus of the pages are filled by the editing aids.
    auto menu = [this](const QString &name) {
        auto *m = new QMenu(this);
        m->setObjectName(name);
        return m;
    };
    PopUpMCurrency = menu(QStringLiteral("PopUpMCurrency"));
    PopUpMenuDateColor = menu(QStringLiteral("PopUpMenuDateColor"));
    PopUpJumpBeilage = menu(QStringLiteral("PopUpJumpBeilage"));
    PopUpMenuWertUeberNahme = menu(QStringLiteral("PopUpMenuWertUeberNahme"));
}

// ---------------------------------------------------------------- creation

void TFrmMain::FormCreate()
{
    if (terminating())
        return;
    m_trayExit = false;
    for (QMenu *menu : {AppPopupMenu, PopUpMCurrency, PopUpMenuDateColor, PopUpJumpBeilage, PopUpMenuWertUeberNahme})
        SetXPMenuColors(menu);
    AppExceptionSkarb->SetErrorLog(GetDataFileName(QStringLiteral(".ERR")));
    AppExceptionSkarb->SetShowExcep(true);
    AppExceptionSkarb->SetUserName(GetNetUserName());
    AppExceptionSkarb->Install();
    for (QWidget *filler : {fcButtonGroupLeftfiller, fcButtonGroupRightFiller, fcButtonGroupBottomFiller})
        filler->setEnabled(false);
    PreviewPosKey = kPreviewPosRegistryPath;
    try {
        OpenIni(IniFileName());
        ReadOwner(CurrentOwner);
        SetScrn(nullptr);
        ApplyDisplaySettings();
        StepSplash();
        PageControlMain->setCurrentWidget(pageSheet(Page::Serien));
        if (DMSkarb) {
            LabelAnzRecs->setText(QString::number(DMSkarb->GetTableRecordCount(DMSkarb->TblSerien->tableName(), false)));
            LabelDBStatus->setText(DMSkarb->GetDataSetStateName(DMSkarb->DSSerien));
        }
        // Hints stay five seconds.
        for (QWidget *child : findChildren<QWidget *>())
            child->setToolTipDuration(5000);
        m_finding->SetIssueNumberSearch(false);
        m_finding->SetupIncrementalSearch(QStringLiteral("SERIEN"), QStringLiteral("TITEL"), QStringLiteral("Suche Serientitel"));
        SetDataSetActionsSource(DBExtender->masterSource());
        DBXExportImportDialog->SetDestFileName(ExportDBName());
    } catch (...) {
        if (ui::Application *app = ui::Application::instance())
            app->setShowMainForm(false);
        ui::reportException();
        FreeSplash();
        if (ui::ApplicationObject *app = ui::ApplicationObject::current())
            app->terminate();
        return;
    }
    FreeSplash();
    try {
        TrayIcon->setAnimate(true);
        TrayIcon->setIconVisible(true);
    } catch (...) {
        ui::reportException();
        TrayIcon->setAnimate(false);
        TrayIcon->setIconVisible(false);
    }
    m_created = true;
}

void TFrmMain::ApplyDisplaySettings()
{
    m_settings.serienImage = ReadProgOptionBool(QString::fromLatin1(ini::SerienImage), false);
    m_settings.hefteImage = ReadProgOptionBool(QString::fromLatin1(ini::HefteImage), false);
    m_settings.kuenstlerImage = ReadProgOptionBool(QString::fromLatin1(ini::KuenstlerImage), false);
    m_settings.heldenImage = ReadProgOptionBool(QString::fromLatin1(ini::HeldenImage), false);
    m_settings.zubehoerImage = ReadProgOptionBool(QString::fromLatin1(ini::ZubehoerImage), false);
    SoundOn = ReadProgOptionBool(QString::fromLatin1(ini::SoundOnKey), true);
    m_settings.slideShowIntervall = ReadProgOptionInteger(QString::fromLatin1(ini::SlideShowIntervall), ini::DefaultSlideShowIntervall);
    m_settings.starField = ReadProgOptionBool(QString::fromLatin1(ini::StarField), false);
    ReadBackgroundImageFileName(m_settings.backgroundImageFileName);
    m_settings.copyImage = ReadProgOptionBool(QString::fromLatin1(ini::CopyImage), true);
    ReadLastConvertCharSet(LastConvertCharSet);
    m_settings.saveHistoryDataSet = ReadProgOptionBool(QString::fromLatin1(ini::SaveHistoryDataSet), false);
    m_settings.copyDateIntervall = ReadProgOptionBool(QString::fromLatin1(ini::CopyDateIntervall), false);
    m_settings.copyDateIntervallWeek = ReadProgOptionInteger(QString::fromLatin1(ini::CopyDateIntervallWeek), ini::DefaultCopyDateIntervallWeek);
    m_settings.searchIncDelay = ReadSearchIncDelay(ini::DefaultSearchIncDelay);
    if (auto *finding = findChild<TMainFinding *>(QString(), Qt::FindDirectChildrenOnly))
        finding->ApplySearchDelay();
    const bool keyWatch = ReadProgOptionBool(QString::fromLatin1(ini::PrimIdxLog), false);
    if (DMSkarb)
        DMSkarb->setKeyWatch(keyWatch);
    m_settings.noBackground = ReadProgOptionBool(QString::fromLatin1(ini::NoBackground), false);
    applyPictureSettings();

    if (m_settings.noBackground) {
        if (m_background) {
            m_background->ClearBackgroundImage();
            m_background->StopStarfield();
            m_background.reset();
            SetScrn(nullptr);
        }
        return;
    }
    if (!m_background) {
        m_background = std::make_unique<TScrn>();
        SetScrn(m_background.get());
        m_background->show();
        m_background->repaint();
    }
    m_background->ClearBackgroundImage();
    m_background->StopStarfield();
    // BLACKBACKGROUND is read only here, when a background is wanted.
    const bool black = ReadProgOptionBool(QString::fromLatin1(ini::BlackBackground), false);
    const BackgroundKind kind = ChooseBackground(false, black, m_settings.backgroundImageFileName, m_settings.starField);
    if (kind == BackgroundKind::Starfield) {
        m_background->StartStarfield();
        return;
    }
    m_background->LoadBackgroundImage(kind == BackgroundKind::Picture ? m_settings.backgroundImageFileName : QString());
    // The main window comes to the front once it is the program's window.
    if (m_created && isVisible()) {
        raise();
        activateWindow();
    }
}

// ---------------------------------------------------------------- showing

void TFrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmMain::FormShow()
{
    if (terminating())
        return;
    fcImageFormMain->applyShape();
    // The memos are editable from here on, with the print preview in their editor.
    for (Page page : AllPages) {
        if (!pageSheet(page))
            continue;
        for (ui::DBRichEdit *memo : pageSheet(page)->memos()) {
            memo->setReadOnly(false);
            memo->setPrintPreviewInEditor(true);
        }
    }
    if (DMSkarb) {
        if (m_settings.saveHistoryDataSet)
            DMSkarb->LoadHistoryDataSet(IniFileName(), *DMSkarb->TblSerien);
        DMSkarb->SyncHefte(false);
        if (!DMSkarb->TblHefte->eof()) {
            DMSkarb->TblHefte->next();
            DMSkarb->TblHefte->prior();
        }
        RefreshRecordDisplays();
    }
    FunEyes->setActive(true);
}

// ---------------------------------------------------------------- closing

bool TFrmMain::FormCloseQuery()
{
    bool canClose = true;
    if (!terminating() && !m_trayExit)
        canClose = CurrentDialogLibrary().ProgEndeDlg(SoundOn);
    return canClose;
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    try {
        canClose = FormCloseQuery();
    } catch (...) {
        ui::reportException();
    }
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // The main window's closing ends the program.
    if (ui::ApplicationObject *app = ui::ApplicationObject::current())
        app->terminate();
}

void TFrmMain::FormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    if (!m_created)
        return;
    try {
        if (m_settings.saveHistoryDataSet && DMSkarb)
            DMSkarb->SaveHistoryDataSet(IniFileName(), *DMSkarb->TblSerien);
    } catch (...) {
        ui::reportException();
    }
    if (m_background) {
        m_background.reset();
        SetScrn(nullptr);
    }
    TrayIcon->setAnimate(false);
    TrayIcon->setIconVisible(false);
}

void TFrmMain::fcImageBtnMinimizeClick()
{
    minimizeApplication();
}

void TFrmMain::fcImageBtnCloseClick()
{
    close();
}

void TFrmMain::fcOutlookBarMenuChange()
{
    fcOutlookBarMenu->update();
}

// ---------------------------------------------------------------- minimise, tray

void TFrmMain::minimizeApplication()
{
    if (m_minimized)
        return;
    m_minimized = true;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != this && !qobject_cast<QMenu *>(window))
            window->showMinimized();
    showMinimized();
    ApplicationEventsMinimize();
}

void TFrmMain::restoreApplication()
{
    const bool wasMinimized = m_minimized;
    m_minimized = false;
    if (wasMinimized)
        ApplicationEventsRestore();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isMinimized())
            window->showNormal();
    showNormal();
    if (TScrn *background = Scrn())
        background->lower();
    raise();
    activateWindow();
}

void TFrmMain::ApplicationEventsMinimize()
{
    if (!TrayIcon->iconVisible())
        return;
    // Out of the task bar: the program waits in the tray.
    m_hiddenWindows.clear();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !qobject_cast<QMenu *>(window)) {
            m_hiddenWindows.append(window);
            window->hide();
        }
    }
    if (IsVista())
        TrayIcon->showBalloon();
}

void TFrmMain::ApplicationEventsRestore()
{
    if (!TrayIcon->iconVisible() && m_hiddenWindows.isEmpty())
        return;
    for (const QPointer<QWidget> &window : std::as_const(m_hiddenWindows)) {
        if (!window)
            continue;
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
        if (window != this)
            window->setAttribute(Qt::WA_ShowWithoutActivating, window->inherits("TScrn"));
    }
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    m_hiddenWindows.clear();
}

void TFrmMain::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimised by the window manager rather than by the title button.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_minimized) {
        m_minimized = true;
        ApplicationEventsMinimize();
    }
}

void TFrmMain::TrayIconDblClick()
{
    restoreApplication();
}

void TFrmMain::ShowProgrammClick()
{
    restoreApplication();
}

void TFrmMain::AppPopupMenuPopup()
{
    InfoItem->setEnabled(TrayIcon->animate());
    ShowProgramm->setEnabled(TrayIcon->animate());
}

void TFrmMain::MailToSkarbClick()
{
    QDesktopServices::openUrl(QUrl(kSupportMail));
}

void TFrmMain::InfoClick()
{
    TrayIcon->showStill();
    TrayIcon->setAnimate(false);
    struct Resume
    {
        TTrayIcon *tray;
        ~Resume() { tray->setAnimate(true); }
    } resume{TrayIcon};
    CurrentDialogLibrary().ShowSkarbVersionsBox(SoundOn);
}

void TFrmMain::Exit1Click()
{
    m_trayExit = true;
    TrayIcon->setAnimate(false);
    TrayIcon->setIconVisible(false);
    if (SoundOn)
        StopMusik();
    CloseAllForms();
    ui::Application::processMessages();
    close();
    if (ui::ApplicationObject *app = ui::ApplicationObject::current())
        app->terminate();
}

// ---------------------------------------------------------------- general routines

void TFrmMain::RepaintChildControls()
{
    if (terminating())
        return;
    try {
        for (QObject *child : children())
            if (auto *control = qobject_cast<QWidget *>(child); control && control->isVisible())
                control->repaint();
    } catch (...) {
        // A failed repaint stops the round; the events still run.
    }
    ui::Application::processMessages();
}

void WaitForReportDone(const ReportState *report)
{
    try {
        if (terminating() || !report)
            return;
        while (!report->isAvailable() && !terminating())
            ui::Application::processMessages();
        if (!terminating())
            while (report->isBusy() && !terminating())
                ui::Application::processMessages();
        Delay(1000);
    } catch (...) {
        // Waiting for a report never fails the command that printed it.
    }
}

void CloseAllForms()
{
    // The windows open at the start, each asked once; one that went meanwhile is skipped.
    QList<QPointer<QWidget>> forms;
    for (QWidget *form : QApplication::topLevelWidgets())
        if (form->isVisible() && !qobject_cast<QMenu *>(form))
            forms.append(form);
    for (const QPointer<QWidget> &form : std::as_const(forms))
        if (form)
            form->close();
}
