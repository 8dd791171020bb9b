#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/ErrorReporter.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

class QItemSelectionModel;

namespace data {

// A Qt table model over a data source, for grids: one column per visible
// field, the record being inserted shown at its place. It follows the
// dataset's row events (a row came, went or changed, the cursor moved) and
// resets only when the rows change as a whole, so a view keeps its current
// index and selection. Editing a cell moves the dataset to its row, puts it
// into edit state and sets the field's text.
//
// A dataset read by key gets as many rows as the server counts; rows away
// from those the dataset holds are placeholders until they come into view,
// then read in packets next to rows known already (or at their position).
// Other datasets show the rows read so far and read more on fetchMore().
//
// No error leaves the model into Qt: those of setData, fetchMore and the
// model's slots go to the error handler (or the layer's reporter, see
// ErrorReporter.h); a record that failed to take a value stays in edit.
class DataSetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The field's value as the dataset holds it.
    static constexpr int RawValueRole = Qt::UserRole + 1;
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    // Foreground colour, tool tip (or any other role) of a cell, set by the pages;
    // an invalid QVariant for the default.
    using CellHook = std::function<QVariant(int row, const Field& field, int role)>;

    explicit DataSetTableModel(QObject* parent = nullptr);
    ~DataSetTableModel() override;

    DataSource* dataSource() const;
    void setDataSource(DataSource* source);
    DataSet* dataSet() const;

    // Rows read per fetchMore() and per packet of placeholder rows.
    int fetchSize() const { return m_fetchSize; }
    void setFetchSize(int rows) { m_fetchSize = std::max(rows, 1); }
    void setErrorHandler(ErrorHandler handler) { m_errorHandler = std::move(handler); }
    void setCellHook(CellHook hook) { m_cellHook = std::move(hook); }
    // Pixels per character of the view's font, for the size hints of the columns.
    int characterWidth() const { return m_characterWidth; }
    void setCharacterWidth(int pixels) { m_characterWidth = std::max(pixels, 1); }

    // The field shown in a column, nullptr outside.
    Field* fieldAt(int column) const;
    // Row of the dataset's current record, -1 when there is none.
    int currentRow() const;
    // Moves the dataset to a row (errors go to the error handler).
    void setCurrentRow(int row);
    // Keeps a view's current row and the dataset's current record together.
    void followSelection(QItemSelectionModel* selection);
    // Reads the placeholder rows a view asked for (otherwise done right after
    // the event that asked).
    void fillPendingRows();
    // Whether a row is a placeholder not read yet.
    bool isPlaceholder(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // A new order of the rows, read by the dataset (on the server where it can).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void currentRowChanged(int row);

private:
    class Link;
    friend class Link;

    // Where a model row lies: the record being inserted, a row the dataset holds
    // (index among those), a row read for display, or a placeholder.
    struct Place {
        enum Kind { None, Inserting, Held, Read, Placeholder } kind = None;
        int held = -1;
        const Record* record = nullptr;
    };
    Place placeOf(int row) const;
    // Position in the dataset's order of a model row (the record being inserted
    // takes no position).
    int positionOf(int row) const;
    int rowOfHeld(int held) const;

    void reset();
    void syncRowCount();
    void updateColumns();
    void rowInserted(int held);
    void rowRemoved(int held);
    void rowChanged(int held);
    void recordChanged(Field* field);
    void scrolled();
    void emitRowChanged(int row);
    void report(std::exception_ptr error) const;
    // Reads the rows around a position for display.
    void readRowsAround(int position);
    void askForRow(int row) const;

    std::unique_ptr<Link> m_link;
    QVector<int> m_columns; // field index per column
    int m_rows = 0;
    int m_fetchSize = 64;
    int m_characterWidth = 7;
    bool m_counted = false;  // rows as the server counts them
    int m_offset = 0;        // counted: position of the first row the dataset holds
    int m_insertRow = -1;    // row of the record being inserted
    // While a row change is announced the dataset has made it already: rows from
    // m_shiftFrom on show what stood one row further (+1) or back (-1), as before.
    int m_shiftFrom = -1;
    int m_shift = 0;
    bool m_changing = false;
    bool m_following = false;
    ErrorHandler m_errorHandler;
    CellHook m_cellHook;
    // Rows read for display, by position.
    std::map<int, Record> m_read;
    mutable std::vector<int> m_wanted; // placeholder rows asked for
    mutable QTimer m_fillTimer;
    QPointer<QItemSelectionModel> m_selection;
};

} // namespace data
