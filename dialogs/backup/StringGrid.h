#pragma once

#include <QTableWidget>

namespace dlg {

// A grid of texts counted the way the service window speaks of its grids:
// with a header row, the header is row 0 and the data begin at row 1;
// without one, the data begin at row 0.
//
// A file grid moves on like a form: Ctrl+Tab goes to the next column, from
// the last column to the first of the next row (a row is added at the end);
// Enter on a cell that holds text does the same.
class StringGrid : public QTableWidget
{
    Q_OBJECT

public:
    StringGrid(const QStringList &headers, int columns, QWidget *parent = nullptr);

    bool hasHeaderRow() const { return m_headerRow; }
    // Rows including the header row.
    int rows() const;
    void setRows(int rows);
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);

    // Form-like moving with Ctrl+Tab and Enter (the file grids).
    void setMovesOn(bool on) { m_movesOn = on; }
    // The next cell in reading order; a row is added after the last one.
    void moveOn();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    int tableRow(int row) const { return m_headerRow ? row - 1 : row; }
    bool currentHasText() const;

    bool m_headerRow;
    bool m_movesOn = false;
};

} // namespace dlg
