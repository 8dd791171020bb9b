#include "dialogs/backup/BackupArt.h"

#include "dialogs/art/DialogArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dlg::art {

namespace {

// The archive box the comics go into: a brown carton with a label.
void archiveBox(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(QPen(inkColour(), 2.5));
    QLinearGradient carton(r.topLeft(), r.bottomLeft());
    carton.setColorAt(0, QColor(196, 142, 84));
    carton.setColorAt(1, QColor(140, 94, 50));
    p.setBrush(carton);
    p.drawRoundedRect(r, 4, 4);
    // The flap, open at the back.
    QPainterPath flap;
    flap.moveTo(r.left() + 4, r.top());
    flap.lineTo(r.left() + 16, r.top() - r.height() * 0.28);
    flap.lineTo(r.right() - 16, r.top() - r.height() * 0.28);
    flap.lineTo(r.right() - 4, r.top());
    p.setBrush(QColor(170, 118, 66));
    p.drawPath(flap);
    const QRectF label(r.center().x() - r.width() * 0.28, r.top() + r.height() * 0.3, r.width() * 0.56, r.height() * 0.34);
    p.setBrush(paperColour());
    p.setPen(QPen(inkColour(), 1.5));
    p.drawRect(label);
    p.setPen(QPen(inkColour(), 1.2));
    for (int i = 1; i <= 2; ++i) {
        const qreal y = label.top() + label.height() * i / 3;
        p.drawLine(QPointF(label.left() + 6, y), QPointF(label.right() - 6, y));
    }
    p.restore();
}

} // namespace

QPixmap archiveBackground(QSize size, const QString &word, const QColor &top, const QColor &bottom)
{
    return drawnPicture(size, [&](QPainter &p) {
        const QRectF r(QPointF(0, 0), QSizeF(size));

        // The panel, cut at one corner like a file card, with stripes of a
        // slightly lighter shade.
        QPainterPath panel;
        const QRectF inner = r.adjusted(3, 3, -3, -3);
        const qreal cut = 34;
        panel.moveTo(inner.left() + 18, inner.top());
        panel.lineTo(inner.right() - cut, inner.top());
        panel.lineTo(inner.right(), inner.top() + cut);
        panel.lineTo(inner.right(), inner.bottom() - 18);
        panel.quadTo(inner.bottomRight(), QPointF(inner.right() - 18, inner.bottom()));
        panel.lineTo(inner.left() + 18, inner.bottom());
        panel.quadTo(inner.bottomLeft(), QPointF(inner.left(), inner.bottom() - 18));
        panel.lineTo(inner.left(), inner.top() + 18);
        panel.quadTo(inner.topLeft(), QPointF(inner.left() + 18, inner.top()));
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        drawComicPanel(p, panel, gradient, 4, [&](QPainter &inside) {
            inside.setPen(QPen(QColor(255, 255, 255, 18), 9));
            for (qreal x = -r.height(); x < r.width(); x += 26)
                inside.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
        });
        p.setPen(QPen(comicYellow(), 2));
        p.drawLine(QPointF(inner.left() + 20, inner.top() + 58), QPointF(inner.right() - 20, inner.top() + 58));

        // The comics and their box, top right.
        const QRectF box(r.right() - 104, 40, 72, 30);
        const QColor covers[3] = {comicRed(), comicBlue(), comicYellow().darker(115)};
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(box.left() + 14 + i * 22, box.top() + 8);
            p.rotate(-16 + i * 16);
            drawComicCover(p, QRectF(-11, -34, 22, 32), covers[i], QStringLiteral("!"));
            p.restore();
        }
        archiveBox(p, box);

        drawBurst(p, QPointF(86, 32), 30, comicYellow(), QString(), inkColour());
        p.setPen(inkColour());
        QFont font = comicFont(22);
        font.setItalic(true);
        p.setFont(font);
        p.drawText(QRectF(22, 12, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, word);
    });
}

} // namespace dlg::art
