// The pages of the main window and everything that follows the working
// page: the toolbar with its dataset actions, the register buttons, page
// activation, the navigator with its events, the status line and the letter
// button of the current record.

#include "mainwin/SkarbMain.h"

#include "mainwin/MainSkin.h"
#include "mainwin/pages/PageArt.h"
#include "mainwin/pages/PageControl.h"
#include "mainwin/pages/TabSheets.h"

#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/JobState.h"
#include "core/util/DataSetEdit.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/navigator/ActionList.h"
#include "platform/widgets/navigator/DataSetAction.h"
#include "platform/widgets/navigator/Navigator.h"
#include "views/picture/DBMImage.h"
#include "views/report/PreviewDataSet.h"
#include "views/report/PrintOptions.h"

#include <QButtonGroup>
#include <QLabel>
#include <QTimer>

using ui::NavFunction;

namespace {

const QString kTitleSearchHint = QStringLiteral("ES-Erweiterte Suche: \r\nWenn gesetzt wird im Titel und im Untertitel gesucht.");
const QColor kStatusRed(255, 48, 48);

// Until the units that add to the pages install their parts.
PageFinding s_noFinding;
PageAids s_noAids;

// The navigator's German texts, as the data module keeps them for the whole program.
ui::NavigatorTexts navigatorTexts(const TwwIntl &intl)
{
    using B = TwwIntl::NavigatorButton;
    const auto &n = intl.Navigator;
    ui::NavigatorTexts texts;
    const std::pair<NavFunction, B> hints[] = {
        {NavFunction::First, B::First},
        {NavFunction::PriorGroup, B::PriorSet},
        {NavFunction::Prior, B::Prior},
        {NavFunction::Next, B::Next},
        {NavFunction::NextGroup, B::NextSet},
        {NavFunction::Last, B::Last},
        {NavFunction::Insert, B::Insert},
        {NavFunction::Delete, B::Delete},
        {NavFunction::Edit, B::Edit},
        {NavFunction::Post, B::Post},
        {NavFunction::Cancel, B::Cancel},
        {NavFunction::Refresh, B::Refresh},
        {NavFunction::SetBookmark, B::SaveBookmark},
        {NavFunction::GotoBookmark, B::RestoreBookmark},
        {NavFunction::RecordView, B::RecordView},
        {NavFunction::Search, B::Locate},
        {NavFunction::IncrementalSearch, B::Search},
        {NavFunction::TableFilter, B::Filter},
    };
    for (const auto &[function, button] : hints)
        texts.hints[function] = n.hint(button);
    texts.deleteConfirmation = n.DeleteConfirmation;
    texts.locateNoMatches = intl.UserMessages.LocateNoMatches;
    texts.locateNoMoreMatches = intl.UserMessages.LocateNoMoreMatches;
    texts.recordViewExitWarning = intl.UserMessages.RecordViewExitWarning;
    texts.filterNoCriteria = intl.UserMessages.FilterDlgNoCriteria;
    return texts;
}

// A toolbar button that runs its action and is enabled with it.
void bindToAction(TfcImageBtn *button, QAction *action)
{
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
}

TfcImageBtn *toolButton(QWidget *parent, const char *name, pageart::ToolGlyph glyph, const QString &hint = {})
{
    auto *button = new TfcImageBtn(pageart::toolGlyph(glyph), hint, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void setFontColour(QLabel *label, const QColor &colour)
{
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// ---------------------------------------------------------------- creation

void TFrmMain::createPages()
{
    m_finding = &s_noFinding;
    m_aids = &s_noAids;
    createToolBar();
    createRegisterButtons();
    PageControlMain = new TPageControl(this);
    PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
    PageControlMain->setGeometry(skin::PageArea.x(), skin::PageArea.bottom() + 1 - TPageSheet::Size.height(),
                                 TPageSheet::Size.width(), TPageSheet::Size.height());
    TabSheetSerien = nullptr;
    TabSheetHefte = nullptr;
    TabSheetGeschichten = nullptr;
    TabSheetKuenstler = nullptr;
    TabSheetZubehoer = nullptr;
    TabSheetHelden = nullptr;
    if (DMSkarb) {
        TDMSkarb &dm = *DMSkarb;
        TabSheetSerien = new TTabSheetSerien(dm, PageControlMain);
        TabSheetHefte = new TTabSheetHefte(dm, PageControlMain);
        TabSheetGeschichten = new TTabSheetGeschichten(dm, PageControlMain);
        TabSheetKuenstler = new TTabSheetKuenstler(dm, PageControlMain);
        TabSheetZubehoer = new TTabSheetZubehoer(dm, PageControlMain);
        TabSheetHelden = new TTabSheetHelden(dm, PageControlMain);
        for (Page page : AllPages)
            PageControlMain->addPage(pageSheet(page));
    }
    createActions();
    createNavigator();
    TimerLabelDBStatus = new QTimer(this);
    TimerLabelDBStatus->setObjectName(QStringLiteral("TimerLabelDBStatus"));
    TimerLabelDBStatus->setInterval(1000);
    connect(TimerLabelDBStatus, &QTimer::timeout, this, &TFrmMain::TimerLabelDBStatusTimer);
    connect(&JobState::instance(), &JobState::busyChanged, this, &TFrmMain::updateCommandStates);
    updateCommandStates();
}

void TFrmMain::createToolBar()
{
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setGeometry(skin::PageArea.x(), skin::PageArea.y(), skin::PageArea.width(), pageart::ToolSize.height() + 2);
    using G = pageart::ToolGlyph;
    fcImageBtnFilterEdit = toolButton(ToolBar, "fcImageBtnFilterEdit", G::FilterEdit, QStringLiteral("Filter bearbeiten"));
    fcImageBtnFilterOnOff = toolButton(ToolBar, "fcImageBtnFilterOnOff", G::FilterOnOff, QStringLiteral("Filter an/aus"));
    fcImageBtnFilterOnOff->setCheckable(true);
    fcImageBtnPriorGroup = toolButton(ToolBar, "fcImageBtnPriorGroup", G::PriorGroup);
    fcImageBtn4 = toolButton(ToolBar, "fcImageBtn4", G::Prior);
    fcImageBtn5 = toolButton(ToolBar, "fcImageBtn5", G::Next);
    fcImageBtnNextGroup = toolButton(ToolBar, "fcImageBtnNextGroup", G::NextGroup);
    fcImageBtn7 = toolButton(ToolBar, "fcImageBtn7", G::Insert);
    fcImageBtn8 = toolButton(ToolBar, "fcImageBtn8", G::Delete);
    fcImageBtn9 = toolButton(ToolBar, "fcImageBtn9", G::Edit);
    fcImageBtn10 = toolButton(ToolBar, "fcImageBtn10", G::Post);
    fcImageBtn11 = toolButton(ToolBar, "fcImageBtn11", G::Cancel);
    fcImageBtnStatistik = toolButton(ToolBar, "fcImageBtnStatistik", G::Statistik, QStringLiteral("Statistik"));
    fcImageBtnRecCopy = toolButton(ToolBar, "fcImageBtnRecCopy", G::RecCopy, QStringLiteral("Datensatz kopieren"));
    const QList<TfcImageBtn *> buttons = {fcImageBtnFilterEdit, fcImageBtnFilterOnOff, fcImageBtnPriorGroup, fcImageBtn4,
                                          fcImageBtn5, fcImageBtnNextGroup, fcImageBtn7, fcImageBtn8, fcImageBtn9,
                                          fcImageBtn10, fcImageBtn11, fcImageBtnStatistik, fcImageBtnRecCopy};
    // The buttons from the right edge; the search edits take the room to their left.
    const int step = pageart::ToolSize.width() + 2;
    int x = ToolBar->width() - int(buttons.size()) * step;
    for (TfcImageBtn *button : buttons) {
        button->move(x, 1);
        x += step;
    }
    SearchPlace = new QWidget(ToolBar);
    SearchPlace->setObjectName(QStringLiteral("SearchPlace"));
    SearchPlace->setGeometry(0, 0, ToolBar->width() - int(buttons.size()) * step - 6, ToolBar->height());
    connect(fcImageBtnRecCopy, &QAbstractButton::clicked, this, &TFrmMain::fcImageBtnRecCopyClick);
}

void TFrmMain::createRegisterButtons()
{
    fcButtonGroupRegister = new QWidget(this);
    fcButtonGroupRegister->setObjectName(QStringLiteral("fcButtonGroupRegister"));
    const int top = ToolBar->geometry().bottom() + 3;
    fcButtonGroupRegister->setGeometry(skin::PageArea.x(), top, skin::PageArea.width(), pageart::RegisterSize.height());
    registerGroup = new QButtonGroup(this);
    registerGroup->setExclusive(true);
    const int gap = (skin::PageArea.width() - PageCount * pageart::RegisterSize.width()) / (PageCount - 1);
    for (Page page : AllPages) {
        const PageInfo &info = pageInfo(page);
        const QString caption = QString::fromUtf8(info.caption);
        auto *button = new TfcImageBtn(pageart::registerButton(pageIndex(page), caption), caption, fcButtonGroupRegister);
        button->setObjectName(QString::fromLatin1(info.registerButton));
        button->setCheckable(true);
        button->move(pageIndex(page) * (pageart::RegisterSize.width() + gap), 0);
        registerGroup->addButton(button, pageIndex(page));
        registerButtons.append(button);
    }
    registerButtons.first()->setChecked(true);
    connect(registerGroup, &QButtonGroup::idClicked, this, [this](int index) {
        if (index == pageIndex(m_page))
            return;
        bool allowed = false;
        try {
            allowed = fcButtonGroupRegisterChanging();
        } catch (...) {
            ui::reportException();
        }
        if (!allowed) {
            // The button that was down stays down.
            registerButtons[pageIndex(m_page)]->setChecked(true);
            return;
        }
        try {
            fcButtonGroupRegisterChange(index);
        } catch (...) {
            ui::reportException();
        }
    });
}

void TFrmMain::createActions()
{
    using K = ui::DataSetAction::Kind;
    ActionListSkarbMain = new ui::ActionList(this);
    ActionListSkarbMain->setObjectName(QStringLiteral("ActionListSkarbMain"));
    ui::ActionList &list = *ActionListSkarbMain;
    DataSetCancel1 = list.addDataSetAction(QStringLiteral("DataSetCancel1"), K::Cancel);
    DataSetDelete1 = list.addDataSetAction(QStringLiteral("DataSetDelete1"), K::Delete);
    DataSetEdit1 = list.addDataSetAction(QStringLiteral("DataSetEdit1"), K::Edit);
    DataSetFirst1 = list.addDataSetAction(QStringLiteral("DataSetFirst1"), K::First);
    DataSetInsert1 = list.addDataSetAction(QStringLiteral("DataSetInsert1"), K::Insert);
    DataSetLast1 = list.addDataSetAction(QStringLiteral("DataSetLast1"), K::Last);
    DataSetNext1 = list.addDataSetAction(QStringLiteral("DataSetNext1"), K::Next, QKeySequence(Qt::Key_F7));
    DataSetPost1 = list.addDataSetAction(QStringLiteral("DataSetPost1"), K::Post);
    DataSetPrior1 = list.addDataSetAction(QStringLiteral("DataSetPrior1"), K::Prior, QKeySequence(Qt::Key_F6));
    DataSetRefresh1 = list.addDataSetAction(QStringLiteral("DataSetRefresh1"), K::Refresh);
    auto groupAction = [&](const char *name, const char *hint, Qt::Key key, NavFunction function) {
        auto *action = new QAction(QString::fromUtf8(hint), this);
        action->setToolTip(QString::fromUtf8(hint));
        list.add(QString::fromLatin1(name), action, QKeySequence(key));
        connect(action, &QAction::triggered, this, [this, function] {
            try {
                DataSetGroupExecute(function);
            } catch (...) {
                ui::reportException();
            }
        });
        return action;
    };
    DataSetNextGroup = groupAction("DataSetNextGroup", "Nächste Datensatzgruppe", Qt::Key_F8, NavFunction::NextGroup);
    DataSetPriorGroup = groupAction("DataSetPriorGroup", "Vorherige Datensatzgruppe", Qt::Key_F5, NavFunction::PriorGroup);

    DataSetCancel1->onExecute = [this](ui::DataSetAction &) { DataSetCancel1Execute(); };
    DataSetDelete1->onExecute = [this](ui::DataSetAction &) { DataSetDelete1Execute(); };
    DataSetInsert1->onExecute = [this](ui::DataSetAction &) { DataSetInsert1Execute(); };
    // Every dataset action waits while a long job runs.
    for (ui::DataSetAction *action : list.dataSetActions())
        action->onUpdate = [this](ui::DataSetAction &a) {
            a.setEnabled(commandsAllowed() && ui::DataSetAction::standardEnabled(a.kind(), a.dataSet()));
        };
    DataSetPrior1->onUpdate = [this](ui::DataSetAction &) { DataSetPrior1Update(); };
    DataSetNext1->onUpdate = [this](ui::DataSetAction &) { DataSetNext1Update(); };
    list.attachTo(this);

    bindToAction(fcImageBtnPriorGroup, DataSetPriorGroup);
    bindToAction(fcImageBtn4, DataSetPrior1);
    bindToAction(fcImageBtn5, DataSetNext1);
    bindToAction(fcImageBtnNextGroup, DataSetNextGroup);
    bindToAction(fcImageBtn7, DataSetInsert1);
    bindToAction(fcImageBtn8, DataSetDelete1);
    bindToAction(fcImageBtn9, DataSetEdit1);
    bindToAction(fcImageBtn10, DataSetPost1);
    bindToAction(fcImageBtn11, DataSetCancel1);
}

void TFrmMain::createNavigator()
{
    DBExtender = new ui::Navigator(this);
    DBExtender->setObjectName(QStringLiteral("DBExtender"));
    if (DMSkarb) {
        DBExtender->setTexts(navigatorTexts(DMSkarb->wwIntl1));
        DBExtender->setMasterSource(DMSkarb->DSSerien);
    }
    DBExtender->setKeyWindow(this);
    DBExtender->beforeHandle = [this](NavFunction function, bool &abandon) { DBExtenderBeforeHandleNBBtn(function, abandon); };
    // The navigator's own keys run the window's commands with their warnings and rules.
    DBExtender->insertHook = [this](ui::Navigator &) { DataSetInsert1Execute(); };
    DBExtender->deleteHook = [this](ui::Navigator &) { DataSetDelete1Execute(); };
    DBExtender->duplicateRecordHook = [this](ui::Navigator &) { RecordCopy(); };
    connect(DBExtender, &ui::Navigator::afterHandle, this, &TFrmMain::DBExtenderAfterHandleNBBtn);
    connect(DBExtender, &ui::Navigator::dataSetScrolled, this, &TFrmMain::DBExtenderDataSetScrolled);
    connect(DBExtender, &ui::Navigator::editingChanged, this, &TFrmMain::DBExtenderEditingChanged);
    connect(DBExtender, &ui::Navigator::filterChanged, this, &TFrmMain::updateCommandStates);
    // The print options switch and edit the filter of the page they print.
    connect(&PrintOptionsEvents::instance(), &PrintOptionsEvents::filterToggled, this, &TFrmMain::updateCommandStates);
    connect(&PrintOptionsEvents::instance(), &PrintOptionsEvents::filterEditRequested, this, [this](data::DataSet *dataSet) {
        if (dataSet && dataSet == DBExtender->dataSet())
            DBExtender->editFilter();
    });
}

void TFrmMain::applyPictureSettings()
{
    if (!TabSheetSerien)
        return;
    const std::pair<TDBMImage *, bool> pictures[] = {
        {TabSheetSerien->DBMImageSerien, m_settings.serienImage},
        {TabSheetHefte->DBMImageHefte, m_settings.hefteImage},
        {TabSheetKuenstler->DBMImageKuenstler, m_settings.kuenstlerImage},
        {TabSheetHelden->DBMImageHelden, m_settings.heldenImage},
        {TabSheetZubehoer->DBMImageZubehoer, m_settings.zubehoerImage},
    };
    for (const auto &[picture, stretch] : pictures) {
        picture->setStretch(stretch);
        picture->setSlideShowIntervall(m_settings.slideShowIntervall);
    }
}

TPageSheet *TFrmMain::pageSheet(Page page) const
{
    switch (page) {
    case Page::Serien: return TabSheetSerien;
    case Page::Hefte: return TabSheetHefte;
    case Page::Geschichten: return TabSheetGeschichten;
    case Page::Kuenstler: return TabSheetKuenstler;
    case Page::Zubehoer: return TabSheetZubehoer;
    case Page::Helden: return TabSheetHelden;
    }
    return nullptr;
}

void TFrmMain::setPageFinding(PageFinding *finding)
{
    m_finding = finding ? finding : &s_noFinding;
}

void TFrmMain::setPageAids(PageAids *aids)
{
    m_aids = aids ? aids : &s_noAids;
}

bool TFrmMain::commandsAllowed() const
{
    return !JobState::instance().isBusy();
}

void TFrmMain::updateCommandStates()
{
    ActionListSkarbMain->updateAll();
    for (QAction *action : {DataSetNextGroup, DataSetPriorGroup})
        if (!commandsAllowed())
            action->setEnabled(false);
}

// ---------------------------------------------------------------- pages

void TFrmMain::ActivatePage(Page page)
{
    if (!DMSkarb)
        return;
    TDMSkarb &dm = *DMSkarb;
    m_finding->SetIssueNumberSearch(false);
    m_finding->SetExtendedSearchHint(kTitleSearchHint);
    const QString previous = GetMasterTableName();
    // The page that is the working page already stays where it is: its own
    // table is the one the user moves, the others follow it when it is left.
    const bool entering = previous != pageTable(dm, page)->tableName().toUpper();
    const QString fromStories = QStringLiteral("GESCHICHTEN");
    QString hint;
    switch (page) {
    case Page::Serien:
        if (!entering)
            break;
        if (previous != fromStories) {
            DBExtender->releaseFilter(dm.TblSerien, dm.TblHefte);
            dm.SyncSerien(false);
        } else {
            DBExtender->releaseFilter(dm.TblSerien, dm.TblGeschichten);
            dm.SyncHefte(true);
            dm.SyncSerien(true);
        }
        break;
    case Page::Hefte:
        if (entering) {
            if (previous != fromStories) {
                DBExtender->releaseFilter(dm.TblHefte, dm.TblSerien);
                dm.SyncHefte(false);
            } else {
                DBExtender->releaseFilter(dm.TblHefte, dm.TblGeschichten);
                dm.SyncHefte(true);
            }
        }
        m_finding->SetIssueNumberSearch(true);
        break;
    case Page::Geschichten:
        if (!entering)
            break;
        if (previous != QLatin1String("SERIEN")) {
            DBExtender->releaseFilter(dm.TblGeschichten, dm.TblHefte);
            dm.SyncGeschichten(false);
        } else {
            DBExtender->releaseFilter(dm.TblGeschichten, dm.TblSerien);
            dm.SyncGeschichten(true);
        }
        break;
    case Page::Kuenstler:
        hint = QStringLiteral("ES-Erweiterte Suche: \r\nWenn gesetzt wird im Namen und im Künstlernamen gesucht.");
        break;
    case Page::Helden:
        hint = QStringLiteral("ES-Erweiterte Suche: \r\nWenn gesetzt wird im Namen gesucht.");
        break;
    case Page::Zubehoer:
        hint = QStringLiteral("ES-Erweiterte Suche: \r\nWenn gesetzt wird in der Bezeichnung gesucht.");
        break;
    }
    data::DataSource *source = pageSource(dm, page);
    DBExtender->setMasterSource(source);
    m_page = page;
    const PageInfo &info = pageInfo(page);
    m_finding->SetupIncrementalSearch(pageTable(dm, page)->tableName().toUpper(), QString::fromLatin1(info.searchField),
                                      QString::fromUtf8(info.searchHint));
    if (!hint.isEmpty())
        m_finding->SetExtendedSearchHint(hint);
    SetDataSetActionsSource(source);
    ShowRecordCount(dm.GetTableRecordCount(GetMasterTableName(), false), -1);
    UpdateStateLabel();
}

bool TFrmMain::SelectPageButton(Page page)
{
    if (page == m_page && registerGroup->checkedId() == pageIndex(page))
        return true;
    registerButtons[pageIndex(page)]->click();
    return registerGroup->checkedId() == pageIndex(page);
}

bool TFrmMain::GotoPage(Page page)
{
    if (!SelectPageButton(page))
        return false;
    ActivatePage(page);
    return true;
}

bool TFrmMain::fcButtonGroupRegisterChanging()
{
    m_aids->SetArtistRoleFilter(-1);
    data::DataSet *master = DBExtender->dataSet();
    if (!master)
        return true;
    // What the user typed into a control that still has the focus counts as a change.
    if (master->isEditing()) {
        try {
            master->updateRecord();
        } catch (...) {
            ui::reportException();
            return false;
        }
    }
    return PostIfModified(*master);
}

void TFrmMain::fcButtonGroupRegisterChange(int index)
{
    const Page page = pageAt(index);
    ActivatePage(page);
    if (TPageSheet *sheet = pageSheet(page))
        PageControlMain->setCurrentWidget(sheet);
    UpdateLetterButton();
    UpdatePriceHints();
    RepaintPage(page);
    ui::Application::processMessages();
}

void TFrmMain::SetDataSetActionsSource(data::DataSource *source)
{
    ActionListSkarbMain->setDataSource(source);
    updateCommandStates();
}

QString TFrmMain::GetMasterTableName() const
{
    const auto *table = dynamic_cast<const data::Table *>(DBExtender->dataSet());
    return table ? table->tableName().toUpper() : QString();
}

void TFrmMain::ShowRecordCount(int count, int position)
{
    LabelAnzRecs->setText(ui::Navigator::recordCountText(count, position));
}

void TFrmMain::RefreshRecordDisplays()
{
    UpdateLetterButton();
    UpdateOwnerLabel();
    UpdatePriceHints();
    RefreshDateColors();
    ui::Application::processMessages();
}

void TFrmMain::UpdateLetterButton()
{
    RefreshDateColors();
    data::DataSet *master = DBExtender->dataSet();
    if (!master || !master->isActive())
        return;
    const data::Field *field = master->findField(QString::fromLatin1(pageInfo(m_page).letterField));
    const QString text = field ? field->asString().trimmed() : QString();
    if (text.isEmpty())
        return;
    const QChar letter = text.front().toUpper();
    if (letter < u'A' || letter > u'Z')
        return;
    TfcImageBtn *button = alphaButtons.value(letter.unicode() - u'A');
    if (button && !button->isChecked())
        button->click();
}

void TFrmMain::UpdateOwnerLabel()
{
    if (!DMSkarb)
        return;
    const QString owner = DMSkarb->GetDataSourceOwner(DBExtender->masterSource());
    if (LabelOwner->text() != owner)
        LabelOwner->setText(owner);
}

void TFrmMain::UpdatePriceHints()
{
    m_aids->UpdatePriceHints();
}

void TFrmMain::RefreshDateColors()
{
    m_aids->RefreshDateColors();
}

void TFrmMain::RepaintPage(Page page)
{
    try {
        // The page with every control on it, painted with what is pending
        // anyway (a page just shown).
        if (TPageSheet *sheet = pageSheet(page))
            sheet->update();
    } catch (...) {
        // A page that cannot be repainted is shown at the next paint.
    }
    ui::Application::processMessages();
}

void TFrmMain::PrintPageList(Page page)
{
    try {
        if (!GotoPage(page))
            return;
        data::DataSet *master = DBExtender->dataSet();
        if (!ShowPrintOptions(master, QString()))
            return;
        PreviewDataSet(this, master, 10, GetMasterTableName(), true);
    } catch (...) {
        ui::reportException();
    }
    RepaintChildControls();
}

// ---------------------------------------------------------------- navigator

void TFrmMain::DBExtenderDataSetScrolled()
{
    RefreshRecordDisplays();
}

void TFrmMain::DBExtenderBeforeHandleNBBtn(NavFunction function, bool &abandon)
{
    // Nothing starts inside a long job.
    if (!commandsAllowed()) {
        abandon = true;
        return;
    }
    if (m_page == Page::Hefte && (function == NavFunction::PriorGroup || function == NavFunction::NextGroup)
        && m_groupJumpFound)
        abandon = true;
}

void TFrmMain::DBExtenderAfterHandleNBBtn(NavFunction function)
{
    if (!DMSkarb)
        return;
    const int count = DMSkarb->GetTableRecordCount(GetMasterTableName(), false);
    int position = -1;
    if (function == NavFunction::TableFilter || function == NavFunction::ActiveFilter) {
        position = DBExtender->filteredRecordCount();
    } else if (function == NavFunction::DuplicateRecord && !m_settings.copyImage) {
        if (data::DataSet *master = DBExtender->dataSet())
            DMSkarb->ClearBlobFields(*master);
    }
    DMSkarb->ClearLookupFilter(*DMSkarb->TblLookup);
    ShowRecordCount(count, position);
}

void TFrmMain::DataSetPrior1Update()
{
    const bool allowed = commandsAllowed();
    const bool priorGroup = allowed && DBExtender->isEnabled(NavFunction::PriorGroup);
    DataSetPrior1->setEnabled(priorGroup);
    DataSetPriorGroup->setEnabled(priorGroup);
    fcImageBtnFilterOnOff->setEnabled(allowed && DBExtender->isEnabled(NavFunction::ActiveFilter));
    fcImageBtnFilterOnOff->setChecked(DBExtender->filterState() == ui::Navigator::FilterState::On);
    fcImageBtnRecCopy->setEnabled(allowed && DBExtender->isEnabled(NavFunction::DuplicateRecord));
}

void TFrmMain::DataSetNext1Update()
{
    const bool nextGroup = commandsAllowed() && DBExtender->isEnabled(NavFunction::NextGroup);
    DataSetNext1->setEnabled(nextGroup);
    DataSetNextGroup->setEnabled(nextGroup);
}

void TFrmMain::DataSetCancel1Execute()
{
    if (data::DataSet *dataSet = DataSetCancel1->dataSet())
        dataSet->cancel();
    RefreshRecordDisplays();
}

void TFrmMain::DataSetGroupExecute(NavFunction function)
{
    if (!commandsAllowed())
        return;
    if (m_page == Page::Hefte
        && m_finding->JumpHefteGroup(function, DBExtender->filterState() == ui::Navigator::FilterState::On))
        return;
    DBExtender->execute(function);
}

// ---------------------------------------------------------------- status line

void TFrmMain::UpdateStateLabel()
{
    if (!DMSkarb)
        return;
    data::DataSource *source = DBExtender->masterSource();
    const bool browsing = source && source->state() == data::DataSetState::Browse;
    if (browsing) {
        if (TimerLabelDBStatus->isActive()) {
            TimerLabelDBStatus->stop();
        }
        setFontColour(LabelDBStatus, pageart::Gold);
    } else if (!TimerLabelDBStatus->isActive()) {
        TimerLabelDBStatus->start();
    }
    LabelDBStatus->setText(DMSkarb->GetDataSetStateName(source));
    UpdatePriceHints();
}

void TFrmMain::TimerLabelDBStatusTimer()
{
    const bool red = LabelDBStatus->palette().color(QPalette::WindowText) == kStatusRed;
    setFontColour(LabelDBStatus, red ? pageart::Gold : kStatusRed);
}
