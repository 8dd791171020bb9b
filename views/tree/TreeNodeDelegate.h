#pragma once

#include <QStyledItemDelegate>

// Draws a node of the tree as its columns side by side from the node's left
// edge: the state image, then each text in a column as wide as a run of
// "A" of the column's length in the view's font, cut with an ellipsis when
// it does not fit. Story nodes start two pixels further left.
class TreeNodeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The width of a column of n "A" in the font.
    static int columnWidth(const QFont &font, int widthInA);
};
