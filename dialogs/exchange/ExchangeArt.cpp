#include "dialogs/exchange/ExchangeArt.h"

#include "dialogs/art/DialogArt.h"

#include <QPainter>
#include <QPainterPath>

namespace dlg::art {

namespace {

// A burst with a word in the upper right corner of a background.
QPixmap withBadge(QPixmap background, const QString &word, const QColor &fill)
{
    QPainter p(&background);
    p.setRenderHint(QPainter::Antialiasing);
    drawBurst(p, QPointF(background.width() - 58, 52), 36, fill, word, inkColour());
    return background;
}

} // namespace

QPixmap exportBackground(QSize size)
{
    return withBadge(panelBackground(size, QColor(20, 96, 80), QColor(6, 32, 28), QColor(40, 150, 120)),
                     QStringLiteral("RAUS!"), comicYellow());
}

QPixmap importBackground(QSize size)
{
    return withBadge(panelBackground(size, QColor(28, 60, 130), QColor(8, 16, 46), QColor(60, 110, 200)),
                     QStringLiteral("REIN!"), comicYellow());
}

QPixmap importTreeBackground(QSize size)
{
    return panelBackground(size, QColor(36, 36, 48), QColor(10, 10, 16), QColor(80, 80, 110));
}

QPixmap combinationBackground(QSize size)
{
    return withBadge(panelBackground(size, QColor(90, 30, 110), QColor(28, 8, 36), QColor(160, 70, 190)),
                     QStringLiteral("WAS?"), comicYellow());
}

QPixmap resetGlyph(int size)
{
    QPainterPath arrow;
    arrow.arcMoveTo(QRectF(28, 28, 44, 44), 60);
    arrow.arcTo(QRectF(28, 28, 44, 44), 60, 280);
    arrow.moveTo(60, 24);
    arrow.lineTo(62, 36);
    arrow.lineTo(50, 38);
    return roundGlyph(size, comicBlue(), arrow);
}

QPixmap helpGlyph(int size)
{
    QPainterPath mark;
    mark.moveTo(38, 40);
    mark.cubicTo(38, 24, 64, 24, 63, 40);
    mark.cubicTo(62, 50, 50, 50, 50, 60);
    mark.moveTo(50, 72);
    mark.lineTo(50, 73);
    return roundGlyph(size, QColor(120, 70, 170), mark);
}

QPixmap magnifierGlyph(int size)
{
    QPainterPath lens;
    lens.addEllipse(QRectF(26, 26, 34, 34));
    lens.moveTo(56, 56);
    lens.lineTo(74, 74);
    return roundGlyph(size, QColor(40, 140, 150), lens);
}

QPixmap scissorsGlyph(int size)
{
    QPainterPath cut;
    // Two finger rings and the open blades.
    cut.addEllipse(QRectF(26, 56, 18, 18));
    cut.addEllipse(QRectF(56, 56, 18, 18));
    cut.moveTo(40, 57);
    cut.lineTo(62, 22);
    cut.moveTo(60, 57);
    cut.lineTo(38, 22);
    return roundGlyph(size, QColor(230, 130, 20), cut);
}

QPixmap checkToggleGlyph(QSize size, const QString &label, bool ticked)
{
    return drawnPicture(size, [&](QPainter &p) {
        const qreal box = size.height() - 6;
        const QRectF boxRect(3, 3, box, box);
        p.setPen(QPen(inkColour(), 3));
        p.setBrush(paperColour());
        p.drawRoundedRect(boxRect, 5, 5);
        if (ticked) {
            QPainterPath tick;
            tick.moveTo(boxRect.left() + box * 0.2, boxRect.top() + box * 0.52);
            tick.lineTo(boxRect.left() + box * 0.42, boxRect.top() + box * 0.74);
            tick.lineTo(boxRect.left() + box * 0.82, boxRect.top() + box * 0.24);
            p.setPen(QPen(QColor(30, 140, 60), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        p.setPen(Qt::white);
        p.setFont(comicFont(qMax(10, int(box * 0.5))));
        p.drawText(QRectF(box + 14, 0, size.width() - box - 14, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   label);
    });
}

QPixmap labelToggleGlyph(QSize size, const QString &label, bool down)
{
    return drawnPicture(size, [&](QPainter &p) {
        const QRectF face(3, 3, size.width() - 8, size.height() - 8);
        // Raised: a shadow below and to the right; pressed: the face sits in it.
        const QPointF shift = down ? QPointF(2, 2) : QPointF(0, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(inkColour());
        p.drawRoundedRect(face.translated(3, 3), 8, 8);
        p.setPen(QPen(inkColour(), 3));
        p.setBrush(down ? comicRed() : comicYellow());
        p.drawRoundedRect(face.translated(shift), 8, 8);
        p.setPen(down ? Qt::white : inkColour());
        p.setFont(comicFont(qMax(10, int(size.height() * 0.3))));
        p.drawText(face.translated(shift).adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, label);
    });
}

} // namespace dlg::art
