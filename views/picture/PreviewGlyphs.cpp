#include "views/picture/PreviewGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <functional>

namespace picture {

namespace {

// Colours of the sixteen-colour palette the glyphs keep to.
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kTeal(0, 128, 128);
const QColor kYellow(255, 255, 0);

using Draw = std::function<void(QPainter &, int width, int height, bool enabled)>;

void triangle(QPainter &p, int x, int y, int height, bool pointsLeft, const QColor &c)
{
    const int half = height / 2;
    QPolygon t;
    if (pointsLeft)
        t << QPoint(x, y + half) << QPoint(x + half, y) << QPoint(x + half, y + 2 * half);
    else
        t << QPoint(x + half, y + half) << QPoint(x, y) << QPoint(x, y + 2 * half);
    p.setPen(c);
    p.setBrush(c);
    p.drawPolygon(t);
}

// The disabled state is the glyph in grey on a white relief, below right of it.
QPixmap glyph(int width, int height, int states, const Draw &draw)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int w = width / states;
    {
        QPainter p(&image);
        draw(p, w, height, true);
    }
    if (states == 2) {
        QImage grey(w, height, QImage::Format_ARGB32);
        grey.fill(Qt::transparent);
        {
            QPainter q(&grey);
            draw(q, w, height, false);
        }
        for (int y = 0; y + 1 < height; ++y)
            for (int x = 0; x + 1 < w; ++x)
                if (qAlpha(grey.pixel(x, y)))
                    image.setPixel(w + x + 1, y + 1, kWhite.rgb());
        QPainter p(&image);
        p.drawImage(w, 0, grey);
    }
    return QPixmap::fromImage(image);
}

QColor ink(bool enabled, const QColor &c)
{
    return enabled ? c : kGray;
}

QPixmap make(const QString &name)
{
    if (name == QLatin1String("PREVFIRST") || name == QLatin1String("PREVLAST")) {
        const bool left = name == QLatin1String("PREVFIRST");
        return glyph(28, 13, 2, [left](QPainter &p, int w, int h, bool on) {
            const QColor c = ink(on, kNavy);
            p.fillRect(left ? 2 : w - 4, 2, 2, h - 4, c);
            triangle(p, left ? 4 : 3, 2, h - 4, left, c);
            triangle(p, left ? 8 : -1, 2, h - 4, left, c);
        });
    }
    if (name == QLatin1String("PREVPRIOR") || name == QLatin1String("PREVNEXT")) {
        const bool left = name == QLatin1String("PREVPRIOR");
        return glyph(20, 13, 2, [left](QPainter &p, int w, int h, bool on) {
            triangle(p, (w - (h - 4) / 2) / 2, 2, h - 4, left, ink(on, kNavy));
        });
    }
    if (name == QLatin1String("PREVABORT")) {
        return glyph(32, 16, 2, [](QPainter &p, int, int, bool on) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(ink(on, kMaroon), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 3), QPointF(12, 12));
            p.drawLine(QPointF(12, 3), QPointF(4, 12));
        });
    }
    if (name == QLatin1String("PREVPRINT")) {
        return glyph(32, 16, 2, [](QPainter &p, int, int, bool on) {
            p.setPen(ink(on, kBlack));
            p.setBrush(on ? kWhite : Qt::transparent);
            p.drawRect(4, 1, 7, 5); // the sheet
            p.setBrush(on ? kSilver : Qt::transparent);
            p.drawRect(1, 6, 13, 6); // the printer
            p.fillRect(3, 12, 9, 2, ink(on, kGray));
            if (on)
                p.fillRect(11, 8, 2, 1, kYellow);
        });
    }
    if (name == QLatin1String("PREVSLIDESHOW")) {
        return glyph(32, 16, 2, [](QPainter &p, int, int, bool on) {
            p.setPen(ink(on, kBlack));
            p.setBrush(on ? kTeal : Qt::transparent);
            p.drawRect(1, 2, 9, 7);
            p.setBrush(on ? kWhite : Qt::transparent);
            p.drawRect(5, 5, 9, 7);
            triangle(p, 8, 6, 5, false, ink(on, kMaroon));
        });
    }
    if (name == QLatin1String("PREVLANDSCAPE")) {
        return glyph(20, 20, 1, [](QPainter &p, int, int, bool) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(kBlack);
            p.setBrush(kWhite);
            p.drawRect(2, 5, 8, 12); // upright sheet
            p.setBrush(kSilver);
            p.drawRect(7, 11, 11, 7); // turned sheet
            QPainterPath arrow;
            arrow.moveTo(5, 3);
            arrow.cubicTo(9, -1, 16, 2, 16, 8);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kNavy, 1.5));
            p.drawPath(arrow);
            p.setBrush(kNavy);
            p.drawPolygon(QPolygonF({QPointF(13, 7), QPointF(19, 7), QPointF(16, 10)}));
        });
    }
    return {};
}

} // namespace

QPixmap PreviewGlyphBitmap(const QString &name)
{
    return make(name);
}

QIcon PreviewGlyphIcon(const QString &name)
{
    const QPixmap bitmap = make(name);
    QIcon icon;
    if (bitmap.isNull())
        return icon;
    const bool twoStates = name != QLatin1String("PREVLANDSCAPE");
    const int w = twoStates ? bitmap.width() / 2 : bitmap.width();
    icon.addPixmap(bitmap.copy(0, 0, w, bitmap.height()), QIcon::Normal);
    icon.addPixmap(bitmap.copy(twoStates ? w : 0, 0, w, bitmap.height()), QIcon::Disabled);
    return icon;
}

} // namespace picture
