#include "views/tree/TreeNodeDelegate.h"

#include "views/tree/SkarbTreeModel.h"

#include <QPainter>

namespace {

constexpr int kImageSize = 16;
constexpr int kGap = 4;

} // namespace

int TreeNodeDelegate::columnWidth(const QFont &font, int widthInA)
{
    return QFontMetrics(font).horizontalAdvance(QString(widthInA, u'A'));
}

void TreeNodeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SkarbTreeModel *>(index.model());
    if (!model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? QColor(0, 60, 160) : index.data(Qt::BackgroundRole).value<QColor>());
    int x = option.rect.left() + 2;
    const QPixmap image = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!image.isNull())
        painter->drawPixmap(x, option.rect.top() + (option.rect.height() - kImageSize) / 2, image);
    x += kImageSize + kGap;
    if (SkarbTreeModel::levelOf(index) == treeview::Level::Story)
        x -= treeview::kStoryShift;
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    const QFontMetrics metrics(option.font);
    for (const treeview::NodeColumn &column : model->columns(index)) {
        const int width = columnWidth(option.font, column.widthInA);
        const QRect cell(x, option.rect.top(), width, option.rect.height());
        // Drawn as it is: no mnemonics, an ellipsis at the end when it is too long.
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          metrics.elidedText(column.text, Qt::ElideRight, width));
        x += width;
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(255, 221, 0), 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize TreeNodeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SkarbTreeModel *>(index.model());
    int width = kImageSize + kGap + 2;
    if (model)
        for (const treeview::NodeColumn &column : model->columns(index))
            width += columnWidth(option.font, column.widthInA);
    return QSize(width, std::max(QFontMetrics(option.font).height() + 4, kImageSize + 2));
}
