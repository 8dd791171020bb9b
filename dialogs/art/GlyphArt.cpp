#include "dialogs/art/GlyphArt.h"

#include "dialogs/art/DialogArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace dlg::art {

namespace {

constexpr int kBugFrames = 8;

// The symbols live on a 100 x 100 grid; strokes are white and round.
void drawSymbol(QPainter &p, Symbol symbol)
{
    const QPen stroke(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thin(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    switch (symbol) {
    case Symbol::Plus:
        p.drawLine(QPointF(50, 28), QPointF(50, 72));
        p.drawLine(QPointF(28, 50), QPointF(72, 50));
        break;
    case Symbol::Minus:
        p.drawLine(QPointF(28, 50), QPointF(72, 50));
        break;
    case Symbol::Cross:
        p.drawLine(QPointF(33, 33), QPointF(67, 67));
        p.drawLine(QPointF(67, 33), QPointF(33, 67));
        break;
    case Symbol::Tick: {
        QPainterPath tick;
        tick.moveTo(29, 52);
        tick.lineTo(44, 67);
        tick.lineTo(72, 35);
        p.drawPath(tick);
        break;
    }
    case Symbol::Pencil: {
        p.setPen(thin);
        QPolygonF pencil;
        pencil << QPointF(30, 70) << QPointF(34, 56) << QPointF(62, 28) << QPointF(72, 38) << QPointF(44, 66);
        p.setBrush(Qt::white);
        p.drawPolygon(pencil);
        break;
    }
    case Symbol::Copy:
        p.setPen(thin);
        p.drawRoundedRect(QRectF(26, 24, 32, 40), 4, 4);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(42, 38, 32, 40), 4, 4);
        break;
    case Symbol::Printer:
        p.setPen(thin);
        p.drawRect(QRectF(36, 24, 28, 18));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(24, 42, 52, 24), 5, 5);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(36, 58, 28, 18));
        break;
    case Symbol::Exit: {
        p.setPen(thin);
        p.drawRect(QRectF(28, 24, 28, 52));
        p.setPen(stroke);
        p.drawLine(QPointF(48, 50), QPointF(76, 50));
        QPainterPath head;
        head.moveTo(66, 40);
        head.lineTo(76, 50);
        head.lineTo(66, 60);
        p.drawPath(head);
        break;
    }
    case Symbol::Folder: {
        p.setPen(thin);
        p.setBrush(Qt::white);
        QPainterPath folder;
        folder.moveTo(24, 34);
        folder.lineTo(42, 34);
        folder.lineTo(47, 40);
        folder.lineTo(76, 40);
        folder.lineTo(76, 70);
        folder.lineTo(24, 70);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case Symbol::Database:
        p.setPen(thin);
        for (const qreal top : {26.0, 42.0, 58.0}) {
            p.setBrush(top == 26.0 ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            p.drawEllipse(QRectF(30, top, 40, 14));
        }
        p.drawLine(QPointF(30, 33), QPointF(30, 65));
        p.drawLine(QPointF(70, 33), QPointF(70, 65));
        break;
    case Symbol::Document:
        p.setPen(thin);
        p.drawRoundedRect(QRectF(32, 22, 36, 56), 4, 4);
        for (const qreal y : {36.0, 48.0, 60.0})
            p.drawLine(QPointF(40, y), QPointF(60, y));
        break;
    case Symbol::Envelope:
        p.setPen(thin);
        p.drawRoundedRect(QRectF(24, 32, 52, 36), 4, 4);
        p.drawPolyline(QPolygonF() << QPointF(26, 35) << QPointF(50, 54) << QPointF(74, 35));
        break;
    }
}

QPixmap bugFrame(int frame, QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        p.scale(size.width() / 100.0, size.height() / 100.0);
        const qreal phase = 2 * M_PI * frame / kBugFrames;
        // Six legs that step in two groups of three.
        p.setPen(QPen(inkColour(), 5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const qreal y = 40 + i * 14;
            const qreal swing = qSin(phase + (i % 2 ? M_PI : 0)) * 7;
            p.drawLine(QPointF(38, y), QPointF(18, y + swing));
            p.drawLine(QPointF(62, y), QPointF(82, y - swing));
        }
        // Feelers that wave.
        const qreal wave = qSin(phase * 2) * 5;
        p.drawLine(QPointF(44, 26), QPointF(34 + wave, 8));
        p.drawLine(QPointF(56, 26), QPointF(66 - wave, 8));
        p.setBrush(comicRed());
        p.drawEllipse(QRectF(32, 30, 36, 48));
        p.setBrush(inkColour());
        p.drawEllipse(QRectF(40, 18, 20, 16));
        p.drawLine(QPointF(50, 32), QPointF(50, 78));
        p.setPen(Qt::NoPen);
        for (const QPointF spot : {QPointF(42, 46), QPointF(58, 50), QPointF(44, 64), QPointF(57, 66)})
            p.drawEllipse(spot, 3.5, 3.5);
    });
}

} // namespace

QPixmap steelPanelBackground(QSize size, const QString &title, const QList<BackgroundLabel> &labels,
                             const QList<QRect> &wells)
{
    return drawnPicture(size, [&](QPainter &p) {
        const QRectF r(QPointF(0, 0), QSizeF(size));

        // A dark steel panel with a yellow inner rim and the comic ink outline.
        QPainterPath panel;
        panel.addRoundedRect(r.adjusted(3, 3, -3, -3), 28, 28);
        QLinearGradient steel(r.topLeft(), r.bottomRight());
        steel.setColorAt(0, QColor(52, 58, 72));
        steel.setColorAt(1, QColor(18, 20, 28));
        drawComicPanel(p, panel, steel, 5, [&](QPainter &inside) {
            // Fine diagonal hatching, as printed shading.
            inside.setPen(QPen(QColor(255, 255, 255, 10), 1));
            for (int x = -size.height(); x < size.width(); x += 7)
                inside.drawLine(QPointF(x, 0), QPointF(x + size.height(), size.height()));
        });
        p.setPen(QPen(comicYellow(), 2));
        p.drawRoundedRect(r.adjusted(10, 10, -10, -10), 22, 22);

        // The title on a banner.
        const QRectF banner(30, 22, size.width() - 60, 44);
        p.setPen(QPen(inkColour(), 3));
        p.setBrush(comicYellow());
        p.drawRoundedRect(banner, 8, 8);
        p.setFont(comicFont(26));
        p.setPen(inkColour());
        p.drawText(banner, Qt::AlignCenter, title);

        for (const QRect &well : wells) {
            p.setPen(QPen(QColor(0, 0, 0, 160), 2));
            p.setBrush(QColor(67, 67, 67));
            p.drawRoundedRect(QRectF(well).adjusted(-3, -3, 3, 3), 4, 4);
        }

        for (const BackgroundLabel &label : labels) {
            p.setFont(comicFont(label.heading ? 17 : 14, label.heading));
            p.setPen(label.heading ? comicYellow() : QColor(235, 235, 235));
            p.drawText(label.place, Qt::AlignLeft | Qt::AlignVCenter, label.text);
            if (label.heading) {
                p.setPen(QPen(comicYellow(), 1.5));
                p.drawLine(QPointF(label.place.left(), label.place.bottom() + 2),
                           QPointF(label.place.right(), label.place.bottom() + 2));
            }
        }
    });
}

QPixmap symbolGlyph(Symbol symbol, int size, const QColor &face)
{
    return drawnPicture(QSize(size, size), [&](QPainter &p) {
        const QRectF body(2, 2, size - 4, size - 4);
        // Lit from the top left, with a darker rim and the comic ink outline.
        QRadialGradient light(body.topLeft() + QPointF(size * 0.3, size * 0.25), size * 0.8);
        light.setColorAt(0, face.lighter(160));
        light.setColorAt(0.6, face);
        light.setColorAt(1, face.darker(150));
        p.setBrush(light);
        p.setPen(QPen(inkColour(), qMax(2, size / 15)));
        p.drawEllipse(body);
        p.setPen(QPen(QColor(255, 255, 255, 90), qMax(1, size / 30)));
        p.setBrush(Qt::NoBrush);
        p.drawArc(body.adjusted(size * 0.12, size * 0.12, -size * 0.12, -size * 0.12), 60 * 16, 90 * 16);
        p.scale(size / 100.0, size / 100.0);
        drawSymbol(p, symbol);
    });
}

QPixmap envelopeIcon(int size)
{
    return drawnPicture(QSize(size, size), [&](QPainter &p) {
        p.scale(size / 100.0, size / 100.0);
        p.setPen(QPen(inkColour(), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(paperColour());
        p.drawRoundedRect(QRectF(8, 24, 84, 56), 6, 6);
        p.drawPolyline(QPolygonF() << QPointF(10, 28) << QPointF(50, 58) << QPointF(90, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(comicRed());
        p.drawEllipse(QPointF(78, 70), 9, 9);
    });
}

QList<QPixmap> bugFrames(QSize size)
{
    return animationFrames(kBugFrames, [size](int frame) { return bugFrame(frame, size); });
}

} // namespace dlg::art
