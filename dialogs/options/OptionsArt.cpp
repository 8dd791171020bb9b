#include "dialogs/options/OptionsArt.h"

#include "dialogs/art/DialogArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dlg::art {

namespace {

QFont labelFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QPixmap optionsBackground(QSize size, const QString &title, const QList<BackgroundLabel> &labels,
                          const QList<QRect> &wells)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));

    // A dark steel panel with a yellow inner rim and the comic ink outline.
    QPainterPath panel;
    panel.addRoundedRect(r.adjusted(3, 3, -3, -3), 28, 28);
    QLinearGradient steel(r.topLeft(), r.bottomRight());
    steel.setColorAt(0, QColor(52, 58, 72));
    steel.setColorAt(1, QColor(18, 20, 28));
    p.fillPath(panel, steel);
    p.save();
    p.setClipPath(panel);
    // Fine diagonal hatching, as printed shading.
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    for (int x = -size.height(); x < size.width(); x += 7)
        p.drawLine(QPointF(x, 0), QPointF(x + size.height(), size.height()));
    p.restore();
    p.setPen(QPen(inkColour(), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);
    p.setPen(QPen(comicYellow(), 2));
    p.drawRoundedRect(r.adjusted(10, 10, -10, -10), 22, 22);

    // The title on a banner.
    const QRectF banner(30, 22, size.width() - 60, 44);
    p.setPen(QPen(inkColour(), 3));
    p.setBrush(comicYellow());
    p.drawRoundedRect(banner, 8, 8);
    p.setFont(labelFont(26, true));
    p.setPen(inkColour());
    p.drawText(banner, Qt::AlignCenter, title);

    for (const QRect &well : wells) {
        p.setPen(QPen(QColor(0, 0, 0, 160), 2));
        p.setBrush(QColor(67, 67, 67));
        p.drawRoundedRect(QRectF(well).adjusted(-3, -3, 3, 3), 4, 4);
    }

    for (const BackgroundLabel &label : labels) {
        p.setFont(labelFont(label.heading ? 17 : 14, label.heading));
        p.setPen(label.heading ? comicYellow() : QColor(235, 235, 235));
        p.drawText(label.place, Qt::AlignLeft | Qt::AlignVCenter, label.text);
        if (label.heading) {
            p.setPen(QPen(comicYellow(), 1.5));
            p.drawLine(QPointF(label.place.left(), label.place.bottom() + 2),
                       QPointF(label.place.right(), label.place.bottom() + 2));
        }
    }
    return pixmap;
}

QPixmap switchPicture(bool on, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = track.height() / 2;
    QLinearGradient face(track.topLeft(), track.bottomLeft());
    face.setColorAt(0, on ? QColor(90, 200, 100) : QColor(120, 120, 120));
    face.setColorAt(1, on ? QColor(30, 130, 50) : QColor(70, 70, 70));
    p.setPen(QPen(inkColour(), 2));
    p.setBrush(face);
    p.drawRoundedRect(track, radius, radius);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qMax(8, int(track.height() * 0.5)));
    font.setBold(true);
    p.setFont(font);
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
    return pixmap;
}

} // namespace dlg::art
