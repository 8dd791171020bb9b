#include "views/tree/SkarbTreeControl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

const QColor kLineColour(150, 150, 160);

} // namespace

TSkarbTreeControl::TSkarbTreeControl(QWidget *parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setIndentation(19);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setExpandsOnDoubleClick(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    setPalette(colours);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(11);
    setFont(bold);
}

void TSkarbTreeControl::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QScrollBar *sideways = horizontalScrollBar();
    const int left = sideways->value();
    QTreeView::scrollTo(index, hint);
    sideways->setValue(left);
}

int TSkarbTreeControl::rowsPerPage() const
{
    const int row = std::max(sizeHintForRow(0), 1);
    return std::max(viewport()->height() / row - 1, 1);
}

QModelIndex TSkarbTreeControl::sibling(const QModelIndex &index, int distance) const
{
    if (!index.isValid() || !model())
        return index;
    const int rows = model()->rowCount(index.parent());
    const int row = std::clamp(index.row() + distance, 0, std::max(rows - 1, 0));
    return model()->index(row, 0, index.parent());
}

void TSkarbTreeControl::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const int rows = model()->rowCount(current.parent());
    QModelIndex target;
    switch (event->key()) {
    case Qt::Key_Up: target = sibling(current, -1); break;
    case Qt::Key_Down: target = sibling(current, 1); break;
    case Qt::Key_PageUp: target = sibling(current, -rowsPerPage()); break;
    case Qt::Key_PageDown: target = sibling(current, rowsPerPage()); break;
    case Qt::Key_Home: target = sibling(current, -rows); break;
    case Qt::Key_End: target = sibling(current, rows); break;
    default:
        QTreeView::keyPressEvent(event);
        return;
    }
    setCurrentIndex(target);
    scrollTo(target);
    event->accept();
}

void TSkarbTreeControl::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Base));
    const int indent = indentation();
    QList<QModelIndex> chain; // the node and its ancestors, outermost first
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        chain.prepend(i);
    const int cy = rect.top() + rect.height() / 2;
    painter->setPen(QPen(kLineColour, 1, Qt::DotLine));
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QModelIndex node = chain[depth];
        const int x = rect.left() + depth * indent;
        const int cx = x + indent / 2;
        const bool hasNext = node.row() + 1 < model()->rowCount(node.parent());
        if (depth + 1 < chain.size()) {
            if (hasNext)
                painter->drawLine(cx, rect.top(), cx, rect.bottom());
            continue;
        }
        painter->drawLine(cx, rect.top(), cx, hasNext ? rect.bottom() : cy);
        painter->drawLine(cx, cy, x + indent, cy);
        if (!model()->hasChildren(node))
            continue;
        // A raised box with plus or minus.
        const QRect box(cx - 5, cy - 5, 10, 10);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(200, 200, 205));
        painter->drawRect(box);
        painter->setPen(QPen(Qt::white, 1));
        painter->drawLine(box.topLeft(), box.topRight());
        painter->drawLine(box.topLeft(), box.bottomLeft());
        painter->setPen(QPen(QColor(90, 90, 95), 1));
        painter->drawLine(box.bottomLeft(), box.bottomRight());
        painter->drawLine(box.topRight(), box.bottomRight());
        painter->setPen(QPen(Qt::black, 1));
        painter->drawLine(cx - 3, cy, cx + 3, cy);
        if (!isExpanded(node))
            painter->drawLine(cx, cy - 3, cx, cy + 3);
        painter->setPen(QPen(kLineColour, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
    }
    painter->restore();
}
