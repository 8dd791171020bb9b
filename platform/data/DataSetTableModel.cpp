#include "platform/data/DataSetTableModel.h"

#include <QItemSelectionModel>
#include <QSize>

#include <algorithm>

namespace data {

namespace {

// Rows read for display are kept up to this many; those farthest away go first.
constexpr size_t ReadRowsKept = 4096;

} // namespace

class DataSetTableModel::Link : public DataLink {
public:
    explicit Link(DataSetTableModel& model) : m_model(model) {}

protected:
    void activeChanged() override { guarded([this] { m_model.reset(); }); }
    void editingChanged() override { guarded([this] { m_model.recordChanged(nullptr); }); }
    void layoutChanged() override { guarded([this] { m_model.updateColumns(); }); }
    void dataSetChanged() override { guarded([this] { m_model.reset(); }); }
    void dataSetScrolled(int) override { guarded([this] { m_model.scrolled(); }); }
    void rowInserted(int row) override { guarded([this, row] { m_model.rowInserted(row); }); }
    void rowRemoved(int row) override { guarded([this, row] { m_model.rowRemoved(row); }); }
    void rowChanged(int row) override { guarded([this, row] { m_model.rowChanged(row); }); }
    void recordChanged(Field* field) override { guarded([this, field] { m_model.recordChanged(field); }); }

private:
    // The dataset's operation goes on whatever a view makes of the change.
    template <typename Work> void guarded(Work work)
    {
        try {
            work();
        } catch (...) {
            m_model.report(std::current_exception());
        }
    }

    DataSetTableModel& m_model;
};

DataSetTableModel::DataSetTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_link(std::make_unique<Link>(*this))
{
    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(0);
    connect(&m_fillTimer, &QTimer::timeout, this, &DataSetTableModel::fillPendingRows);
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

void DataSetTableModel::report(std::exception_ptr error) const
{
    if (m_errorHandler)
        m_errorHandler(error);
    else
        reportError(error);
}

// ---------------------------------------------------------------- rows and places

int DataSetTableModel::positionOf(int row) const
{
    if (m_insertRow >= 0 && row > m_insertRow)
        return row - 1;
    return row == m_insertRow ? -1 : row;
}

int DataSetTableModel::rowOfHeld(int held) const
{
    return (m_counted ? m_offset : 0) + held;
}

DataSetTableModel::Place DataSetTableModel::placeOf(int row) const
{
    Place place;
    DataSet* ds = dataSet();
    if (!ds || row < 0 || row >= m_rows)
        return place;
    if (m_shiftFrom >= 0 && row >= m_shiftFrom)
        row += m_shift;
    if (row == m_insertRow) {
        place.kind = Place::Inserting;
        return place;
    }
    const int position = positionOf(row);
    const int held = position - (m_counted ? m_offset : 0);
    if (held >= 0 && held < ds->fetchedRecordCount()) {
        place.kind = Place::Held;
        place.held = held;
        return place;
    }
    const auto it = m_read.find(position);
    if (it != m_read.end()) {
        place.kind = Place::Read;
        place.record = &it->second;
        return place;
    }
    place.kind = m_counted ? Place::Placeholder : Place::None;
    return place;
}

bool DataSetTableModel::isPlaceholder(int row) const
{
    return placeOf(row).kind == Place::Placeholder;
}

int DataSetTableModel::currentRow() const
{
    DataSet* ds = dataSet();
    if (!ds)
        return -1;
    if (m_insertRow >= 0)
        return m_insertRow;
    const int current = ds->currentIndex();
    if (current < 0)
        return -1;
    const int row = rowOfHeld(current);
    return row < m_rows ? row : -1;
}

void DataSetTableModel::reset()
{
    // Views ask for more rows while a change is announced; they get them afterwards.
    m_changing = true;
    beginResetModel();
    m_columns.clear();
    m_rows = 0;
    m_insertRow = -1;
    m_read.clear();
    m_wanted.clear();
    m_counted = false;
    m_offset = 0;
    try {
        if (DataSet* ds = dataSet()) {
            for (int f = 0; f < ds->fieldCount(); ++f)
                if (ds->fieldAt(f).isVisible())
                    m_columns.append(f);
            m_counted = ds->isKeyPositioned();
            if (m_counted) {
                m_offset = ds->rowsBeforeFetched();
                m_rows = std::max(ds->recordCount(), m_offset + ds->fetchedRecordCount());
            } else {
                m_rows = ds->fetchedRecordCount();
            }
            if (ds->insertIndex() >= 0) {
                m_insertRow = rowOfHeld(ds->insertIndex());
                ++m_rows;
            }
        }
    } catch (...) {
        endResetModel();
        m_changing = false;
        throw;
    }
    endResetModel();
    m_changing = false;
    emitRowChanged(currentRow());
}

void DataSetTableModel::syncRowCount()
{
    DataSet* ds = dataSet();
    if (!ds || m_changing)
        return;
    if (m_counted) {
        m_offset = ds->rowsBeforeFetched();
        return;
    }
    const int rows = ds->fetchedRecordCount() + (m_insertRow >= 0 ? 1 : 0);
    if (rows > m_rows) {
        m_changing = true;
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
        m_changing = false;
    } else if (rows < m_rows) {
        m_changing = true;
        beginRemoveRows(QModelIndex(), rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
        m_changing = false;
    }
}

void DataSetTableModel::updateColumns()
{
    DataSet* ds = dataSet();
    if (!ds)
        return;
    QVector<int> wanted;
    for (int f = 0; f < ds->fieldCount(); ++f)
        if (ds->fieldAt(f).isVisible())
            wanted.append(f);
    // Columns that went, from the right, then those that came, in their places.
    for (int c = int(m_columns.size()) - 1; c >= 0; --c) {
        if (wanted.contains(m_columns[c]))
            continue;
        beginRemoveColumns(QModelIndex(), c, c);
        m_columns.remove(c);
        endRemoveColumns();
    }
    for (int c = 0; c < wanted.size(); ++c) {
        if (c < m_columns.size() && m_columns[c] == wanted[c])
            continue;
        beginInsertColumns(QModelIndex(), c, c);
        m_columns.insert(c, wanted[c]);
        endInsertColumns();
    }
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

void DataSetTableModel::rowInserted(int held)
{
    DataSet* ds = dataSet();
    if (!ds || m_changing)
        return;
    if (m_counted)
        m_offset = ds->rowsBeforeFetched();
    const int row = std::clamp(rowOfHeld(held), 0, m_rows);
    const bool inserting = ds->insertIndex() == held && ds->state() != DataSetState::Insert;
    // Rows read for display moved by one: read them again when seen.
    m_read.clear();
    m_changing = true;
    if (!inserting) {
        // The dataset holds the row already.
        m_shiftFrom = row;
        m_shift = 1;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_shiftFrom = -1;
    ++m_rows;
    m_insertRow = inserting ? row : -1;
    endInsertRows();
    m_changing = false;
    emitRowChanged(currentRow());
}

void DataSetTableModel::rowRemoved(int held)
{
    DataSet* ds = dataSet();
    if (!ds || m_changing || m_rows == 0)
        return;
    // While a record is inserted, the row that goes is that record's.
    const int row = m_insertRow >= 0 ? m_insertRow : std::clamp(rowOfHeld(held), 0, m_rows - 1);
    m_read.clear();
    m_changing = true;
    if (m_insertRow < 0) {
        // The dataset dropped the row already.
        m_shiftFrom = row + 1;
        m_shift = -1;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_shiftFrom = -1;
    --m_rows;
    m_insertRow = -1;
    endRemoveRows();
    m_changing = false;
    if (m_counted)
        m_offset = ds->rowsBeforeFetched();
    emitRowChanged(currentRow());
}

void DataSetTableModel::rowChanged(int held)
{
    DataSet* ds = dataSet();
    if (!ds)
        return;
    // The record being inserted was posted where it stood.
    const int row = m_insertRow >= 0 ? m_insertRow : rowOfHeld(held);
    m_insertRow = -1;
    if (row >= 0 && row < m_rows && !m_columns.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    emitRowChanged(currentRow());
}

void DataSetTableModel::recordChanged(Field* field)
{
    const int row = currentRow();
    if (row < 0 || row >= m_rows || m_columns.isEmpty())
        return;
    int first = 0;
    int last = int(m_columns.size()) - 1;
    if (field) {
        const int column = int(m_columns.indexOf(field->index()));
        if (column < 0)
            return;
        first = last = column;
    }
    emit dataChanged(index(row, first), index(row, last));
}

void DataSetTableModel::scrolled()
{
    syncRowCount();
    emitRowChanged(currentRow());
}

void DataSetTableModel::emitRowChanged(int row)
{
    emit currentRowChanged(row);
}

// ---------------------------------------------------------------- moving and following

void DataSetTableModel::setCurrentRow(int row)
{
    DataSet* ds = dataSet();
    if (!ds || row == currentRow() || row < 0 || row >= m_rows || row == m_insertRow)
        return;
    try {
        const Place place = placeOf(row);
        if (place.kind == Place::Read) {
            const Record record = *place.record;
            ds->gotoRecord(record);
        } else {
            ds->setRecNo(positionOf(row) + 1);
        }
    } catch (...) {
        report(std::current_exception());
    }
}

void DataSetTableModel::followSelection(QItemSelectionModel* selection)
{
    if (m_selection)
        disconnect(m_selection, nullptr, this, nullptr);
    m_selection = selection;
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // The view moves its current row while rows come and go: the dataset says where it stands after.
        if (m_following || m_changing || !current.isValid())
            return;
        m_following = true;
        setCurrentRow(current.row());
        m_following = false;
        // A move that did not take (an error, a record that stays) shows the dataset's row again.
        const int row = currentRow();
        if (row >= 0 && row != current.row() && m_selection) {
            m_following = true;
            m_selection->setCurrentIndex(index(row, current.column()), QItemSelectionModel::ClearAndSelect);
            m_following = false;
        }
    });
    connect(this, &DataSetTableModel::currentRowChanged, this, [this](int row) {
        if (m_following || !m_selection || row < 0 || row >= m_rows || m_changing)
            return;
        const QModelIndex current = m_selection->currentIndex();
        if (current.isValid() && current.row() == row)
            return;
        m_following = true;
        m_selection->setCurrentIndex(index(row, current.isValid() ? current.column() : 0), QItemSelectionModel::ClearAndSelect);
        m_following = false;
    });
}

// ---------------------------------------------------------------- rows read for display

void DataSetTableModel::askForRow(int row) const
{
    if (std::find(m_wanted.begin(), m_wanted.end(), row) == m_wanted.end())
        m_wanted.push_back(row);
    if (!m_fillTimer.isActive())
        m_fillTimer.start();
}

void DataSetTableModel::fillPendingRows()
{
    std::vector<int> wanted;
    wanted.swap(m_wanted);
    try {
        for (int row : wanted)
            if (placeOf(row).kind == Place::Placeholder)
                readRowsAround(positionOf(row));
    } catch (...) {
        report(std::current_exception());
    }
}

void DataSetTableModel::readRowsAround(int position)
{
    DataSet* ds = dataSet();
    if (!ds || position < 0)
        return;
    // The nearest known rows on both sides: those the dataset holds, or read before.
    const int heldFirst = m_offset;
    const int heldLast = m_offset + ds->fetchedRecordCount() - 1;
    int before = -1;
    Record beforeRow;
    int after = -1;
    Record afterRow;
    if (ds->fetchedRecordCount() > 0 && heldLast < position) {
        before = heldLast;
        beforeRow = ds->fetchedRecord(heldLast - m_offset);
    }
    if (ds->fetchedRecordCount() > 0 && heldFirst > position) {
        after = heldFirst;
        afterRow = ds->fetchedRecord(0);
    }
    auto below = m_read.lower_bound(position);
    if (below != m_read.begin()) {
        auto it = std::prev(below);
        if (it->first > before) {
            before = it->first;
            beforeRow = it->second;
        }
    }
    if (below != m_read.end() && (after < 0 || below->first < after)) {
        after = below->first;
        afterRow = below->second;
    }
    std::vector<Record> rows;
    int first = position;
    if (before >= 0 && position - before <= m_fetchSize) {
        // On from the known row before.
        rows = ds->readRowsAfter(beforeRow, m_fetchSize);
        first = before + 1;
    } else if (after >= 0 && after - position <= m_fetchSize) {
        rows = ds->readRowsBefore(afterRow, m_fetchSize);
        std::reverse(rows.begin(), rows.end());
        first = after - int(rows.size());
    } else {
        rows = ds->readRowsAt(position, m_fetchSize);
    }
    int last = first - 1;
    for (Record& row : rows) {
        ++last;
        const int held = last - m_offset;
        if (held >= 0 && held < ds->fetchedRecordCount())
            continue;
        m_read[last] = std::move(row);
    }
    while (m_read.size() > ReadRowsKept) {
        // Away with the rows farthest from the ones read now.
        if (position - m_read.begin()->first > std::prev(m_read.end())->first - position)
            m_read.erase(m_read.begin());
        else
            m_read.erase(std::prev(m_read.end()));
    }
    if (last >= first && !m_columns.isEmpty()) {
        auto rowOf = [this](int p) { return m_insertRow >= 0 && p >= m_insertRow ? p + 1 : p; };
        const int top = std::clamp(rowOf(first), 0, m_rows - 1);
        const int bottom = std::clamp(rowOf(last), 0, m_rows - 1);
        emit dataChanged(index(top, 0), index(bottom, int(m_columns.size()) - 1));
    }
}

// ---------------------------------------------------------------- the model

Field* DataSetTableModel::fieldAt(int column) const
{
    DataSet* ds = dataSet();
    if (!ds || column < 0 || column >= m_columns.size())
        return nullptr;
    return &ds->fieldAt(m_columns[column]);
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
    try {
        if (m_cellHook && (role == Qt::ForegroundRole || role == Qt::ToolTipRole || role == Qt::BackgroundRole)) {
            const QVariant hooked = m_cellHook(index.row(), field, role);
            if (hooked.isValid())
                return hooked;
        }
        if (role == Qt::TextAlignmentRole) {
            switch (field.alignment()) {
            case Alignment::Left: return int(Qt::AlignLeft | Qt::AlignVCenter);
            case Alignment::Right: return int(Qt::AlignRight | Qt::AlignVCenter);
            case Alignment::Center: return int(Qt::AlignCenter);
            }
            return QVariant();
        }
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole && role != RawValueRole)
            return QVariant();
        const Place place = placeOf(index.row());
        auto value = [&]() -> QVariant {
            switch (place.kind) {
            case Place::Inserting: return field.value();
            case Place::Held: return ds->recordValue(place.held, field.index());
            case Place::Read: return place.record->isPending(field.index()) ? QVariant() : place.record->value(field.index());
            default: return QVariant();
            }
        };
        if (place.kind == Place::Placeholder) {
            askForRow(index.row());
            return QVariant();
        }
        if (role == RawValueRole)
            return value();
        if (role == Qt::CheckStateRole) {
            if (!field.isBoolean())
                return QVariant();
            const QVariant v = value();
            return int(v.isValid() && v.toInt() != 0 ? Qt::Checked : Qt::Unchecked);
        }
        if (field.isBoolean() && role == Qt::DisplayRole)
            return QVariant();
        const bool display = role == Qt::DisplayRole;
        switch (place.kind) {
        case Place::Inserting: return field.getText(display);
        case Place::Held: return ds->recordText(place.held, field.index(), display);
        case Place::Read: return ds->recordText(*place.record, field.index(), display);
        default: return QVariant();
        }
    } catch (...) {
        // Painting goes on; the error is told once the event at hand is done.
        const std::exception_ptr error = std::current_exception();
        QMetaObject::invokeMethod(&m_fillTimer, [this, error] { report(error); }, Qt::QueuedConnection);
        return QVariant();
    }
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    Field* field = fieldAt(section);
    if (!field)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return field->displayLabel();
    case Qt::SizeHintRole: return QSize(field->displayWidth() * m_characterWidth + 2 * m_characterWidth, -1);
    default: return QVariant();
    }
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    DataSet* ds = dataSet();
    Field* field = fieldAt(index.column());
    if (ds && field && ds->canModify() && !field->isReadOnly() && !field->isBlob())
        f |= field->isBoolean() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

bool DataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    DataSet* ds = dataSet();
    Field* field = fieldAt(index.column());
    if (!ds || !field || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const bool check = role == Qt::CheckStateRole && field->isBoolean();
    if (!check && role != Qt::EditRole)
        return false;
    try {
        setCurrentRow(index.row());
        if (currentRow() != index.row())
            return false;
        ds->edit();
        if (check)
            field->setAsInteger(value.toInt() == Qt::Checked ? 1 : 0);
        else
            field->setText(value.toString());
        return true;
    } catch (...) {
        // The record stays in edit with what it had; the message says why.
        report(std::current_exception());
        return false;
    }
}

bool DataSetTableModel::canFetchMore(const QModelIndex& parent) const
{
    DataSet* ds = dataSet();
    return !parent.isValid() && ds && !m_counted && !m_changing && ds->canFetchMore();
}

void DataSetTableModel::fetchMore(const QModelIndex& parent)
{
    DataSet* ds = dataSet();
    if (parent.isValid() || !ds || m_changing || m_counted)
        return;
    try {
        ds->fetchMore(m_fetchSize);
        syncRowCount();
    } catch (...) {
        report(std::current_exception());
    }
}

void DataSetTableModel::sort(int column, Qt::SortOrder order)
{
    DataSet* ds = dataSet();
    Field* field = fieldAt(column);
    if (!ds || !field)
        return;
    try {
        ds->sortBy(field->fieldName(), order == Qt::DescendingOrder);
    } catch (...) {
        report(std::current_exception());
    }
}

} // namespace data
