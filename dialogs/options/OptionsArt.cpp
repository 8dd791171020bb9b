#include "dialogs/options/OptionsArt.h"

#include "dialogs/art/DialogArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace dlg::art {

QPixmap switchPicture(bool on, QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        const QRectF track = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
        const qreal radius = track.height() / 2;
        QLinearGradient face(track.topLeft(), track.bottomLeft());
        face.setColorAt(0, on ? QColor(90, 200, 100) : QColor(120, 120, 120));
        face.setColorAt(1, on ? QColor(30, 130, 50) : QColor(70, 70, 70));
        p.setPen(QPen(inkColour(), 2));
        p.setBrush(face);
        p.drawRoundedRect(track, radius, radius);
        p.setFont(comicFont(qMax(8, int(track.height() * 0.5))));
        p.setPen(Qt::white);
        const QRectF knob = on ? QRectF(track.right() - track.height(), track.top(), track.height(), track.height())
                               : QRectF(track.left(), track.top(), track.height(), track.height());
        const QRectF words = on ? QRectF(track.left(), track.top(), track.width() - track.height(), track.height())
                                : QRectF(knob.right(), track.top(), track.width() - track.height(), track.height());
        p.drawText(words, Qt::AlignCenter, on ? QStringLiteral("AN") : QStringLiteral("AUS"));
        QRadialGradient shine(knob.center() - QPointF(radius / 3, radius / 3), radius * 1.2);
        shine.setColorAt(0, Qt::white);
        shine.setColorAt(1, paperColour().darker(120));
        p.setPen(QPen(inkColour(), 2));
        p.setBrush(shine);
        p.drawEllipse(knob.adjusted(1, 1, -1, -1));
    });
}

} // namespace dlg::art
