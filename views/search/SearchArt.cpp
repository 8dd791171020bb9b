#include "views/search/SearchArt.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace searchart {

namespace {

const QColor kInk(24, 22, 30);
const QColor kYellow(255, 214, 48);
const QColor kRim(150, 156, 172);

// Dots that grow towards the bottom, the printed look of old comics.
void halftone(QPainter& p, const QRectF& area, const QColor& colour, qreal spacing)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (qreal y = area.top(); y < area.bottom(); y += spacing) {
        const qreal share = (y - area.top()) / qMax<qreal>(1, area.height());
        const qreal radius = spacing * 0.42 * share;
        if (radius < 0.4)
            continue;
        const qreal shift = (int((y - area.top()) / spacing) % 2) ? spacing / 2 : 0;
        for (qreal x = area.left() + shift; x < area.right(); x += spacing)
            p.drawEllipse(QPointF(x, y), radius, radius);
    }
    p.restore();
}

// A magnifying glass, the sign of the window.
void magnifier(QPainter& p, const QPointF& centre, qreal radius)
{
    p.save();
    p.setPen(QPen(kInk, radius * 0.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF handle = centre + QPointF(radius * 0.75, radius * 0.75);
    p.drawLine(handle, handle + QPointF(radius * 0.9, radius * 0.9));
    p.setPen(QPen(kInk, radius * 0.28));
    p.setBrush(QColor(190, 225, 250));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, radius * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre - QPointF(radius * 0.6, radius * 0.6), QSizeF(radius * 1.2, radius * 1.2)), 100 * 16, 70 * 16);
    p.restore();
}

// A recessed frame around a control or the grid.
void well(QPainter& p, const QRect& box, int margin)
{
    const QRectF r = QRectF(box).adjusted(-margin, -margin, margin, margin);
    p.save();
    p.setPen(QPen(QColor(20, 20, 26), 2));
    p.setBrush(QColor(44, 46, 54));
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(QColor(120, 124, 138), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
    p.restore();
}

QPixmap canvas(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The round plate every glyph stands on.
void plate(QPainter& p, int size, const QColor& colour)
{
    QRadialGradient shine(QPointF(size * 0.38, size * 0.32), size * 0.6);
    shine.setColorAt(0, colour.lighter(150));
    shine.setColorAt(1, colour);
    p.setPen(QPen(kInk, 2));
    p.setBrush(shine);
    p.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
}

// The picture as a skin: what is less than half covered becomes the cut-out
// colour, the rest opaque in its own colour, so that no edge pixel blends
// with the colour that is cut away.
QPixmap asSkin(const QImage& drawn)
{
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    const QRgb cutOut = CutOut.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128)
                line[x] = cutOut;
            else if ((line[x] | 0xff000000u) == cutOut)
                line[x] = qRgb(254, 0, 0);
            else
                line[x] |= 0xff000000u;
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap drawSkin();

} // namespace

QPixmap skin()
{
    // Drawn once: every search shows a new window with the same skin.
    static const QPixmap drawn = drawSkin();
    return drawn;
}

namespace {

QPixmap drawSkin()
{
    QImage picture(ClientSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(3, 3), QSizeF(ClientSize) - QSizeF(6, 6)), 34, 34);
    QLinearGradient body(0, 0, 0, ClientSize.height());
    body.setColorAt(0, QColor(84, 88, 102));
    body.setColorAt(0.5, QColor(58, 61, 72));
    body.setColorAt(1, QColor(30, 32, 40));
    p.fillPath(outline, body);
    p.save();
    p.setClipPath(outline);
    halftone(p, QRectF(0, ClientSize.height() - 110, ClientSize.width(), 110), QColor(20, 22, 28), 9);
    // A yellow band behind the search controls, as on a comic's title.
    QPainterPath band;
    band.moveTo(0, 14);
    band.lineTo(ClientSize.width(), 6);
    band.lineTo(ClientSize.width(), 74);
    band.lineTo(0, 80);
    band.closeSubpath();
    p.fillPath(band, QColor(kYellow.red(), kYellow.green(), kYellow.blue(), 60));
    p.restore();
    p.setPen(QPen(kRim, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setPen(QPen(kInk, 1.5));
    p.drawPath(outline);

    well(p, FieldBox, 4);
    well(p, SearchBox, 4);
    well(p, GridBox, 6);
    magnifier(p, QPointF(22, 30), 9);

    // A red tab under the export button and a yellow one under the answers.
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(200, 48, 48));
    p.drawRoundedRect(QRectF(ExportAt.x() - 10, ExportAt.y() - 8, 64, 62), 14, 14);
    p.setBrush(QColor(kYellow.red(), kYellow.green(), kYellow.blue(), 220));
    p.drawRoundedRect(QRectF(SaveAt.x() - 12, SaveAt.y() - 8, CancelAt.x() - SaveAt.x() + 70, 62), 14, 14);
    p.end();
    return asSkin(picture);
}

} // namespace

QPixmap glyph(Glyph which)
{
    const int size = which == Glyph::Minimize || which == Glyph::Close ? 30 : 46;
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (which) {
    case Glyph::Save:
        plate(p, size, QColor(46, 150, 60));
        p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(s * 0.26, s * 0.52), QPointF(s * 0.43, s * 0.69), QPointF(s * 0.75, s * 0.32)}));
        break;
    case Glyph::Cancel:
    case Glyph::Close:
        plate(p, size, which == Glyph::Cancel ? QColor(196, 40, 40) : QColor(120, 124, 138));
        p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
        break;
    case Glyph::Export: {
        plate(p, size, QColor(52, 100, 190));
        p.setPen(QPen(Qt::white, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(s * 0.27, s * 0.42, s * 0.34, s * 0.32));
        // An arrow out of the sheet.
        p.drawLine(QPointF(s * 0.44, s * 0.56), QPointF(s * 0.74, s * 0.26));
        p.drawPolyline(QPolygonF({QPointF(s * 0.56, s * 0.26), QPointF(s * 0.74, s * 0.26), QPointF(s * 0.74, s * 0.44)}));
        break;
    }
    case Glyph::Minimize:
        plate(p, size, QColor(120, 124, 138));
        p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.32, s * 0.64), QPointF(s * 0.68, s * 0.64));
        break;
    }
    return pixmap;
}

} // namespace searchart
