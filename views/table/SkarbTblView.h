#pragma once

#include "views/table/FilterCriteria.h"
#include "views/table/GridLayout.h"
#include "views/table/TableSelect.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class QComboBox;
class QLabel;
class TEyes;
class TFilterDialog;
class TMultiCurrency;
class TfcImageBtn;
class TfcImageForm;

namespace data {
class CachedDataSet;
class DataSource;
class SqlConnection;
} // namespace data
namespace sys {
class RegistryStore;
}
namespace ui {
class ActionList;
class DBGrid;
class DataSetAction;
class IncrementalSearchEdit;
} // namespace ui

// The table view: one of the collection's tables (or a selection of it) as a
// read-only grid over the whole database, read through its own dataset on
// the data module's SQL connection. The user picks the data source, sorts by
// clicking a column title, searches incrementally, filters, deletes rows,
// prints the list, exports it, and can jump to the chosen row in the main
// window.
//
// What it shows is kept as a TableSelect (table, condition with parameters,
// order): sorting, filtering and opening each change their part of it.
class TFrmSkarbTblView : public QDialog
{
    Q_OBJECT

public:
    // On the connection given (the data module's SQL connection when none is).
    explicit TFrmSkarbTblView(QWidget *parent = nullptr, data::SqlConnection *connection = nullptr);
    ~TFrmSkarbTblView() override;

    // ---- Components
    TfcImageForm *fcImageForm1 = nullptr;
    ui::DBGrid *DBGridSkarbTblView = nullptr;
    QComboBox *ComboBoxTblChoice = nullptr;
    ui::IncrementalSearchEdit *wwIncrementalSearch = nullptr;
    QLabel *RxLabelOwner = nullptr;
    QLabel *RxLabelDBStatus = nullptr;
    QLabel *RxLabelAnzRecs = nullptr;
    TfcImageBtn *fcImageBtnFirst = nullptr;
    TfcImageBtn *fcImageBtnPriorGroup = nullptr;
    TfcImageBtn *fcImageBtnPrior = nullptr;
    TfcImageBtn *fcImageBtnNext = nullptr;
    TfcImageBtn *fcImageBtnNextGroup = nullptr;
    TfcImageBtn *fcImageBtnLast = nullptr;
    TfcImageBtn *fcImageBtnDelete = nullptr;
    TfcImageBtn *fcImageBtnSave = nullptr;
    TfcImageBtn *fcImageBtnCancel = nullptr;
    TfcImageBtn *fcImageBtnRefresh = nullptr;
    TfcImageBtn *fcImageBtnFilterEdit = nullptr;
    TfcImageBtn *PrintBtn = nullptr;
    TfcImageBtn *fcImageBtnMaxSearch = nullptr;
    TfcImageBtn *ImgBtnJump = nullptr;
    TfcImageBtn *fcImageBtnClose = nullptr;
    TfcImageBtn *fcImageBtnMinimize = nullptr;
    TEyes *FunEyes = nullptr;
    ui::ActionList *ActionList1 = nullptr;
    ui::DataSetAction *DataSetCancel1 = nullptr;
    ui::DataSetAction *DataSetDelete1 = nullptr;
    ui::DataSetAction *DataSetEdit1 = nullptr;
    ui::DataSetAction *DataSetFirst1 = nullptr;
    ui::DataSetAction *DataSetInsert1 = nullptr;
    ui::DataSetAction *DataSetLast1 = nullptr;
    ui::DataSetAction *DataSetNext1 = nullptr;
    ui::DataSetAction *DataSetPost1 = nullptr;
    ui::DataSetAction *DataSetPrior1 = nullptr;
    ui::DataSetAction *DataSetRefresh1 = nullptr;
    QAction *DataSetPriorGroup = nullptr;
    QAction *DataSetNextGroup = nullptr;
    data::CachedDataSet *QRY_Allgemein = nullptr;
    data::DataSource *DSQRY_Allgemein = nullptr;
    TMultiCurrency *MultiCurrency1 = nullptr;

    // ---- State
    // The table's total row count.
    int totalCount() const { return m_totalCount; }
    const tableview::TableSelect &currentSelect() const { return m_select; }
    // The columns the current select lists.
    const QStringList &selectColumns() const { return m_columns; }
    QString currentSql() const;
    QString layoutSectionName() const { return m_layoutSection; }
    TFilterDialog *filterDialog() const;
    // The jump's result: table name in capitals, key fields "A;B", values in key order.
    const QString &jumpTableName() const { return m_jumpTable; }
    const QString &jumpKeyFields() const { return m_jumpKeyFields; }
    const QVariantList &jumpKeyValues() const { return m_jumpKeyValues; }
    // Rows moved by "Vorherige Gruppe" and "Nächste Gruppe".
    static constexpr int kGroupRows = 23;

    // ---- Operations (the handlers of the components)
    // Opens the source at the combo index with the sort given (its default sort
    // when none is).
    void OpenTable(int index, const QList<tableview::SortItem> &sort = {});
    void ComboBoxTblChoiceChange(int index);
    // Counts the rows the select matches and shows the count label.
    void ShowRowCount();
    // Whether the result counts as large (the wait window shows while it is
    // sorted, refreshed or searched).
    bool isLargeResult() const;
    void DBGridSkarbTblViewTitleButtonClick(const QString &fieldName);
    // 0 ascending arrow, 1 descending, -1 none.
    int DBGridSkarbTblViewCalcTitleImage(const QString &fieldName) const;
    bool wwIncrementalSearchPerformCustomSearch(const QString &searchField, const QString &text);
    void fcImageBtnFilterEditClick();
    // Applies the criteria as the filter dialog's OK does.
    void ApplyFilter(const tableview::FilterCriteria &criteria);
    void DataSetPriorGroupExecute();
    void DataSetNextGroupExecute();
    void DataSetDelete1Execute();
    // Deletes the current row without asking first.
    void DeleteCurrentRow();
    void DataSetRefresh1Execute();
    void PrintBtnClick();
    void fcImageBtnMaxSearchClick();
    void ImgBtnJumpClick();
    void DBGridSkarbTblViewRowChanged();
    void fcImageBtnCloseClick();
    // Writes the grid's current layout into the registry under its section.
    void SaveGridLayout();
    // Reads the section's layout; false when a value lacks the delimiter
    // (the warning was shown and the grid keeps its columns).
    bool LoadGridLayout(const QString &section);
    // The grid's columns as the layout stores them, in column order.
    QList<tableview::GridColumn> gridColumns() const;

    // Where the layouts are kept (the user's registry store unless a test sets one).
    void setRegistryStore(sys::RegistryStore *store);
    // The close button's pause, in milliseconds (tests set 0).
    void setClosePause(int milliseconds) { m_closePause = milliseconds; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Enter that no control takes presses the close button, the window's default.
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void buildComponents();
    void bindActionButton(TfcImageBtn *button, QAction *action);
    // Closes the dataset, gives it the select's text and parameters and the
    // fields of its columns, and opens it.
    void openSelect(const tableview::TableSelect &select);
    void applyStoredLayout();
    void updateGroupActions();
    void setSearchField(const QString &fieldName);
    void sizeComboDropDown();
    data::SqlConnection &connection() const;
    sys::RegistryStore &registry();

    data::SqlConnection *m_connection = nullptr;
    int m_totalCount = 0;
    QPointer<TFilterDialog> m_filterDialog;
    QString m_jumpTable;
    QString m_jumpKeyFields;
    QVariantList m_jumpKeyValues;
    tableview::TableSelect m_select;
    QStringList m_columns;
    QString m_layoutSection;
    QList<tableview::GridColumn> m_layout;
    std::unique_ptr<sys::RegistryStore> m_ownRegistry;
    sys::RegistryStore *m_registry = nullptr;
    int m_closePause = 500;
    bool m_shown = false;
    bool m_closed = false;
    bool m_relayout = false;
};

// Opens the table view modally. In: the main window's table and its current
// record's key fields and values (none at BOF). Out, only after a jump: the
// chosen row's table in capitals, its key fields and values; otherwise the
// three keep what the caller passed. Errors go to the application's
// exception handling; the caller is not told.
void ShowSkarbTblView(QVariant &keyValues, QString &keyFields, QString &tableName, const QString &databasePath);
