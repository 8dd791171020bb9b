#include "views/tree/StateImages.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace treeview {

namespace {

const QColor kCover(235, 180, 40);
const QColor kOutline(200, 200, 210);
const QColor kTick(80, 220, 100);

void comic(QPainter &p, const QRectF &rect, bool filled)
{
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(filled ? QBrush(kCover) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(rect, 1.5, 1.5);
    // The spine.
    p.drawLine(QPointF(rect.left() + 2.5, rect.top() + 0.5), QPointF(rect.left() + 2.5, rect.bottom() - 0.5));
}

void tick(QPainter &p)
{
    p.setPen(QPen(kTick, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(6.5, 10), QPointF(9, 13), QPointF(15, 5)}));
}

QPixmap draw(int image)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case 0:
        comic(p, QRectF(5.5, 1.5, 9, 11), true);
        comic(p, QRectF(3.5, 2.5, 9, 11), true);
        comic(p, QRectF(1.5, 3.5, 9, 11), true);
        break;
    case 1:
        p.setPen(QPen(kOutline, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(1.5, 8.5), QPointF(1.5, 13.5), QPointF(14.5, 13.5), QPointF(14.5, 8.5)}));
        break;
    case 2:
        comic(p, QRectF(2.5, 1.5, 10, 13), true);
        tick(p);
        break;
    case 3:
        comic(p, QRectF(2.5, 1.5, 10, 13), true);
        break;
    case 4:
        comic(p, QRectF(2.5, 1.5, 10, 13), false);
        tick(p);
        break;
    case 5:
        comic(p, QRectF(2.5, 1.5, 10, 13), false);
        break;
    default:
        break;
    }
    return pixmap;
}

} // namespace

QPixmap stateImage(int image)
{
    static std::array<QPixmap, 6> images;
    if (image < 0 || image >= int(images.size()))
        return {};
    if (images[size_t(image)].isNull())
        images[size_t(image)] = draw(image);
    return images[size_t(image)];
}

} // namespace treeview
