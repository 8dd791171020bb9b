#pragma once

#include "platform/data/DataSetTableModel.h"

#include <QStringList>
#include <QTableView>

namespace ui {

// A grid over a data source on the dataset layer's grid model: the current
// row and the dataset's current record go together; titles and widths come
// from the fields (display label, display width), yes/no fields show as check
// boxes. The column set chooses and orders the fields shown (empty: every
// visible field). Errors of the model go to the application's exception handling.
class DBGrid : public QTableView {
    Q_OBJECT

public:
    explicit DBGrid(QWidget* parent = nullptr);

    data::DataSource* dataSource() const { return m_model.dataSource(); }
    void setDataSource(data::DataSource* source);
    data::DataSetTableModel* gridModel() { return &m_model; }

    QStringList columns() const { return m_columns; }
    void setColumns(const QStringList& fieldNames);
    // The field shown at a visual column, nullptr outside.
    data::Field* fieldAtVisual(int visual) const;
    int visibleColumnCount() const;
    // Applies the column set, widths and titles again (after the fields changed).
    void applyLayout();

private:
    data::DataSetTableModel m_model;
    QStringList m_columns;
};

} // namespace ui
