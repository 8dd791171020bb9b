#include "dialogs/erredit/GradientCaption.h"

#include <QLinearGradient>
#include <QPainter>

namespace dlg {

GradientCaption::GradientCaption(QWidget *parent)
    : QWidget(parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GradientCaption::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

QSize GradientCaption::sizeHint() const
{
    return {200, fontMetrics().height() + 8};
}

void GradientCaption::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    p.fillRect(rect(), gradient);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(m_caption, Qt::ElideMiddle, width() - 12));
}

} // namespace dlg
