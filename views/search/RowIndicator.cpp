#include "views/search/RowIndicator.h"

#include "platform/data/DataSetTableModel.h"

#include <QPainter>
#include <QPainterPath>

RowIndicator::RowIndicator(data::DataSetTableModel* model, QWidget* parent)
    : QHeaderView(Qt::Vertical, parent), m_model(model)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setFixedWidth(14);
    connect(m_model, &data::DataSetTableModel::currentRowChanged, viewport(), qOverload<>(&QWidget::update));
}

void RowIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, QColor(58, 61, 72));
    painter->setPen(QColor(30, 31, 38));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (logicalIndex == m_model->currentRow()) {
        const QPointF centre = QRectF(rect).center();
        QPainterPath arrow;
        arrow.moveTo(centre + QPointF(-3, -4));
        arrow.lineTo(centre + QPointF(3, 0));
        arrow.lineTo(centre + QPointF(-3, 4));
        arrow.closeSubpath();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(arrow, QColor(255, 214, 48));
    }
    painter->restore();
}
