#pragma once

#include <QTreeView>

// The tree control of the tree view: black with white bold text, lines
// and raised expand buttons drawn here, one row selected at a time, and the
// keys that move the selection (up, down, page up and down, home, end) stay
// among the nodes of one level: they move to the siblings of the current node.
class TSkarbTreeControl : public QTreeView
{
    Q_OBJECT

public:
    explicit TSkarbTreeControl(QWidget *parent = nullptr);

    // Brings the node into view without scrolling sideways: the columns start at the left.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    // The sibling `distance` rows away, kept within the parent's rows.
    QModelIndex sibling(const QModelIndex &index, int distance) const;
    int rowsPerPage() const;
};
