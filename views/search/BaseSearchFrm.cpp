#include "views/search/BaseSearchFrm.h"

#include "core/datamodule/DMSkarb.h"
#include "core/sql/SqlText.h"
#include "platform/data/DataSetTableModel.h"
#include "platform/data/DataSource.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include "platform/widgets/ApplicationObject.h"
#include "platform/widgets/Eyes.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/ImageForm.h"
#include "platform/widgets/dbcontrols/DBGrid.h"
#include "platform/widgets/dbcontrols/IncrementalSearchEdit.h"
#include "views/report/DataSetBuilder.h"
#include "views/search/RowIndicator.h"
#include "views/search/SearchArt.h"
#include "views/search/SearchQuery.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScreen>

namespace {

// The widest column of an exported list, in characters.
constexpr int kExportMaxWidth = 30;

// Keeps the query's controls disabled while it lives.
class ControlsDisabled {
public:
    explicit ControlsDisabled(data::DataSet& dataSet) : m_dataSet(dataSet) { m_dataSet.disableControls(); }
    ~ControlsDisabled() { m_dataSet.enableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    data::DataSet& m_dataSet;
};

TfcImageBtn* imageButton(QWidget* parent, const char* name, searchart::Glyph glyph, const QString& hint,
                         const QPoint& at)
{
    auto* button = new TfcImageBtn(searchart::glyph(glyph), hint, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(hint.isEmpty() ? QLatin1String(name) : hint);
    button->move(at);
    return button;
}

bool chooseExportFile(QWidget* parent, QString& path, int& filterIndex)
{
    const std::vector<std::unique_ptr<report::ExportFilter>> filters = report::exportFilters();
    QStringList names;
    for (const auto& filter : filters)
        names.append(filter->dialogFilter());
    QString chosen = names.front();
    path = QFileDialog::getSaveFileName(parent, QStringLiteral("Export"), QString(), names.join(QStringLiteral(";;")),
                                        &chosen);
    if (path.isEmpty())
        return false;
    filterIndex = int(qMax<qsizetype>(0, names.indexOf(chosen)));
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + filters[size_t(filterIndex)]->extension();
    return true;
}

} // namespace

TFrmBaseSearch::ExportChooser& TFrmBaseSearch::exportChooser()
{
    static ExportChooser chooser = chooseExportFile;
    return chooser;
}

TFrmBaseSearch::TFrmBaseSearch(QWidget* owner, data::Connection* connection)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmBaseSearch"));
    setWindowTitle(QStringLiteral("Search Dialog"));
    setFixedSize(searchart::ClientSize);
    setModal(true);

    QrySearch = new SearchQuery(this);
    QrySearch->setObjectName(QStringLiteral("QrySearch"));
    if (!connection && DMSkarb)
        connection = DMSkarb->SkarbSQLConnection;
    QrySearch->setConnection(connection);
    DSSearch = new data::DataSource(QrySearch, this);
    DSSearch->setObjectName(QStringLiteral("DSSearch"));

    // The skin fills the window, gives it its shape and drags it from any point.
    fcImageForm = new TfcImageForm(this);
    fcImageForm->setObjectName(QStringLiteral("fcImageForm"));
    fcImageForm->setPicture(searchart::skin());
    fcImageForm->setTransparentColor(searchart::CutOut);
    fcImageForm->setGeometry(rect());

    DBGridSkarbTblSearch = new ui::DBGrid(fcImageForm);
    DBGridSkarbTblSearch->setObjectName(QStringLiteral("DBGridSkarbTblSearch"));
    DBGridSkarbTblSearch->setGeometry(searchart::GridBox);
    GridModel = DBGridSkarbTblSearch->gridModel();
    GridModel->setFetchSize(SearchQuery::PacketRecords);
    // Cell hints: the whole text of a cell that may be cut off.
    GridModel->setCellHook([this](int row, const data::Field& field, int role) -> QVariant {
        if (role != Qt::ToolTipRole)
            return QVariant();
        for (int c = 0; c < GridModel->columnCount(); ++c)
            if (GridModel->fieldAt(c) == &field)
                return GridModel->data(GridModel->index(row, c), Qt::DisplayRole);
        return QVariant();
    });
    DBGridSkarbTblSearch->setDataSource(DSSearch);
    DBGridSkarbTblSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridSkarbTblSearch->setTabKeyNavigation(true);
    DBGridSkarbTblSearch->setShowGrid(true);
    DBGridSkarbTblSearch->setWordWrap(false);
    DBGridSkarbTblSearch->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DBGridSkarbTblSearch->horizontalHeader()->setHighlightSections(false);
    DBGridSkarbTblSearch->setVerticalHeader(new RowIndicator(GridModel, DBGridSkarbTblSearch));
    DBGridSkarbTblSearch->verticalHeader()->setDefaultSectionSize(DBGridSkarbTblSearch->fontMetrics().height() + 6);
    DBGridSkarbTblSearch->setStyleSheet(QStringLiteral(
        "QTableView { background: #fbf8ee; alternate-background-color: #f1ecdc; selection-background-color: #2c5fb4; }"
        "QHeaderView::section { background: #3a3d48; color: #ffd630; border: 1px solid #1e1f26; padding: 2px 4px; }"
        "QToolTip { background-color: #c0c0c0; color: black; border: 1px solid #606060; }"));
    DBGridSkarbTblSearch->setAlternatingRowColors(true);
    // The current record shows as a whole row, however it became current.
    QItemSelectionModel* selection = DBGridSkarbTblSearch->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, this, [selection](const QModelIndex& current) {
        if (current.isValid())
            selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    connect(DBGridSkarbTblSearch, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        try {
            GridModel->setCurrentRow(index.row());
            DBGridSkarbTblSearchDblClick();
        } catch (...) {
            ui::reportException();
        }
    });

    ComboBoxSearchField = new QComboBox(fcImageForm);
    ComboBoxSearchField->setObjectName(QStringLiteral("ComboBoxSearchField"));
    ComboBoxSearchField->setGeometry(searchart::FieldBox);
    ComboBoxSearchField->setToolTip(QStringLiteral("Wählen Sie das Suchfeld"));
    ComboBoxSearchField->setMaxVisibleItems(11);
    ComboBoxSearchField->setStyleSheet(QStringLiteral(
        "QComboBox { color: white; background: #404040; border: 1px solid #1e1f26; padding: 1px 6px; }"
        "QComboBox QAbstractItemView { color: white; background: #404040; selection-background-color: #2c5fb4; }"));
    connect(ComboBoxSearchField, &QComboBox::activated, this, [this] {
        try {
            ComboBoxSearchFieldChange();
        } catch (...) {
            ui::reportException();
        }
    });

    wwIncrementalSearch = new ui::IncrementalSearchEdit(fcImageForm);
    wwIncrementalSearch->setObjectName(QStringLiteral("wwIncrementalSearch"));
    wwIncrementalSearch->setGeometry(searchart::SearchBox);
    wwIncrementalSearch->setDataSource(DSSearch);
    wwIncrementalSearch->setSearchDelay(500);
    wwIncrementalSearch->setShowMatchText(true);
    wwIncrementalSearch->setCaseInsensitive(true);
    wwIncrementalSearch->setStyleSheet(QStringLiteral(
        "QLineEdit { color: #ffd630; background: #404040; border: 1px solid #1e1f26; padding: 1px 6px; "
        "selection-background-color: #ffd630; selection-color: #404040; }"));

    fcImageBtnSave = imageButton(fcImageForm, "fcImageBtnSave", searchart::Glyph::Save, QStringLiteral("Übernehmen"),
                                 searchart::SaveAt);
    fcImageBtnCancel = imageButton(fcImageForm, "fcImageBtnCancel", searchart::Glyph::Cancel,
                                   QStringLiteral("Dialog abbrechen"), searchart::CancelAt);
    fcImageBtnClose = imageButton(fcImageForm, "fcImageBtnClose", searchart::Glyph::Close, QStringLiteral("Schließen"),
                                  searchart::CloseAt);
    fcImageBtnExport = imageButton(fcImageForm, "fcImageBtnExport", searchart::Glyph::Export, QStringLiteral("Export"),
                                   searchart::ExportAt);
    fcImageBtnMinimize = imageButton(fcImageForm, "fcImageBtnMinimize", searchart::Glyph::Minimize, QString(),
                                     searchart::MinimizeAt);
    fcImageBtnMinimize->setEnabled(false);
    connect(fcImageBtnSave, &TfcImageBtn::clicked, this, [this] {
        try {
            fcImageBtnSaveClick();
        } catch (...) {
            ui::reportException();
        }
    });
    connect(fcImageBtnCancel, &TfcImageBtn::clicked, this, &TFrmBaseSearch::fcImageBtnCloseClick);
    connect(fcImageBtnClose, &TfcImageBtn::clicked, this, &TFrmBaseSearch::fcImageBtnCloseClick);
    connect(fcImageBtnExport, &TfcImageBtn::clicked, this, &TFrmBaseSearch::fcImageBtnExportClick);

    FunEyes = new TEyes(fcImageForm);
    FunEyes->setObjectName(QStringLiteral("FunEyes"));
    FunEyes->setGeometry(searchart::EyesBox);
    FunEyes->setToolTip(QStringLiteral("Ich sehe alles"));

    FormCreate();
}

TFrmBaseSearch::~TFrmBaseSearch()
{
    FormDestroy();
    // The grid lets go of the query before the query goes.
    DBGridSkarbTblSearch->setDataSource(nullptr);
}

void TFrmBaseSearch::FormCreate()
{
    ResultColumn = 0;
    ResultValue.clear();
    FunEyes->setActive(true);
}

void TFrmBaseSearch::FormDestroy()
{
    FunEyes->setActive(false);
}

void TFrmBaseSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmBaseSearch::FormShow()
{
    fcImageForm->applyShape();
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TFrmBaseSearch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // The cancel button answers Esc.
        fcImageBtnCloseClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The close button is the default button: Enter ends without a value too.
        fcImageBtnCloseClick();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TFrmBaseSearch::SetSearchSQL(const QString& sql, int resultColumn, const QVariantMap& params)
{
    QrySearch->close();
    m_statement = SortableSelect(sql);
    m_params = params;
    QrySearch->clearParams();
    for (auto it = params.begin(); it != params.end(); ++it)
        QrySearch->setParam(it.key(), it.value());
    QrySearch->setSql(sql);
    // Prepared, not opened: the columns are known without reading a row.
    QrySearch->prepare();

    const QSignalBlocker blocker(ComboBoxSearchField);
    ComboBoxSearchField->clear();
    m_fieldPositions.clear();
    const QVector<SearchQuery::Column> columns = QrySearch->statementColumns();
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].type == data::FieldType::DateTime)
            continue;
        ComboBoxSearchField->addItem(columns[c].name);
        m_fieldPositions.append(c + 1);
    }
    ComboBoxSearchField->setCurrentIndex(ComboBoxSearchField->count() > 0 ? 0 : -1);
    ResultColumn = resultColumn;
    applySearchField();
}

void TFrmBaseSearch::ComboBoxSearchFieldChange()
{
    applySearchField();
}

void TFrmBaseSearch::applySearchField()
{
    const int entry = ComboBoxSearchField->currentIndex();
    const bool chosen = entry >= 0 && entry < m_fieldPositions.size();
    {
        ControlsDisabled disabled(*QrySearch);
        QrySearch->close();
        // Only the statement's own order clause is replaced; without a field the statement stays as given.
        QrySearch->setSql(chosen ? m_statement.orderedBy(m_fieldPositions[entry])
                                 : m_statement.select() + (m_statement.orderClause().isEmpty()
                                                               ? QString()
                                                               : QLatin1Char(' ') + m_statement.orderClause()));
        for (auto it = m_params.begin(); it != m_params.end(); ++it)
            QrySearch->setParam(it.key(), it.value());
        QrySearch->open();
        for (int f = 0; f < QrySearch->fieldCount(); ++f)
            if (auto* number = dynamic_cast<data::FloatField*>(&QrySearch->fieldAt(f)))
                number->setCurrency(true);
    }
    // Long text columns no wider than a third of the grid, so that the others show too.
    QHeaderView* titles = DBGridSkarbTblSearch->horizontalHeader();
    for (int c = 0; c < titles->count(); ++c)
        titles->resizeSection(c, qMin(titles->sectionSizeHint(c), searchart::GridBox.width() / 3));
    const QString field = chosen ? ComboBoxSearchField->itemText(entry) : QString();
    wwIncrementalSearch->setSearchField(field);
    wwIncrementalSearch->setToolTip(QStringLiteral("Suche ") + field);
    wwIncrementalSearch->clear();
}

void TFrmBaseSearch::takeCurrentRow()
{
    const data::Field* field = QrySearch->fieldOfColumn(ResultColumn);
    ResultValue = field ? field->asString() : QString();
}

void TFrmBaseSearch::fcImageBtnSaveClick()
{
    // Without a row there is nothing to take over: the form ends as if cancelled.
    if (!QrySearch->isActive() || QrySearch->isEmpty()) {
        fcImageBtnCloseClick();
        return;
    }
    takeCurrentRow();
    accept();
}

void TFrmBaseSearch::DBGridSkarbTblSearchDblClick()
{
    fcImageBtnSaveClick();
}

void TFrmBaseSearch::fcImageBtnCloseClick()
{
    reject();
}

void TFrmBaseSearch::fcImageBtnExportClick()
{
    try {
        QString path;
        int filterIndex = 0;
        if (!exportChooser() || !exportChooser()(this, path, filterIndex))
            return;
        std::vector<std::unique_ptr<report::ExportFilter>> filters = report::exportFilters();
        if (filterIndex < 0 || size_t(filterIndex) >= filters.size())
            return;
        exportTo(*filters[size_t(filterIndex)], path);
    } catch (...) {
        ui::reportException();
    }
}

void TFrmBaseSearch::exportTo(report::ExportFilter& filter, const QString& path)
{
    if (!QrySearch->isActive())
        return;
    const data::Bookmark place = QrySearch->bookmark();
    auto backToPlace = [&] {
        if (place.isValid() && QrySearch->bookmarkValid(place))
            QrySearch->gotoBookmark(place);
    };
    try {
        ControlsDisabled disabled(*QrySearch);
        // No pause between the pages: the export runs behind its progress window.
        TQRDataSetBuilder builder(this, 0);
        builder.setDataSet(QrySearch);
        builder.setMaxWidth(kExportMaxWidth);
        const QString table = GetSQLTableName(m_statement.select());
        builder.setTitleText(QStringLiteral("Suchergebnis") + (table.isEmpty() ? QString() : QStringLiteral(" - ") + table));
        builder.setActive(true);
        builder.setTitle(builder.titleText());
        builder.report()->exportTo(filter, path);
    } catch (...) {
        backToPlace();
        throw;
    }
    backToPlace();
}
