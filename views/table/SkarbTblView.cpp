#include "views/table/SkarbTblView.h"

#include "core/connection/ConnectionFactory.h"
#include "core/currency/MultiCurrency.h"
#include "core/datamodule/DMSkarb.h"
#include "core/datamodule/WaitEnd.h"
#include "core/sql/DataSetHelpers.h"
#include "core/sql/SqlMetadata.h"
#include "core/util/AppError.h"
#include "platform/data/CachedDataSet.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/data/DataSource.h"
#include "platform/system/RegistryStore.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "platform/widgets/navigator/ActionList.h"
#include "views/common/ControlsDisabled.h"
#include "views/common/ViewArt.h"
#include "views/common/ViewFields.h"
#include "views/report/PreviewDataSet.h"
#include "views/table/DataSetExport.h"
#include "views/table/FilterDialog.h"
#include "views/table/RowCount.h"
#include "views/table/TableSources.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <cmath>

using namespace tableview;

namespace {

const QString kWaitText = QStringLiteral("Daten werden ermittelt. Bitte warten...");

// The wait window while a large result is sorted, refreshed or searched.
class LargeResultWait
{
public:
    explicit LargeResultWait(bool large)
    {
        if (large)
            m_shown = ShowWaitEnd(false, kWaitText, true);
    }
    ~LargeResultWait()
    {
        if (m_shown)
            HideWaitEnd();
    }
    LargeResultWait(const LargeResultWait &) = delete;
    LargeResultWait &operator=(const LargeResultWait &) = delete;

private:
    bool m_shown = false;
};

// The grid's titles with the sort arrow of the column the rows are ordered by.
class SortArrowHeader : public QHeaderView
{
public:
    using ImageOf = std::function<int(int logical)>;

    SortArrowHeader(ImageOf imageOf, QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent), m_imageOf(std::move(imageOf))
    {
        setSectionsClickable(true);
        setSectionsMovable(true);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logical) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, logical);
        painter->restore();
        const int image = m_imageOf ? m_imageOf(logical) : -1;
        if (image < 0)
            return;
        const QPixmap arrow = viewart::sortArrow(image);
        const int x = rect.right() - arrow.width() - 4;
        painter->drawPixmap(x, rect.center().y() - arrow.height() / 2, arrow);
    }

private:
    ImageOf m_imageOf;
};

QLabel *statusLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(viewart::statusYellow().name()));
    return label;
}

} // namespace

TFrmSkarbTblView::TFrmSkarbTblView(QWidget *parent, data::SqlConnection *connection)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), m_connection(connection)
{
    if (!m_connection && DMSkarb)
        m_connection = DMSkarb->SkarbSQLConnection;
    buildComponents();
    FormCreate();
}

TFrmSkarbTblView::~TFrmSkarbTblView()
{
    // FormDestroy: the dataset closes and the filter dialog goes.
    try {
        if (QRY_Allgemein)
            QRY_Allgemein->close();
    } catch (...) {
    }
    delete m_filterDialog;
}

void TFrmSkarbTblView::buildComponents()
{
    setObjectName(QStringLiteral("FrmSkarbTblView"));
    setWindowTitle(QStringLiteral("Tabellenansicht"));
    setFixedSize(viewart::kViewSize);
    fcImageForm1 = new TfcImageForm(this);
    fcImageForm1->setObjectName(QStringLiteral("fcImageForm1"));
    fcImageForm1->setTransparentColor(viewart::cutColour());
    fcImageForm1->setPicture(viewart::viewSkin(viewart::kViewSize, QStringLiteral("Tabellenansicht")));
    fcImageForm1->setGeometry(rect());

    DSQRY_Allgemein = new data::DataSource(this);
    DSQRY_Allgemein->setObjectName(QStringLiteral("DSQRY_Allgemein"));
    MultiCurrency1 = new TMultiCurrency(this);
    MultiCurrency1->setObjectName(QStringLiteral("MultiCurrency1"));
    MultiCurrency1->SetEuroSign(QStringLiteral("€"));

    ComboBoxTblChoice = new QComboBox(fcImageForm1);
    ComboBoxTblChoice->setObjectName(QStringLiteral("ComboBoxTblChoice"));
    ComboBoxTblChoice->setToolTip(QStringLiteral("Wählen Sie die Datenquelle"));
    ComboBoxTblChoice->setMaxVisibleItems(13);
    for (const TableSource &source : tableSources())
        ComboBoxTblChoice->addItem(source.itemText);
    ComboBoxTblChoice->setGeometry(30, 58, 230, 26);

    wwIncrementalSearch = new ui::IncrementalSearchEdit(fcImageForm1);
    wwIncrementalSearch->setObjectName(QStringLiteral("wwIncrementalSearch"));
    wwIncrementalSearch->setToolTip(QStringLiteral("Suche SerienTitel"));
    wwIncrementalSearch->setSearchDelay(500);
    wwIncrementalSearch->setShowMatchText(true);
    wwIncrementalSearch->setCaseInsensitive(true);
    wwIncrementalSearch->setGeometry(275, 58, 220, 26);

    RxLabelOwner = statusLabel(fcImageForm1, "RxLabelOwner");
    RxLabelOwner->setGeometry(515, 58, 70, 26);
    RxLabelDBStatus = statusLabel(fcImageForm1, "RxLabelDBStatus");
    RxLabelDBStatus->setGeometry(590, 58, 170, 26);
    RxLabelAnzRecs = statusLabel(fcImageForm1, "RxLabelAnzRecs");
    RxLabelAnzRecs->setGeometry(765, 58, 120, 26);
    FunEyes = new TEyes(fcImageForm1);
    FunEyes->setObjectName(QStringLiteral("FunEyes"));
    FunEyes->setToolTip(QStringLiteral("Ich sehe alles"));
    FunEyes->setGeometry(892, 52, 50, 36);

    DBGridSkarbTblView = new ui::DBGrid(fcImageForm1);
    DBGridSkarbTblView->setObjectName(QStringLiteral("DBGridSkarbTblView"));
    DBGridSkarbTblView->setHorizontalHeader(new SortArrowHeader(
        [this](int logical) {
            const data::Field *field = DBGridSkarbTblView->gridModel()->fieldAt(logical);
            return field ? DBGridSkarbTblViewCalcTitleImage(field->fieldName()) : -1;
        },
        DBGridSkarbTblView));
    DBGridSkarbTblView->horizontalHeader()->setMinimumHeight(fontMetrics().height() + 8);
    DBGridSkarbTblView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridSkarbTblView->setGeometry(30, 96, 910, 536);
    DBGridSkarbTblView->setStyleSheet(QStringLiteral("QToolTip { background: #c0c0c0; }"));
    DBGridSkarbTblView->setDataSource(DSQRY_Allgemein);

    using viewart::Glyph;
    fcImageBtnFirst = viewart::imageButton(fcImageForm1, "fcImageBtnFirst", QStringLiteral("Erster"), Glyph::First);
    fcImageBtnPriorGroup = viewart::imageButton(fcImageForm1, "fcImageBtnPriorGroup", QStringLiteral("Vorherige Gruppe"),
                                                Glyph::PriorGroup);
    fcImageBtnPrior = viewart::imageButton(fcImageForm1, "fcImageBtnPrior", QStringLiteral("Vorheriger"), Glyph::Prior);
    fcImageBtnNext = viewart::imageButton(fcImageForm1, "fcImageBtnNext", QStringLiteral("Nächster"), Glyph::Next);
    fcImageBtnNextGroup = viewart::imageButton(fcImageForm1, "fcImageBtnNextGroup", QStringLiteral("Nächste Gruppe"),
                                               Glyph::NextGroup);
    fcImageBtnLast = viewart::imageButton(fcImageForm1, "fcImageBtnLast", QStringLiteral("Letzter"), Glyph::Last);
    fcImageBtnDelete = viewart::imageButton(fcImageForm1, "fcImageBtnDelete", QStringLiteral("Löschen"), Glyph::Delete);
    fcImageBtnSave = viewart::imageButton(fcImageForm1, "fcImageBtnSave", QStringLiteral("Übernehmen"), Glyph::Save);
    fcImageBtnCancel = viewart::imageButton(fcImageForm1, "fcImageBtnCancel", QStringLiteral("Abbrechen"), Glyph::Cancel);
    fcImageBtnRefresh = viewart::imageButton(fcImageForm1, "fcImageBtnRefresh", QStringLiteral("Aktualisieren"),
                                             Glyph::Refresh);
    fcImageBtnFilterEdit = viewart::imageButton(fcImageForm1, "fcImageBtnFilterEdit", QStringLiteral("Filter bearbeiten"),
                                                Glyph::Filter);
    PrintBtn = viewart::imageButton(fcImageForm1, "PrintBtn", QStringLiteral("Drucken"), Glyph::Print);
    fcImageBtnMaxSearch = viewart::imageButton(fcImageForm1, "fcImageBtnMaxSearch", QStringLiteral("Export"), Glyph::Export);
    ImgBtnJump = viewart::imageButton(fcImageForm1, "ImgBtnJump", QStringLiteral("springt zum aktuellen Datensatz"),
                                      Glyph::Jump);
    fcImageBtnMinimize = viewart::imageButton(fcImageForm1, "fcImageBtnMinimize", QString(), Glyph::Minimize);
    fcImageBtnMinimize->setEnabled(false);
    fcImageBtnClose = viewart::imageButton(fcImageForm1, "fcImageBtnClose", QStringLiteral("Tabellenansicht beenden"),
                                           Glyph::Close);
    int x = 30;
    for (TfcImageBtn *button : {fcImageBtnFirst, fcImageBtnPriorGroup, fcImageBtnPrior, fcImageBtnNext,
                                fcImageBtnNextGroup, fcImageBtnLast, fcImageBtnDelete, fcImageBtnSave, fcImageBtnCancel,
                                fcImageBtnRefresh}) {
        button->move(x, 652);
        x += 42;
    }
    x += 30;
    for (TfcImageBtn *button : {fcImageBtnFilterEdit, PrintBtn, fcImageBtnMaxSearch, ImgBtnJump}) {
        button->move(x, 652);
        x += 42;
    }
    fcImageBtnMinimize->move(860, 652);
    fcImageBtnClose->move(904, 652);

    ActionList1 = new ui::ActionList(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    using Kind = ui::DataSetAction::Kind;
    DataSetCancel1 = ActionList1->addDataSetAction(QStringLiteral("DataSetCancel1"), Kind::Cancel);
    DataSetDelete1 = ActionList1->addDataSetAction(QStringLiteral("DataSetDelete1"), Kind::Delete);
    DataSetEdit1 = ActionList1->addDataSetAction(QStringLiteral("DataSetEdit1"), Kind::Edit);
    DataSetFirst1 = ActionList1->addDataSetAction(QStringLiteral("DataSetFirst1"), Kind::First);
    DataSetInsert1 = ActionList1->addDataSetAction(QStringLiteral("DataSetInsert1"), Kind::Insert);
    DataSetLast1 = ActionList1->addDataSetAction(QStringLiteral("DataSetLast1"), Kind::Last);
    DataSetNext1 = ActionList1->addDataSetAction(QStringLiteral("DataSetNext1"), Kind::Next);
    DataSetNext1->setText(QStringLiteral("&Nächster"));
    DataSetPost1 = ActionList1->addDataSetAction(QStringLiteral("DataSetPost1"), Kind::Post);
    DataSetPrior1 = ActionList1->addDataSetAction(QStringLiteral("DataSetPrior1"), Kind::Prior);
    DataSetRefresh1 = ActionList1->addDataSetAction(QStringLiteral("DataSetRefresh1"), Kind::Refresh);
    DataSetPriorGroup = ActionList1->add(QStringLiteral("DataSetPriorGroup"), new QAction(QStringLiteral("Vorherige Gruppe")));
    DataSetNextGroup = ActionList1->add(QStringLiteral("DataSetNextGroup"), new QAction(QStringLiteral("Nächste Gruppe")));
    // The grid is read-only and the view offers no editing: post and cancel stay off.
    DataSetPost1->onUpdate = [](ui::DataSetAction &action) { action.setEnabled(false); };
    DataSetCancel1->onUpdate = [](ui::DataSetAction &action) { action.setEnabled(false); };
    DataSetDelete1->onExecute = [this](ui::DataSetAction &) { DataSetDelete1Execute(); };
    DataSetRefresh1->onExecute = [this](ui::DataSetAction &) { DataSetRefresh1Execute(); };
    // The last row of a large result is reached by reading every row before it.
    DataSetLast1->onExecute = [this](ui::DataSetAction &action) {
        LargeResultWait wait(isLargeResult());
        action.executeStandard();
    };

    bindActionButton(fcImageBtnFirst, DataSetFirst1);
    bindActionButton(fcImageBtnPriorGroup, DataSetPriorGroup);
    bindActionButton(fcImageBtnPrior, DataSetPrior1);
    bindActionButton(fcImageBtnNext, DataSetNext1);
    bindActionButton(fcImageBtnNextGroup, DataSetNextGroup);
    bindActionButton(fcImageBtnLast, DataSetLast1);
    bindActionButton(fcImageBtnDelete, DataSetDelete1);
    bindActionButton(fcImageBtnSave, DataSetPost1);
    bindActionButton(fcImageBtnCancel, DataSetCancel1);
    bindActionButton(fcImageBtnRefresh, DataSetRefresh1);

    auto guarded = [](auto work) {
        return [work] {
            try {
                work();
            } catch (...) {
                ui::reportException();
            }
        };
    };
    connect(DataSetPriorGroup, &QAction::triggered, this, guarded([this] { DataSetPriorGroupExecute(); }));
    connect(DataSetNextGroup, &QAction::triggered, this, guarded([this] { DataSetNextGroupExecute(); }));
    // The group moves follow the first and last buttons.
    connect(DataSetFirst1, &QAction::changed, this, &TFrmSkarbTblView::updateGroupActions);
    connect(DataSetLast1, &QAction::changed, this, &TFrmSkarbTblView::updateGroupActions);

    connect(ComboBoxTblChoice, &QComboBox::activated, this, &TFrmSkarbTblView::ComboBoxTblChoiceChange);
    connect(DBGridSkarbTblView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        const data::Field *field = DBGridSkarbTblView->gridModel()->fieldAt(logical);
        if (field)
            DBGridSkarbTblViewTitleButtonClick(field->fieldName());
    });
    // The layout follows what the user does to the columns. When the model
    // changes, the grid lays its columns out as the fields say and the stored
    // layout is applied over that; the moves the grid makes meanwhile are not the user's.
    connect(DBGridSkarbTblView->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) {
        if (!m_relayout)
            m_layout = gridColumns();
    });
    connect(DBGridSkarbTblView->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int, int) {
        if (!m_relayout)
            m_layout = gridColumns();
    });
    data::DataSetTableModel *model = DBGridSkarbTblView->gridModel();
    auto relayout = [this] {
        m_relayout = true;
        DBGridSkarbTblView->applyLayout();
        applyStoredLayout();
        m_relayout = false;
    };
    disconnect(model, &QAbstractItemModel::modelReset, DBGridSkarbTblView, &ui::DBGrid::applyLayout);
    disconnect(model, &QAbstractItemModel::headerDataChanged, DBGridSkarbTblView, &ui::DBGrid::applyLayout);
    disconnect(model, &QAbstractItemModel::columnsInserted, DBGridSkarbTblView, &ui::DBGrid::applyLayout);
    disconnect(model, &QAbstractItemModel::columnsRemoved, DBGridSkarbTblView, &ui::DBGrid::applyLayout);
    connect(model, &QAbstractItemModel::modelReset, this, relayout);
    connect(model, &QAbstractItemModel::headerDataChanged, this, relayout);
    connect(model, &QAbstractItemModel::columnsInserted, this, relayout);
    connect(model, &QAbstractItemModel::columnsRemoved, this, relayout);
    connect(DSQRY_Allgemein, &data::DataSource::scrolled, this, &TFrmSkarbTblView::DBGridSkarbTblViewRowChanged);
    connect(DSQRY_Allgemein, &data::DataSource::dataChanged, this, &TFrmSkarbTblView::DBGridSkarbTblViewRowChanged);
    connect(DSQRY_Allgemein, &data::DataSource::stateChanged, this, &TFrmSkarbTblView::DBGridSkarbTblViewRowChanged);

    wwIncrementalSearch->onCustomSearch = [this](ui::IncrementalSearchEdit &, data::DataSet &, const QString &field,
                                                 const QString &value, bool &performLookup) {
        performLookup = false;
        return wwIncrementalSearchPerformCustomSearch(field, value);
    };
    wwIncrementalSearch->onAfterSearch = [this](ui::IncrementalSearchEdit &edit, bool) { edit.setFocus(); };

    connect(fcImageBtnFilterEdit, &TfcImageBtn::clicked, this, &TFrmSkarbTblView::fcImageBtnFilterEditClick);
    connect(PrintBtn, &TfcImageBtn::clicked, this, &TFrmSkarbTblView::PrintBtnClick);
    connect(fcImageBtnMaxSearch, &TfcImageBtn::clicked, this, &TFrmSkarbTblView::fcImageBtnMaxSearchClick);
    connect(ImgBtnJump, &TfcImageBtn::clicked, this, &TFrmSkarbTblView::ImgBtnJumpClick);
    connect(fcImageBtnClose, &TfcImageBtn::clicked, this, &TFrmSkarbTblView::fcImageBtnCloseClick);
}

void TFrmSkarbTblView::bindActionButton(TfcImageBtn *button, QAction *action)
{
    button->setToolTip(action->text().remove(u'&'));
    button->setEnabled(action->isEnabled());
    connect(button, &TfcImageBtn::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
}

void TFrmSkarbTblView::FormCreate()
{
    ActionList1->setDataSource(DSQRY_Allgemein);
    wwIncrementalSearch->setDataSource(DSQRY_Allgemein);
    ComboBoxTblChoice->setCurrentIndex(0);
    sizeComboDropDown();
    updateGroupActions();
}

void TFrmSkarbTblView::sizeComboDropDown()
{
    const QFontMetrics metrics(ComboBoxTblChoice->font());
    int widest = 0;
    for (int i = 0; i < ComboBoxTblChoice->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(ComboBoxTblChoice->itemText(i)));
    int width = widest + 8;
    if (ComboBoxTblChoice->count() > ComboBoxTblChoice->maxVisibleItems())
        width += ComboBoxTblChoice->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ComboBoxTblChoice->view()->setMinimumWidth(std::max(width, ComboBoxTblChoice->width()));
}

void TFrmSkarbTblView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        fcImageBtnCloseClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmSkarbTblView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmSkarbTblView::FormShow()
{
    fcImageForm1->applyShape();
    RxLabelDBStatus->setText(GetDataSourceStateText(DSQRY_Allgemein));
    wwIncrementalSearch->setDataSource(DSQRY_Allgemein);
    FunEyes->setActive(true);
}

void TFrmSkarbTblView::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TFrmSkarbTblView::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TFrmSkarbTblView::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    FunEyes->setActive(false);
    try {
        if (!m_layoutSection.isEmpty())
            SaveGridLayout();
    } catch (...) {
        ui::reportException();
    }
}

data::SqlConnection &TFrmSkarbTblView::connection() const
{
    if (!m_connection)
        throw AppError(QStringLiteral("Keine Verbindung zur Datenbank."));
    return *m_connection;
}

void TFrmSkarbTblView::setRegistryStore(sys::RegistryStore *store)
{
    m_registry = store;
}

sys::RegistryStore &TFrmSkarbTblView::registry()
{
    if (m_registry)
        return *m_registry;
    if (!m_ownRegistry)
        m_ownRegistry = std::make_unique<sys::RegistryStore>();
    return *m_ownRegistry;
}

TFilterDialog *TFrmSkarbTblView::filterDialog() const
{
    return m_filterDialog;
}

QString TFrmSkarbTblView::currentSql() const
{
    return QRY_Allgemein ? QRY_Allgemein->commandText() : QString();
}

void TFrmSkarbTblView::openSelect(const TableSelect &select)
{
    QRY_Allgemein->close();
    QRY_Allgemein->setCommandText(select.sql(m_columns));
    for (const auto &param : select.params())
        QRY_Allgemein->setParam(param.first, param.second);
    m_select = select;
    QRY_Allgemein->open();
}

void TFrmSkarbTblView::OpenTable(int index, const QList<SortItem> &sort)
{
    const TableSource &source = tableSource(index);
    // The layout of the table shown until now is kept.
    if (!m_layoutSection.isEmpty()) {
        bool known = false;
        for (const TableSource &s : tableSources())
            known = known || layoutSection(s.table) == m_layoutSection;
        if (known)
            SaveGridLayout();
        m_layoutSection.clear();
    }
    delete m_filterDialog;

    // A dataset of its own for each table: its fields are the table's columns.
    data::CachedDataSet *previous = QRY_Allgemein;
    QRY_Allgemein = new data::CachedDataSet(this);
    QRY_Allgemein->setObjectName(QStringLiteral("QRY_Allgemein"));
    QRY_Allgemein->setConnection(&connection());
    QRY_Allgemein->setPacketRecords(100);
    // A refused change is reported by the delete; the row comes back.
    QRY_Allgemein->onUpdateError = [](data::CachedDataSet &, const data::DatabaseError &, data::UpdateKind,
                                      data::UpdateAction &action) { action = data::UpdateAction::Cancel; };
    DSQRY_Allgemein->setDataSet(QRY_Allgemein);
    MultiCurrency1->SetDataSet(QRY_Allgemein);
    delete previous;

    TableSelect select = sourceSelect(index, sort);
    m_columns = selectedColumns(connection().fieldNames(select.table()));
    AddColumnFields(*QRY_Allgemein, connection(), select.table(), m_columns, true);
    MultiCurrency1->SetShowAsMulti(true);

    m_layoutSection = layoutSection(source.table);
    m_layout.clear();
    LoadGridLayout(m_layoutSection);
    openSelect(select);
    applyStoredLayout();

    if (!m_layout.isEmpty())
        setSearchField(m_layout.front().field);
    else
        wwIncrementalSearch->setSearchField(select.sortArrowField());

    m_totalCount = CountTableRecords(connection(), select.table());
    ShowRowCount();
    m_filterDialog = new TFilterDialog(*QRY_Allgemein, select.table(), this);
    DBGridSkarbTblViewRowChanged();
}

void TFrmSkarbTblView::ComboBoxTblChoiceChange(int index)
{
    try {
        OpenTable(index);
    } catch (...) {
        ui::reportException();
    }
    ComboBoxTblChoice->setToolTip(QStringLiteral("Datenquelle: ") + ComboBoxTblChoice->itemText(index));
}

void TFrmSkarbTblView::ShowRowCount()
{
    int matching = -1;
    if (m_select.hasCondition())
        matching = CountRecords(connection(), m_select.table(), m_select.whereClause().trimmed(), m_select.params());
    RxLabelAnzRecs->setText(rowCountText(matching, m_totalCount));
}

bool TFrmSkarbTblView::isLargeResult() const
{
    return tableview::isLargeResult(RxLabelAnzRecs->text());
}

void TFrmSkarbTblView::setSearchField(const QString &fieldName)
{
    wwIncrementalSearch->setSearchField(fieldName);
    wwIncrementalSearch->setToolTip(QStringLiteral("Suche ") + fieldName);
}

void TFrmSkarbTblView::DBGridSkarbTblViewTitleButtonClick(const QString &fieldName)
{
    try {
        if (!QRY_Allgemein || m_select.isEmpty())
            return;
        const data::Field &field = QRY_Allgemein->fieldByName(fieldName);
        const TableSelect next = m_select.sortedBy(field.fieldName(), field.isText());
        {
            LargeResultWait wait(isLargeResult());
            ControlsDisabled disabled(QRY_Allgemein);
            openSelect(next);
        }
        setSearchField(field.fieldName());
        DBGridSkarbTblView->horizontalHeader()->viewport()->update();
    } catch (...) {
        ui::reportException();
    }
}

int TFrmSkarbTblView::DBGridSkarbTblViewCalcTitleImage(const QString &fieldName) const
{
    if (m_select.sortArrowField().compare(fieldName, Qt::CaseInsensitive) != 0)
        return -1;
    return m_select.isDescending() ? 1 : 0;
}

bool TFrmSkarbTblView::wwIncrementalSearchPerformCustomSearch(const QString &searchField, const QString &text)
{
    if (!QRY_Allgemein || !QRY_Allgemein->isActive() || searchField.isEmpty())
        return false;
    LargeResultWait wait(isLargeResult());
    return QRY_Allgemein->locate(searchField, QVariant(text), data::LocateOptions{true, true});
}

void TFrmSkarbTblView::fcImageBtnFilterEditClick()
{
    try {
        if (!m_filterDialog || !QRY_Allgemein)
            return;
        const FilterCriteria before = m_filterDialog->criteria();
        if (m_filterDialog->exec() != QDialog::Accepted) {
            m_filterDialog->setCriteria(before);
            return;
        }
        ApplyFilter(m_filterDialog->criteria());
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbTblView::ApplyFilter(const FilterCriteria &criteria)
{
    SqlParams params;
    const QString condition = buildFilterCondition(criteria, *QRY_Allgemein, params);
    const TableSelect next = m_select.filtered(condition, params);
    {
        ControlsDisabled disabled(QRY_Allgemein);
        openSelect(next);
    }
    ShowRowCount();
    DBGridSkarbTblView->horizontalHeader()->viewport()->update();
}

void TFrmSkarbTblView::updateGroupActions()
{
    DataSetPriorGroup->setEnabled(DataSetFirst1->isEnabled());
    DataSetNextGroup->setEnabled(DataSetLast1->isEnabled());
}

void TFrmSkarbTblView::DataSetPriorGroupExecute()
{
    if (QRY_Allgemein && QRY_Allgemein->isActive())
        QRY_Allgemein->moveBy(-kGroupRows);
}

void TFrmSkarbTblView::DataSetNextGroupExecute()
{
    if (QRY_Allgemein && QRY_Allgemein->isActive())
        QRY_Allgemein->moveBy(kGroupRows);
}

void TFrmSkarbTblView::DataSetDelete1Execute()
{
    if (!QRY_Allgemein || IsDataSetEmpty(QRY_Allgemein))
        return;
    const QString question = DMSkarb ? DMSkarb->wwIntl1.Navigator.DeleteConfirmation : QStringLiteral("Datensatz löschen?");
    if (!ui::MessageService::confirm(question))
        return;
    DeleteCurrentRow();
}

void TFrmSkarbTblView::DeleteCurrentRow()
{
    data::CachedDataSet &rows = *QRY_Allgemein;
    const QString keyFields = GetTableKeyFields(&connection(), m_select.table());
    const QVariantList key = keyFields.isEmpty() ? QVariantList() : rows.fieldValues(keyFields);
    std::exception_ptr refused;
    rows.onUpdateError = [&refused](data::CachedDataSet &, const data::DatabaseError &error, data::UpdateKind,
                                    data::UpdateAction &action) {
        refused = std::make_exception_ptr(error);
        action = data::UpdateAction::Cancel;
    };
    rows.deleteRecord();
    rows.applyUpdates(-1);
    rows.onUpdateError = [](data::CachedDataSet &, const data::DatabaseError &, data::UpdateKind,
                            data::UpdateAction &action) { action = data::UpdateAction::Cancel; };
    if (refused) {
        // The row is still in the database: read the rows again and stand on it.
        rows.refresh();
        if (!keyFields.isEmpty())
            rows.locate(keyFields, key);
        m_totalCount = CountTableRecords(connection(), m_select.table());
        ShowRowCount();
        std::rethrow_exception(refused);
    }
    m_totalCount = CountTableRecords(connection(), m_select.table());
    ShowRowCount();
}

void TFrmSkarbTblView::DataSetRefresh1Execute()
{
    if (!QRY_Allgemein || !QRY_Allgemein->isActive())
        return;
    LargeResultWait wait(isLargeResult());
    QRY_Allgemein->refresh();
    m_totalCount = CountTableRecords(connection(), m_select.table());
}

void TFrmSkarbTblView::PrintBtnClick()
{
    try {
        if (!QRY_Allgemein || IsDataSetEmpty(QRY_Allgemein))
            return;
        if (!ui::MessageService::confirm(RxLabelAnzRecs->text() + QStringLiteral(" Datensätze drucken?")))
            return;
        PrintBtn->setEnabled(false);
        struct Enable {
            TfcImageBtn *button;
            ~Enable() { button->setEnabled(true); }
        } enable{PrintBtn};
        {
            LargeResultWait wait(isLargeResult());
            QRY_Allgemein->last();
            QRY_Allgemein->first();
        }
        PreviewDataSet(this, QRY_Allgemein, 10, ComboBoxTblChoice->currentText(), true);
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbTblView::fcImageBtnMaxSearchClick()
{
    if (!QRY_Allgemein || !QRY_Allgemein->isActive())
        return;
    ExportDataSet(this, *QRY_Allgemein, ComboBoxTblChoice->currentText(), [this](const std::function<void()> &write) {
        LargeResultWait wait(isLargeResult());
        write();
    });
}

void TFrmSkarbTblView::ImgBtnJumpClick()
{
    try {
        if (!QRY_Allgemein || IsDataSetEmpty(QRY_Allgemein))
            return;
        m_jumpTable = m_select.table();
        m_jumpKeyFields = GetTableKeyFields(&connection(), m_jumpTable);
        m_jumpKeyValues = m_jumpKeyFields.isEmpty() ? QVariantList() : QRY_Allgemein->fieldValues(m_jumpKeyFields);
        done(QDialog::Accepted);
    } catch (...) {
        ui::reportException();
    }
}

void TFrmSkarbTblView::DBGridSkarbTblViewRowChanged()
{
    const data::Field *owner = QRY_Allgemein && QRY_Allgemein->isActive() && !QRY_Allgemein->isEmpty()
        ? QRY_Allgemein->findField(QStringLiteral("OWNER"))
        : nullptr;
    RxLabelOwner->setText(owner ? owner->asString() : QString());
    RxLabelDBStatus->setText(GetDataSourceStateText(DSQRY_Allgemein));
}

void TFrmSkarbTblView::fcImageBtnCloseClick()
{
    reject();
    QCoreApplication::processEvents();
    if (m_closePause > 0)
        QThread::msleep(unsigned(m_closePause));
}

QList<GridColumn> TFrmSkarbTblView::gridColumns() const
{
    QList<GridColumn> columns;
    const QHeaderView *header = DBGridSkarbTblView->horizontalHeader();
    const int charWidth = std::max(DBGridSkarbTblView->fontMetrics().horizontalAdvance(u'0'), 1);
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const data::Field *field = DBGridSkarbTblView->gridModel()->fieldAt(logical);
        if (!field || DBGridSkarbTblView->isColumnHidden(logical))
            continue;
        GridColumn column;
        column.field = field->fieldName();
        column.width = int(std::lround(double(header->sectionSize(logical)) / charWidth));
        column.title = field->displayLabel();
        for (const GridColumn &stored : m_layout)
            if (stored.field.compare(column.field, Qt::CaseInsensitive) == 0) {
                column.readOnly = stored.readOnly;
                column.group = stored.group;
            }
        columns.append(column);
    }
    return columns;
}

void TFrmSkarbTblView::SaveGridLayout()
{
    if (m_layoutSection.isEmpty() || !QRY_Allgemein || QRY_Allgemein->fieldCount() == 0)
        return;
    GridLayoutStore(registry()).save(m_layoutSection, gridColumns());
}

bool TFrmSkarbTblView::LoadGridLayout(const QString &section)
{
    const GridLayoutStore::Loaded loaded = GridLayoutStore(registry()).load(section);
    if (loaded.delimiterMissing) {
        ui::MessageService::warning(GridLayoutStore::delimiterMissingText());
        return false;
    }
    m_layout = loaded.columns;
    // Stored titles name the columns; new fields follow the stored ones.
    if (QRY_Allgemein)
        for (const GridColumn &column : m_layout)
            if (data::Field *field = QRY_Allgemein->findField(column.field); field && !column.title.isEmpty())
                field->setDisplayLabel(column.title);
    applyStoredLayout();
    return true;
}

void TFrmSkarbTblView::applyStoredLayout()
{
    if (m_layout.isEmpty() || !QRY_Allgemein)
        return;
    const QList<GridColumn> layout = m_layout;
    QStringList names;
    for (const GridColumn &column : layout)
        if (QRY_Allgemein->findField(column.field))
            names.append(column.field);
    for (int i = 0; i < QRY_Allgemein->fieldCount(); ++i)
        if (!names.contains(QRY_Allgemein->fieldAt(i).fieldName(), Qt::CaseInsensitive))
            names.append(QRY_Allgemein->fieldAt(i).fieldName());
    QHeaderView *header = DBGridSkarbTblView->horizontalHeader();
    const bool relayout = m_relayout;
    m_relayout = true;
    DBGridSkarbTblView->setColumns(names);
    const int charWidth = std::max(DBGridSkarbTblView->fontMetrics().horizontalAdvance(u'0'), 1);
    for (int logical = 0; logical < header->count(); ++logical) {
        const data::Field *field = DBGridSkarbTblView->gridModel()->fieldAt(logical);
        for (const GridColumn &column : layout)
            if (field && column.field.compare(field->fieldName(), Qt::CaseInsensitive) == 0 && column.width > 0)
                DBGridSkarbTblView->setColumnWidth(logical, column.width * charWidth);
    }
    m_layout = layout;
    m_relayout = relayout;
}

void ShowSkarbTblView(QVariant &keyValues, QString &keyFields, QString &tableName, const QString &databasePath)
{
    try {
        if (!DMSkarb || !DMSkarb->SkarbSQLConnection)
            throw AppError(QStringLiteral("Keine Verbindung zur Datenbank."));
        TFrmSkarbTblView form(QApplication::activeWindow(), DMSkarb->SkarbSQLConnection);
        data::SqlConnection &sql = *DMSkarb->SkarbSQLConnection;
        if (!sql.isConnected()) {
            SetSQLConnectionParams(sql, databasePath.left(255), QStringLiteral("SYSDBA"), AdminPassword);
            sql.open();
        }
        const int index = tableSourceIndex(tableName);
        if (index >= 0) {
            form.ComboBoxTblChoice->setCurrentIndex(index);
            form.OpenTable(index, keyFields.isEmpty() ? QList<SortItem>() : orderOfKeyFields(keyFields));
            if (!keyFields.isEmpty()) {
                LargeResultWait wait(form.isLargeResult());
                form.QRY_Allgemein->locate(keyFields, keyValues, data::LocateOptions{true, false});
            }
        }
        if (form.exec() == QDialog::Accepted) {
            tableName = form.jumpTableName();
            keyFields = form.jumpKeyFields();
            keyValues = QVariant(form.jumpKeyValues());
        }
    } catch (...) {
        ui::reportException();
    }
}
