#pragma once

#include "platform/data/DataSource.h"

#include <QAbstractTableModel>

#include <memory>

namespace data {

// A Qt table model over a data source, for grids: one column per visible
// field, rows read lazily (canFetchMore/fetchMore) in packets, the record
// being inserted shown at its place. Editing a cell moves the dataset to its
// row, puts it into edit state and sets the field's text.
class DataSetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DataSetTableModel(QObject* parent = nullptr);
    ~DataSetTableModel() override;

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    DataSet* dataSet() const;

    // Rows read per fetchMore().
    int fetchSize() const { return m_fetchSize; }
    void setFetchSize(int rows) { m_fetchSize = rows; }

    // The field shown in a column, nullptr outside.
    Field* fieldAt(int column) const;
    // Row of the dataset's current record, -1 when there is none.
    int currentRow() const;
    // Moves the dataset to a row.
    void setCurrentRow(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void currentRowChanged(int row);

private:
    class Link;
    friend class Link;

    void reset();
    void syncRowCount();
    void rowChanged(Field* field);
    // Dataset position of a model row, or -1 for the record being inserted.
    int recordIndex(int row) const;

    std::unique_ptr<Link> m_link;
    QVector<int> m_columns; // field index per column
    int m_rows = 0;
    int m_fetchSize = 200;
    bool m_changing = false;
};

} // namespace data
