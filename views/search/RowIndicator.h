#pragma once

#include <QHeaderView>

namespace data {
class DataSetTableModel;
}

// The grid's indicator column: a narrow row header that marks the dataset's
// current record with an arrow instead of numbering the rows.
class RowIndicator : public QHeaderView {
    Q_OBJECT

public:
    RowIndicator(data::DataSetTableModel* model, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    data::DataSetTableModel* m_model;
};
