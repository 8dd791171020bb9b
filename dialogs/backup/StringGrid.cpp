#include "dialogs/backup/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace dlg {

StringGrid::StringGrid(const QStringList &headers, int columns, QWidget *parent)
    : QTableWidget(parent)
    , m_headerRow(!headers.isEmpty())
{
    setColumnCount(columns);
    verticalHeader()->hide();
    if (m_headerRow)
        setHorizontalHeaderLabels(headers);
    else
        horizontalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setRows(m_headerRow ? 2 : 1);
}

int StringGrid::rows() const
{
    return rowCount() + (m_headerRow ? 1 : 0);
}

void StringGrid::setRows(int rows)
{
    setRowCount(std::max(0, tableRow(rows)));
}

QString StringGrid::text(int row, int column) const
{
    if (m_headerRow && row == 0) {
        const QTableWidgetItem *header = horizontalHeaderItem(column);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem *cell = item(tableRow(row), column);
    return cell ? cell->text() : QString();
}

void StringGrid::setText(int row, int column, const QString &text)
{
    if (row >= rows())
        setRows(row + 1);
    const int at = tableRow(row);
    if (QTableWidgetItem *cell = item(at, column))
        cell->setText(text);
    else
        setItem(at, column, new QTableWidgetItem(text));
}

bool StringGrid::currentHasText() const
{
    const QTableWidgetItem *cell = currentItem();
    return cell && !cell->text().isEmpty();
}

void StringGrid::moveOn()
{
    int row = std::max(0, currentRow());
    int column = currentColumn() + 1;
    if (column >= columnCount()) {
        column = 0;
        ++row;
        if (row >= rowCount())
            setRowCount(row + 1);
    }
    setCurrentCell(row, column);
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    const bool ctrlTab = event->key() == Qt::Key_Tab && event->modifiers().testFlag(Qt::ControlModifier);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_movesOn && (ctrlTab || (enter && currentHasText()))) {
        moveOn();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab ends an edit with "next item", Enter with "submit": both move on
    // the grid's own way, Enter only from a cell that holds text.
    if (m_movesOn && (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::SubmitModelCache)) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (hint == QAbstractItemDelegate::EditNextItem || currentHasText())
            moveOn();
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

} // namespace dlg
