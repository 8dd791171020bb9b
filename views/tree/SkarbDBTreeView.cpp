#include "views/tree/SkarbDBTreeView.h"

#include "core/currency/MultiCurrency.h"
#include "core/datamodule/DMSkarb.h"
#include "core/sql/DataSetHelpers.h"
#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"
#include "core/util/UiHelpers.h"
#include "platform/data/CachedDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBLabel.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "views/common/ViewArt.h"
#include "views/common/ViewFields.h"
#include "views/picture/DBMImage.h"
#include "views/tree/SkarbTreeControl.h"
#include "views/tree/SkarbTreeModel.h"
#include "views/tree/TreeNodeDelegate.h"
#include "views/tree/TreeSelects.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

using treeview::Level;

namespace {

std::function<void(const QString &)> &helpHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

// The popup menu with its vertical title "Details" on a gradient from navy to black.
class DetailsMenu : public QMenu
{
public:
    static constexpr int kBand = 26;

    explicit DetailsMenu(QWidget *parent) : QMenu(parent)
    {
        setContentsMargins(kBand, 0, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMenu::paintEvent(event);
        QPainter p(this);
        const QRect band(0, 0, kBand, height());
        QLinearGradient gradient(band.bottomLeft(), band.topLeft());
        gradient.setColorAt(0, QColor(0, 0, 128));
        gradient.setColorAt(1, Qt::black);
        p.fillRect(band, gradient);
        QFont font(QStringLiteral("Comic Sans MS"));
        font.setBold(true);
        font.setPixelSize(15);
        p.setFont(font);
        p.setPen(Qt::white);
        p.translate(band.left() + kBand / 2 + 6, band.bottom() - 6);
        p.rotate(-90);
        p.drawText(0, 0, QStringLiteral("Details"));
    }
};

QLabel *yellowLabel(QWidget *parent, const char *name, bool red = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(red ? QStringLiteral("#ff3030") : viewart::statusYellow().name()));
    return label;
}

QLabel *whiteLabel(QWidget *parent, const char *name, bool red = false)
{
    QLabel *label = yellowLabel(parent, name);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(red ? QStringLiteral("#ff3030") : QStringLiteral("white")));
    return label;
}

// The jump and the positioning go by the record's full key, exactly: a title
// that is the beginning of another, or differs only in case, does not stand in for it.
constexpr data::LocateOptions kExactly{false, false};

// Right presses on a picture make its level the active one (before its menu shows).
class RightPressFilter : public QObject
{
public:
    RightPressFilter(QObject *parent, std::function<void()> onPress) : QObject(parent), m_onPress(std::move(onPress)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            m_onPress();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onPress;
};

} // namespace

void TFrmSkarbDBTreeView::setHelpHandler(std::function<void(const QString &)> handler)
{
    helpHandler() = std::move(handler);
}

TFrmSkarbDBTreeView::TFrmSkarbDBTreeView(QWidget *owner, data::SqlConnection *connection)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog), m_connection(connection)
{
    if (!m_connection && DMSkarb)
        m_connection = DMSkarb->SkarbSQLConnection;
    buildComponents();
    buildDataSets();
    FormCreate();
}

TFrmSkarbDBTreeView::~TFrmSkarbDBTreeView()
{
    // FormDestroy: the eyes stop, the stories, issues and series close.
    FunEyes->setActive(false);
    closeDataSets();
    fcDBTreeViewSkarb->setModel(nullptr);
    delete treeModel;
}

data::SqlConnection &TFrmSkarbDBTreeView::connection() const
{
    if (!m_connection)
        throw AppError(QStringLiteral("Keine Verbindung zur Datenbank."));
    return *m_connection;
}

void TFrmSkarbDBTreeView::buildComponents()
{
    setObjectName(QStringLiteral("FrmSkarbDBTreeView"));
    setWindowTitle(QStringLiteral("Skarb-TreeView"));
    setFixedSize(viewart::kViewSize);
    fcImageForm1 = new TfcImageForm(this);
    fcImageForm1->setObjectName(QStringLiteral("fcImageForm1"));
    fcImageForm1->setTransparentColor(viewart::cutColour());
    fcImageForm1->setPicture(viewart::viewSkin(viewart::kViewSize, QStringLiteral("Skarb-TreeView")));
    fcImageForm1->setGeometry(rect());

    wwIncrementalSearchDS = new ui::IncrementalSearchEdit(fcImageForm1);
    wwIncrementalSearchDS->setObjectName(QStringLiteral("wwIncrementalSearchDS"));
    wwIncrementalSearchDS->setToolTip(QStringLiteral("Suche Serientitel"));
    wwIncrementalSearchDS->setSearchField(QStringLiteral("TITEL"));
    wwIncrementalSearchDS->setSearchDelay(300);
    wwIncrementalSearchDS->setCaseInsensitive(true);
    wwIncrementalSearchDS->setShowMatchText(false);
    wwIncrementalSearchDS->setGeometry(30, 58, 260, 26);

    RxLabelOwner = yellowLabel(fcImageForm1, "RxLabelOwner");
    RxLabelOwner->setGeometry(310, 58, 70, 26);
    RxLabelDBStatus = yellowLabel(fcImageForm1, "RxLabelDBStatus");
    RxLabelDBStatus->setGeometry(390, 58, 160, 26);
    RxLabelAnzRecs = yellowLabel(fcImageForm1, "RxLabelAnzRecs");
    RxLabelAnzRecs->setGeometry(560, 58, 90, 26);
    FunEyes = new TEyes(fcImageForm1);
    FunEyes->setObjectName(QStringLiteral("FunEyes"));
    FunEyes->setToolTip(QStringLiteral("Ich sehe alles"));
    FunEyes->setGeometry(892, 52, 50, 36);

    fcDBTreeViewSkarb = new TSkarbTreeControl(fcImageForm1);
    fcDBTreeViewSkarb->setObjectName(QStringLiteral("fcDBTreeViewSkarb"));
    fcDBTreeViewSkarb->setItemDelegate(new TreeNodeDelegate(fcDBTreeViewSkarb));
    fcDBTreeViewSkarb->setGeometry(30, 96, 650, 560);
    fcDBTreeViewSkarb->setContextMenuPolicy(Qt::CustomContextMenu);

    TVDBMImageBildSerien = new TDBMImage(fcImageForm1);
    TVDBMImageBildSerien->setObjectName(QStringLiteral("TVDBMImageBildSerien"));
    TVDBMImageBildSerien->setGeometry(692, 96, 250, 140);
    TVDBMImageBildSerien->setReadOnly(true);
    TVDBMImageBildSerien->setPopupOptions(TDBMImagePopupOptions(mipoPopupSaveToFile) | mipoPopupToPrinter
                                          | mipoPopupCopyToClipBoard | mipoRunSlideShow);
    TVDBMImageShow = new TDBMImage(fcImageForm1);
    TVDBMImageShow->setObjectName(QStringLiteral("TVDBMImageShow"));
    TVDBMImageShow->setGeometry(730, 246, 175, 262);
    TVDBMImageShow->setReadOnly(true);
    TVDBMImageShow->setStretch(true);
    TVDBMImageShow->setPopupOptions(TDBMImagePopupOptions(mipoPopupPreviewLabel) | mipoPopupSaveToFile
                                    | mipoPopupToPrinter | mipoPopupCopyToClipBoard | mipoRunSlideShow);

    auto *priceCaption = whiteLabel(fcImageForm1, "LabelCoverpreis");
    priceCaption->setText(QStringLiteral("Coverpreis"));
    priceCaption->setGeometry(692, 518, 110, 22);
    DBTextCoverpreis = new ui::DBLabel(fcImageForm1);
    DBTextCoverpreis->setObjectName(QStringLiteral("DBTextCoverpreis"));
    QFont bold = DBTextCoverpreis->font();
    bold.setBold(true);
    DBTextCoverpreis->setFont(bold);
    DBTextCoverpreis->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    DBTextCoverpreis->setGeometry(802, 518, 140, 22);
    DBTextCoverpreis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *gradesCaption = whiteLabel(fcImageForm1, "LabelKatalogwert");
    gradesCaption->setText(QStringLiteral("Katalogwert nach Zustand"));
    gradesCaption->setGeometry(692, 546, 250, 22);
    QLabel **values[] = {&LblZSTValue0, &LblZSTValue1, &LBLZSTValue2, &LBLZSTValue3};
    const char *names[] = {"LblZSTValue0", "LblZSTValue1", "LBLZSTValue2", "LBLZSTValue3"};
    for (int i = 0; i < 4; ++i) {
        const int grade = treeview::catalogueGrades()[i];
        auto *caption = whiteLabel(fcImageForm1, "LabelGrade");
        caption->setText(QStringLiteral("%1 %").arg(grade));
        caption->setGeometry(692, 572 + i * 22, 70, 22);
        *values[i] = whiteLabel(fcImageForm1, names[i], grade == 100);
        (*values[i])->setGeometry(762, 572 + i * 22, 180, 22);
        (*values[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    using viewart::Glyph;
    PrintBtn = viewart::imageButton(fcImageForm1, "PrintBtn", QStringLiteral("Drucken eines Datensatzes im aktuellen Bereich."),
                                    Glyph::Print);
    fcImageBtnMaxSearch = viewart::imageButton(fcImageForm1, "fcImageBtnMaxSearch",
                                               QStringLiteral("Springt zum gewählten Element."), Glyph::Jump);
    fcImageBtnHelp = viewart::imageButton(fcImageForm1, "fcImageBtnHelp", QStringLiteral("Was geht hier ab?"), Glyph::Help);
    fcImageBtnMinimize = viewart::imageButton(fcImageForm1, "fcImageBtnMinimize", QString(), Glyph::Minimize);
    fcImageBtnMinimize->setEnabled(false);
    fcImageBtnClose = viewart::imageButton(fcImageForm1, "fcImageBtnClose", QStringLiteral("Schließen"), Glyph::Close);
    PrintBtn->move(30, 668);
    fcImageBtnMaxSearch->move(72, 668);
    fcImageBtnHelp->move(114, 668);
    fcImageBtnMinimize->move(860, 668);
    fcImageBtnClose->move(904, 668);

    TreePopupMenu = new DetailsMenu(this);
    TreePopupMenu->setObjectName(QStringLiteral("TreePopupMenu"));
    AktiverDatensatz = TreePopupMenu->addAction(QStringLiteral("Aktiver Datensatz"), this, &TFrmSkarbDBTreeView::PrintBtnClick);
    AlleHefte = TreePopupMenu->addAction(QStringLiteral("Alle Hefte zur Serie"), this, &TFrmSkarbDBTreeView::AllHefteClick);
    AlleGeschichten = TreePopupMenu->addAction(QStringLiteral("Alle Geschichten zum Heft"), this,
                                               &TFrmSkarbDBTreeView::AllGeschichtenClick);
    Covergalerie = TreePopupMenu->addAction(QStringLiteral("Covergalerie"), this, &TFrmSkarbDBTreeView::CovergalerieClick);
    TreePopupMenu->addSeparator();
    Ansichtdrucken = TreePopupMenu->addAction(QStringLiteral("Ansicht drucken"), this,
                                              &TFrmSkarbDBTreeView::AnsichtdruckenClick);
    Schliessen = TreePopupMenu->addAction(QStringLiteral("Schließen"), this, &TFrmSkarbDBTreeView::SchliessenClick);
    connect(TreePopupMenu, &QMenu::aboutToShow, this, &TFrmSkarbDBTreeView::TreePopupMenuPopup);

    connect(PrintBtn, &TfcImageBtn::clicked, this, &TFrmSkarbDBTreeView::PrintBtnClick);
    connect(fcImageBtnMaxSearch, &TfcImageBtn::clicked, this, &TFrmSkarbDBTreeView::fcImageBtnMaxSearchClick);
    connect(fcImageBtnHelp, &TfcImageBtn::clicked, this, &TFrmSkarbDBTreeView::fcImageBtnHelpClick);
    connect(fcImageBtnClose, &TfcImageBtn::clicked, this, &TFrmSkarbDBTreeView::fcImageBtnCloseClick);
    connect(fcDBTreeViewSkarb, &QTreeView::doubleClicked, this, [this] { fcDBTreeViewSkarbDblClick(); });
    connect(fcDBTreeViewSkarb, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex node = fcDBTreeViewSkarb->indexAt(at);
        if (node.isValid())
            fcDBTreeViewSkarb->setCurrentIndex(node);
        TreePopupMenu->exec(fcDBTreeViewSkarb->viewport()->mapToGlobal(at));
    });
    TVDBMImageBildSerien->installEventFilter(new RightPressFilter(this, [this] { setActiveLevel(Level::Series); }));
    TVDBMImageShow->installEventFilter(new RightPressFilter(this, [this] { setActiveLevel(Level::Issue); }));
    wwIncrementalSearchDS->onAfterSearch = [this](ui::IncrementalSearchEdit &, bool found) {
        wwIncrementalSearchDSAfterSearch(found);
    };
}

void TFrmSkarbDBTreeView::buildDataSets()
{
    data::SqlConnection &sql = connection();
    TblSerien = new data::CachedDataSet(this);
    TblSerien->setObjectName(QStringLiteral("TblSerien"));
    TblSerien->setConnection(&sql);
    TblSerien->setReadOnly(true);
    // Every series at once: the tree and its search hold them all.
    TblSerien->setPacketRecords(0);
    TblSerien->setCommandText(ExpandSelectStar(sql, treeview::seriesSelect(), treeview::seriesExclusions()));
    DSSerien = new data::DataSource(TblSerien, this);
    DSSerien->setObjectName(QStringLiteral("DSSerien"));

    TblHefte = new data::Query(this);
    TblHefte->setObjectName(QStringLiteral("TblHefte"));
    TblHefte->setConnection(&sql);
    TblHefte->setPacketRecords(0);
    m_issuesSql = ExpandSelectStar(sql, treeview::issuesSelect(), treeview::issueExclusions());
    TblHefte->setSql(m_issuesSql);
    AddColumnFields(*TblHefte, sql, QStringLiteral("HEFTE"),
                    ColumnsWithout(sql.fieldNames(QStringLiteral("HEFTE")), treeview::issueExclusions()), false);
    TblHefte->setDataSource(DSSerien);
    DSHefte = new data::DataSource(TblHefte, this);
    DSHefte->setObjectName(QStringLiteral("DSHefte"));
    MultiCurrency = new TMultiCurrency(this);
    MultiCurrency->SetDataSet(TblHefte);
    MultiCurrency->SetShowAsMulti(true);

    TblGeschichten = new data::Query(this);
    TblGeschichten->setObjectName(QStringLiteral("TblGeschichten"));
    TblGeschichten->setConnection(&sql);
    TblGeschichten->setPacketRecords(0);
    TblGeschichten->setSql(treeview::storiesSelect());
    TblGeschichten->setDataSource(DSHefte);
    DSGeschichten = new data::DataSource(TblGeschichten, this);
    DSGeschichten->setObjectName(QStringLiteral("DSGeschichten"));

    SQLQryBildInSerien = new data::Query(this);
    SQLQryBildInSerien->setObjectName(QStringLiteral("SQLQryBildInSerien"));
    SQLQryBildInSerien->setConnection(&sql);
    SQLQryBildInSerien->setSql(treeview::seriesPictureSelect());
    SQLQryBildInSerien->setDataSource(DSSerien);
    DSBildInSerien = new data::DataSource(SQLQryBildInSerien, this);

    SQLQryBildInHefte = new data::Query(this);
    SQLQryBildInHefte->setObjectName(QStringLiteral("SQLQryBildInHefte"));
    SQLQryBildInHefte->setConnection(&sql);
    SQLQryBildInHefte->setSql(treeview::issuePictureSelect());
    SQLQryBildInHefte->setDataSource(DSHefte);
    DSBildInHefte = new data::DataSource(SQLQryBildInHefte, this);

    TVDBMImageBildSerien->setDataSource(DSBildInSerien);
    TVDBMImageBildSerien->setDataField(QStringLiteral("BILD"));
    TVDBMImageBildSerien->setDataScrollSource(DSSerien);
    TVDBMImageShow->setDataSource(DSBildInHefte);
    TVDBMImageShow->setDataField(QStringLiteral("BILD"));
    TVDBMImageShow->setDataScrollSource(DSHefte);
    DBTextCoverpreis->setDataSource(DSHefte);
    DBTextCoverpreis->setDataField(QStringLiteral("COVERPREIS"));

    connect(DSSerien, &data::DataSource::scrolled, this, &TFrmSkarbDBTreeView::TblSerienAfterScroll);
    connect(DSSerien, &data::DataSource::dataChanged, this, &TFrmSkarbDBTreeView::TblSerienAfterScroll);
    connect(DSSerien, &data::DataSource::stateChanged, this, &TFrmSkarbDBTreeView::TblSerienAfterScroll);
    connect(DSHefte, &data::DataSource::scrolled, this, &TFrmSkarbDBTreeView::updateCatalogueValues);
    connect(DSHefte, &data::DataSource::dataChanged, this, &TFrmSkarbDBTreeView::updateCatalogueValues);
    connect(DSHefte, &data::DataSource::stateChanged, this, &TFrmSkarbDBTreeView::updateCatalogueValues);
}

void TFrmSkarbDBTreeView::FormCreate()
{
    m_jumpLevel = -1;
    SetXPMenuColors(TreePopupMenu);
    TblSerien->open();
    while (TblSerien->canFetchMore())
        TblSerien->fetchMore(100000);
    SQLQryBildInSerien->open();
    TblHefte->open();
    SQLQryBildInHefte->open();
    TblGeschichten->open();
    m_seriesCount = TblSerien->fetchedRecordCount();
    RxLabelAnzRecs->setText(QString::number(m_seriesCount));

    treeModel = new SkarbTreeModel(*TblSerien, connection(), m_issuesSql, treeview::storiesSelect(), this);
    fcDBTreeViewSkarb->setModel(treeModel);
    connect(fcDBTreeViewSkarb->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { fcDBTreeViewSkarbChange(current); });
    wwIncrementalSearchDS->setDataSource(DSSerien);
    if (!TblSerien->isEmpty())
        selectNode(treeModel->seriesIndex(TblSerien->recNo() - 1));
    TblSerienAfterScroll();
    updateCatalogueValues();
    FunEyes->setActive(true);
}

void TFrmSkarbDBTreeView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        fcImageBtnCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmSkarbDBTreeView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmSkarbDBTreeView::FormShow()
{
    fcImageForm1->applyShape();
}

void TFrmSkarbDBTreeView::closeDataSets()
{
    for (data::DataSet *dataSet : {static_cast<data::DataSet *>(TblGeschichten), static_cast<data::DataSet *>(SQLQryBildInHefte),
                                   static_cast<data::DataSet *>(TblHefte), static_cast<data::DataSet *>(SQLQryBildInSerien),
                                   static_cast<data::DataSet *>(TblSerien)}) {
        try {
            if (dataSet)
                dataSet->close();
        } catch (...) {
        }
    }
}

void TFrmSkarbDBTreeView::TblSerienAfterScroll()
{
    const ui::ApplicationObject *application = ui::ApplicationObject::current();
    if (application && application->isTerminating())
        return;
    const bool open = TblSerien->isActive() && !TblSerien->isEmpty();
    RxLabelOwner->setText(open ? TblSerien->fieldByName(QStringLiteral("OWNER")).asString() : QString());
    RxLabelDBStatus->setText(GetDataSourceStateText(DSSerien));
}

void TFrmSkarbDBTreeView::updateCatalogueValues()
{
    QLabel *labels[] = {LblZSTValue0, LblZSTValue1, LBLZSTValue2, LBLZSTValue3};
    const bool open = TblHefte->isActive();
    const QVariant value = open && !TblHefte->isEmpty() ? TblHefte->fieldByName(QStringLiteral("KATALOGWERT")).value()
                                                        : QVariant();
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(open ? treeview::catalogueValueText(value, treeview::catalogueGrades()[i]) : QString());
}

Level TFrmSkarbDBTreeView::activeLevel() const
{
    const QModelIndex current = fcDBTreeViewSkarb->currentIndex();
    return current.isValid() ? SkarbTreeModel::levelOf(current) : Level::Series;
}

QModelIndex TFrmSkarbDBTreeView::nodeOfCurrent(Level level)
{
    if (TblSerien->isEmpty())
        return {};
    const QModelIndex series = treeModel->seriesIndex(TblSerien->recNo() - 1);
    if (level == Level::Series || TblHefte->isEmpty())
        return series;
    const QModelIndex issue = treeModel->findChild(series, TblHefte->fieldValues(treeview::issueKeyFields()));
    if (level == Level::Issue || !issue.isValid() || TblGeschichten->isEmpty())
        return issue.isValid() ? issue : series;
    const QModelIndex story = treeModel->findChild(issue, TblGeschichten->fieldValues(treeview::storyKeyFields()));
    return story.isValid() ? story : issue;
}

void TFrmSkarbDBTreeView::setActiveLevel(Level level)
{
    try {
        const QModelIndex node = nodeOfCurrent(level);
        if (node.isValid())
            selectNode(node);
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbDBTreeView::selectNode(const QModelIndex &node)
{
    const bool following = m_following;
    m_following = true;
    for (QModelIndex above = node.parent(); above.isValid(); above = above.parent())
        fcDBTreeViewSkarb->expand(above);
    if (fcDBTreeViewSkarb->currentIndex() == node)
        fcDBTreeViewSkarbChange(node);
    else
        fcDBTreeViewSkarb->setCurrentIndex(node);
    fcDBTreeViewSkarb->scrollTo(node);
    m_following = following;
}

void TFrmSkarbDBTreeView::followNode(const QModelIndex &node)
{
    const bool following = m_following;
    m_following = true;
    struct Restore {
        bool &flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{m_following, following};
    QList<QModelIndex> chain;
    for (QModelIndex i = node; i.isValid(); i = i.parent())
        chain.prepend(i);
    if (chain.isEmpty())
        return;
    const int seriesRow = chain.front().row();
    if (TblSerien->recNo() != seriesRow + 1)
        TblSerien->setRecNo(seriesRow + 1);
    if (chain.size() > 1) {
        const QVariantList key = treeModel->keyValues(chain[1]);
        if (TblHefte->fieldValues(treeview::issueKeyFields()) != key)
            TblHefte->locate(treeview::issueKeyFields(), key);
    }
    if (chain.size() > 2)
        TblGeschichten->locate(treeview::storyKeyFields(), treeModel->keyValues(chain[2]));
}

void TFrmSkarbDBTreeView::fcDBTreeViewSkarbChange(const QModelIndex &node)
{
    const ui::ApplicationObject *application = ui::ApplicationObject::current();
    if ((application && application->isTerminating()) || !node.isValid())
        return;
    try {
        if (!m_following)
            followNode(node);
        int count = 0;
        switch (SkarbTreeModel::levelOf(node)) {
        case Level::Series:
            if (wwIncrementalSearchDS->dataSource() != DSSerien) {
                wwIncrementalSearchDS->setDataSource(DSSerien);
                wwIncrementalSearchDS->setSearchField(QStringLiteral("TITEL"));
                wwIncrementalSearchDS->setToolTip(QStringLiteral("Suche Serientitel"));
            }
            count = m_seriesCount;
            break;
        case Level::Issue:
            if (wwIncrementalSearchDS->dataSource() != DSHefte) {
                wwIncrementalSearchDS->setDataSource(DSHefte);
                wwIncrementalSearchDS->setSearchField(QStringLiteral("Hefttitel"));
                wwIncrementalSearchDS->setToolTip(QStringLiteral("Suche Hefttitel"));
                wwIncrementalSearchDS->clear();
            }
            count = TblHefte->recordCount();
            break;
        case Level::Story:
            count = TblGeschichten->recordCount();
            break;
        }
        RxLabelAnzRecs->setText(QString::number(count));
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbDBTreeView::wwIncrementalSearchDSAfterSearch(bool found)
{
    if (found)
        setActiveLevel(wwIncrementalSearchDS->dataSource() == DSHefte ? Level::Issue : Level::Series);
    wwIncrementalSearchDS->setFocus();
}

void TFrmSkarbDBTreeView::fcDBTreeViewSkarbDblClick()
{
    fcImageBtnMaxSearchClick();
}

void TFrmSkarbDBTreeView::fcImageBtnMaxSearchClick()
{
    m_jumpLevel = -1;
    int level = -1;
    if (DMSkarb) {
        switch (activeLevel()) {
        case Level::Series:
            if (LocateSameRecord(TblSerien, DMSkarb->TblSerien, kExactly))
                level = 0;
            break;
        case Level::Issue:
            if (LocateSameRecord(TblHefte, DMSkarb->TblHefte, kExactly))
                level = 1;
            break;
        case Level::Story:
            if (LocateSameRecord(TblGeschichten, DMSkarb->TblGeschichten, kExactly))
                level = 2;
            break;
        }
    }
    if (level < 0) {
        ui::MessageService::information(treeview::notFoundText());
        return;
    }
    closeDataSets();
    m_jumpLevel = level;
    done(QDialog::Rejected);
}

std::unique_ptr<data::Query> TFrmSkarbDBTreeView::printQuery(const QString &sql) const
{
    auto query = std::make_unique<data::Query>();
    query->setConnection(&connection());
    query->setPacketRecords(0);
    query->setSql(sql);
    return query;
}

void TFrmSkarbDBTreeView::previewReport(TreeReports::Kind kind, data::DataSet &rows)
{
    CurrentTreeReports().preview(kind, this, rows);
}

void TFrmSkarbDBTreeView::printLevel(Level level, bool all)
{
    try {
        data::DataSet *chosen = level == Level::Series ? static_cast<data::DataSet *>(TblSerien)
            : level == Level::Issue                    ? static_cast<data::DataSet *>(TblHefte)
                                                       : static_cast<data::DataSet *>(TblGeschichten);
        if (IsDataSetEmpty(chosen)) {
            ui::MessageService::information(treeview::noDataText());
            return;
        }
        auto seriesValue = [this](const char *field) { return TblSerien->fieldByName(QLatin1String(field)).value(); };
        auto issueValue = [this](const char *field) { return TblHefte->fieldByName(QLatin1String(field)).value(); };
        switch (level) {
        case Level::Series: {
            std::unique_ptr<data::Query> rows = printQuery(all ? treeview::printAllSeriesSelect()
                                                               : treeview::printOneSeriesSelect());
            for (const char *field : {"OWNER", "TITEL", "VON", "VERLAG", "SERIENUNTERTITEL"})
                rows->setParam(QLatin1String(field), seriesValue(field));
            rows->open();
            previewReport(TreeReports::Kind::Series, *rows);
            rows->close();
            break;
        }
        case Level::Issue: {
            std::unique_ptr<data::Query> rows = printQuery(all ? treeview::printAllIssuesSelect()
                                                               : treeview::printOneIssueSelect());
            AddColumnFields(*rows, connection(), QStringLiteral("HEFTE"), connection().fieldNames(QStringLiteral("HEFTE")),
                            true);
            TMultiCurrency currency;
            currency.SetDataSet(rows.get());
            currency.SetShowAsMulti(true);
            if (all) {
                for (const char *field : {"OWNER", "TITEL", "VON", "VERLAG", "SERIENUNTERTITEL"})
                    rows->setParam(QLatin1String(field), seriesValue(field));
            } else {
                for (const char *field : {"OWNER", "SERIENTITEL", "SERIENERSCHDATUM", "VERLAG", "SERIENUNTERTITEL", "AUSGABE"})
                    rows->setParam(QLatin1String(field), issueValue(field));
                rows->setParam(QStringLiteral("HEFTNUMMER"), issueValue("HEFTNR"));
            }
            rows->open();
            previewReport(TreeReports::Kind::Issues, *rows);
            rows->close();
            break;
        }
        case Level::Story:
            // The story report lists every story of the current issue.
            previewReport(TreeReports::Kind::Stories, *TblGeschichten);
            break;
        }
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbDBTreeView::PrintBtnClick()
{
    printLevel(activeLevel(), false);
}

void TFrmSkarbDBTreeView::AllHefteClick()
{
    printLevel(Level::Issue, true);
}

void TFrmSkarbDBTreeView::AllGeschichtenClick()
{
    printLevel(Level::Story, true);
}

void TFrmSkarbDBTreeView::CovergalerieClick()
{
    try {
        if (IsDataSetEmpty(TblSerien))
            return;
        std::unique_ptr<data::Query> covers = printQuery(treeview::gallerySelect());
        for (const char *field : {"OWNER", "TITEL", "VON", "VERLAG", "SERIENUNTERTITEL"})
            covers->setParam(QLatin1String(field), TblSerien->fieldByName(QLatin1String(field)).value());
        covers->open();
        previewReport(TreeReports::Kind::Gallery, *covers);
        Delay(500);
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbDBTreeView::AnsichtdruckenClick()
{
    try {
        CurrentTreeReports().printWindow(this);
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbDBTreeView::SchliessenClick()
{
    fcImageBtnCloseClick();
}

void TFrmSkarbDBTreeView::TreePopupMenuPopup()
{
    AlleGeschichten->setEnabled(activeLevel() == Level::Issue && !IsDataSetEmpty(TblGeschichten));
    AlleHefte->setEnabled(!IsDataSetEmpty(TblHefte));
}

void TFrmSkarbDBTreeView::fcImageBtnHelpClick()
{
    try {
        if (helpHandler())
            helpHandler()(treeview::helpText());
        else
            ui::MessageService::information(treeview::helpText());
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbDBTreeView::fcImageBtnCloseClick()
{
    QCoreApplication::processEvents();
    m_jumpLevel = -1;
    done(QDialog::Rejected);
}

void ShowSkarbDBTreeView(QWidget *owner, int &level)
{
    const int wanted = level;
    std::unique_ptr<TFrmSkarbDBTreeView> form;
    try {
        form = std::make_unique<TFrmSkarbDBTreeView>(owner);
        form->TVDBMImageBildSerien->onProgress = nullptr;
        form->TVDBMImageShow->onProgress = nullptr;
        if (DMSkarb && wanted >= 0 && wanted <= 2) {
            LocateSameRecord(DMSkarb->TblSerien, form->TblSerien, kExactly);
            if (wanted >= 1)
                LocateSameRecord(DMSkarb->TblHefte, form->TblHefte, kExactly);
            if (wanted == 2)
                LocateSameRecord(DMSkarb->TblGeschichten, form->TblGeschichten, kExactly);
            form->setActiveLevel(Level(wanted));
        }
        level = -1;
        form->exec();
        level = form->jumpLevel();
    } catch (...) {
        level = -1;
        ui::reportException();
    }
    QCoreApplication::processEvents();
    QThread::msleep(100);
    QCoreApplication::processEvents();
    form.reset();
    QCoreApplication::processEvents();
}
