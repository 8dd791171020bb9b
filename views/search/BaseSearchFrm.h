#pragma once

#include "views/search/SortableSelect.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>

#include <functional>

class QComboBox;
class SearchQuery;
class TEyes;
class TfcImageBtn;
class TfcImageForm;

namespace ui {
class DBGrid;
class IncrementalSearchEdit;
}

namespace data {
class Connection;
class DataSetTableModel;
class DataSource;
}

namespace report {
class ExportFilter;
}

// The modal window that lists the results of a search. The caller hands it
// a SELECT and the column whose value it wants back, shows it modally and,
// when it was accepted, reads ResultValue and the chosen row's other
// columns from QrySearch, which stays open on that row until the form goes.
// The user sorts by a column of his choice and searches in it as he types,
// exports the list, and takes a row over with "Übernehmen" or a double
// click; Esc, Enter and the close buttons end without a value.
class TFrmBaseSearch : public QDialog {
    Q_OBJECT

public:
    // The query runs on the given connection, else on the data module's SQL connection.
    explicit TFrmBaseSearch(QWidget* owner, data::Connection* connection = nullptr);
    ~TFrmBaseSearch() override;

    // Takes the select (":NAME" parameters get their values from params),
    // offers its columns but the date and time ones as search fields and opens
    // it sorted by the first of them. Errors of the statement reach the caller.
    void SetSearchSQL(const QString& sql, int resultColumn, const QVariantMap& params = {});

    // 0-based column of the query whose text is returned.
    int ResultColumn = 0;
    QString ResultValue;

    // The statement as it was given, its order clause kept apart.
    const SortableSelect& searchStatement() const { return m_statement; }
    // Writes the list of the result rows to a file with the filter; the query stays on its row.
    void exportTo(report::ExportFilter& filter, const QString& path);

    // Asks for the export's file and format; tests replace it. The filter index
    // refers to report::exportFilters(); false when the user cancelled.
    using ExportChooser = std::function<bool(QWidget* parent, QString& path, int& filterIndex)>;
    static ExportChooser& exportChooser();

    // ---- handlers
    void FormCreate();
    void FormDestroy();
    void FormShow();
    void ComboBoxSearchFieldChange();
    void fcImageBtnSaveClick();
    void fcImageBtnCloseClick();
    void fcImageBtnExportClick();
    void DBGridSkarbTblSearchDblClick();

    // ---- components
    SearchQuery* QrySearch;
    data::DataSource* DSSearch;
    data::DataSetTableModel* GridModel;
    ui::DBGrid* DBGridSkarbTblSearch;
    QComboBox* ComboBoxSearchField;
    ui::IncrementalSearchEdit* wwIncrementalSearch;
    TfcImageBtn* fcImageBtnSave;
    TfcImageBtn* fcImageBtnCancel;
    TfcImageBtn* fcImageBtnClose;
    TfcImageBtn* fcImageBtnExport;
    TfcImageBtn* fcImageBtnMinimize;
    TEyes* FunEyes;
    TfcImageForm* fcImageForm;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reopens the query sorted by the chosen field; errors reach the caller.
    void applySearchField();
    void takeCurrentRow();

    SortableSelect m_statement;
    QVariantMap m_params;
    QList<int> m_fieldPositions; // per combo entry: the column's 1-based position
    bool m_shown = false;
};
