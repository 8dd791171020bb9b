#include "dialogs/lookup/LookupArt.h"

#include "dialogs/art/DialogArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace dlg::art {

QPixmap listButtonPicture(const QString &label, QSize size, bool down)
{
    return drawnPicture(size, [&](QPainter &p) {
        const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
        QLinearGradient face(plate.topLeft(), plate.bottomLeft());
        if (down) {
            face.setColorAt(0, comicYellow().darker(115));
            face.setColorAt(1, comicYellow());
        } else {
            face.setColorAt(0, comicBlue().lighter(130));
            face.setColorAt(1, comicBlue().darker(140));
        }
        p.setPen(QPen(inkColour(), 2.5));
        p.setBrush(face);
        p.drawRoundedRect(plate, 8, 8);
        // A pressed plate shows its shadow on the top edge.
        if (down) {
            p.setPen(QPen(QColor(0, 0, 0, 90), 2));
            p.drawLine(plate.topLeft() + QPointF(8, 3), plate.topRight() + QPointF(-8, 3));
        }
        p.setFont(comicFont(qMax(9, int(plate.height() * 0.5))));
        p.setPen(down ? inkColour() : Qt::white);
        p.drawText(plate.translated(0, down ? 1 : 0), Qt::AlignCenter, label);
    });
}

} // namespace dlg::art
