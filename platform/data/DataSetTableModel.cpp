#include "platform/data/DataSetTableModel.h"

namespace data {

class DataSetTableModel::Link : public DataLink {
public:
    explicit Link(DataSetTableModel& model) : m_model(model) {}

protected:
    void activeChanged() override { m_model.reset(); }
    void editingChanged() override { m_model.reset(); }
    void layoutChanged() override { m_model.reset(); }
    void dataSetChanged() override { m_model.reset(); }
    void dataSetScrolled(int) override
    {
        m_model.syncRowCount();
        emit m_model.currentRowChanged(m_model.currentRow());
    }
    void recordChanged(Field* field) override { m_model.rowChanged(field); }

private:
    DataSetTableModel& m_model;
};

DataSetTableModel::DataSetTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_link(std::make_unique<Link>(*this))
{
}

DataSetTableModel::~DataSetTableModel() = default;

DataSource* DataSetTableModel::dataSource() const
{
    return m_link->dataSource();
}

void DataSetTableModel::setDataSource(DataSource* source)
{
    m_link->setDataSource(source);
    reset();
}

DataSet* DataSetTableModel::dataSet() const
{
    return m_link->isActive() ? m_link->dataSet() : nullptr;
}

void DataSetTableModel::reset()
{
    // Views ask for more rows while a change is announced; they get them afterwards.
    m_changing = true;
    beginResetModel();
    m_columns.clear();
    m_rows = 0;
    if (DataSet* ds = dataSet()) {
        for (int f = 0; f < ds->fieldCount(); ++f)
            if (ds->fieldAt(f).isVisible())
                m_columns.append(f);
        m_rows = ds->fetchedRecordCount() + (ds->insertIndex() >= 0 ? 1 : 0);
    }
    endResetModel();
    m_changing = false;
    emit currentRowChanged(currentRow());
}

Field* DataSetTableModel::fieldAt(int column) const
{
    DataSet* ds = dataSet();
    if (!ds || column < 0 || column >= m_columns.size())
        return nullptr;
    return &ds->fieldAt(m_columns[column]);
}

int DataSetTableModel::recordIndex(int row) const
{
    DataSet* ds = dataSet();
    const int inserting = ds ? ds->insertIndex() : -1;
    if (inserting < 0 || row < inserting)
        return row;
    return row == inserting ? -1 : row - 1;
}

int DataSetTableModel::currentRow() const
{
    DataSet* ds = dataSet();
    if (!ds)
        return -1;
    if (ds->insertIndex() >= 0)
        return ds->insertIndex();
    return ds->currentIndex();
}

void DataSetTableModel::setCurrentRow(int row)
{
    DataSet* ds = dataSet();
    if (!ds || row == currentRow())
        return;
    const int index = recordIndex(row);
    if (index < 0)
        return;
    ds->setRecNo(index + 1);
}

void DataSetTableModel::syncRowCount()
{
    DataSet* ds = dataSet();
    if (!ds || m_changing)
        return;
    const int rows = ds->fetchedRecordCount() + (ds->insertIndex() >= 0 ? 1 : 0);
    if (rows > m_rows) {
        m_changing = true;
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
        m_changing = false;
    } else if (rows < m_rows) {
        reset();
    }
}

void DataSetTableModel::rowChanged(Field* field)
{
    const int row = currentRow();
    if (row < 0 || row >= m_rows)
        return;
    int first = 0;
    int last = int(m_columns.size()) - 1;
    if (field) {
        const int column = int(m_columns.indexOf(field->index()));
        if (column < 0)
            return;
        first = last = column;
    }
    if (last >= first)
        emit dataChanged(index(row, first), index(row, last));
}

int DataSetTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataSetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataSetTableModel::data(const QModelIndex& index, int role) const
{
    DataSet* ds = dataSet();
    if (!ds || !index.isValid() || index.row() >= m_rows || index.column() >= m_columns.size())
        return QVariant();
    Field& field = ds->fieldAt(m_columns[index.column()]);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const bool display = role == Qt::DisplayRole;
        const int record = recordIndex(index.row());
        if (record < 0)
            return field.getText(display);
        return ds->recordText(record, field.index(), display);
    }
    case Qt::TextAlignmentRole:
        switch (field.alignment()) {
        case Alignment::Left: return int(Qt::AlignLeft | Qt::AlignVCenter);
        case Alignment::Right: return int(Qt::AlignRight | Qt::AlignVCenter);
        case Alignment::Center: return int(Qt::AlignCenter);
        }
        break;
    default: break;
    }
    return QVariant();
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (Field* field = fieldAt(section))
        return field->displayLabel();
    return QVariant();
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    DataSet* ds = dataSet();
    Field* field = fieldAt(index.column());
    if (ds && field && ds->canModify() && !field->isReadOnly() && !field->isBlob())
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    DataSet* ds = dataSet();
    Field* field = fieldAt(index.column());
    if (!ds || !field || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    setCurrentRow(index.row());
    if (currentRow() != index.row())
        return false;
    ds->edit();
    field->setText(value.toString());
    return true;
}

bool DataSetTableModel::canFetchMore(const QModelIndex& parent) const
{
    DataSet* ds = dataSet();
    return !parent.isValid() && ds && !m_changing && ds->canFetchMore();
}

void DataSetTableModel::fetchMore(const QModelIndex& parent)
{
    DataSet* ds = dataSet();
    if (parent.isValid() || !ds || m_changing)
        return;
    ds->fetchMore(m_fetchSize);
    syncRowCount();
}

} // namespace data
