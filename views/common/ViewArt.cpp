#include "views/common/ViewArt.h"

#include "platform/widgets/ImageButton.h"

#include <QPainter>
#include <QPainterPath>

namespace viewart {

namespace {

constexpr int kGlyphSize = 36;

const QColor kInk(235, 235, 240);
const QColor kShadow(20, 20, 24);

void triangle(QPainter &p, double x, double y, double w, double h, bool right)
{
    QPainterPath path;
    if (right) {
        path.moveTo(x, y);
        path.lineTo(x + w, y + h / 2);
        path.lineTo(x, y + h);
    } else {
        path.moveTo(x + w, y);
        path.lineTo(x, y + h / 2);
        path.lineTo(x + w, y + h);
    }
    path.closeSubpath();
    p.drawPath(path);
}

} // namespace

QPixmap viewSkin(QSize size, const QString &caption)
{
    QPixmap pixmap(size);
    pixmap.fill(cutColour());
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(1.5, 1.5, size.width() - 3.0, size.height() - 3.0);
    QPainterPath outline;
    outline.addRoundedRect(outer, 30, 30);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(58, 64, 82));
    background.setColorAt(0.12, QColor(36, 40, 54));
    background.setColorAt(1, QColor(14, 16, 22));
    p.fillPath(outline, background);
    // The title band with the caption.
    const QRectF band(24, 10, size.width() - 48.0, 34);
    QLinearGradient bandColour(band.topLeft(), band.bottomLeft());
    bandColour.setColorAt(0, QColor(0, 40, 120));
    bandColour.setColorAt(1, QColor(0, 12, 40));
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, 12, 12);
    p.fillPath(bandPath, bandColour);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(band, Qt::AlignCenter, caption);
    p.setPen(QPen(QColor(140, 150, 175), 3));
    p.drawPath(outline);
    return pixmap;
}

QPixmap glyph(Glyph kind)
{
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A round plate under every symbol.
    QRadialGradient plate(QPointF(13, 11), 24);
    plate.setColorAt(0, QColor(110, 120, 150));
    plate.setColorAt(1, QColor(40, 44, 60));
    p.setPen(QPen(QColor(170, 178, 200), 1.5));
    p.setBrush(plate);
    p.drawEllipse(QRectF(2, 2, kGlyphSize - 4, kGlyphSize - 4));
    p.setPen(QPen(kShadow, 1));
    p.setBrush(kInk);
    switch (kind) {
    case Glyph::First:
        p.drawRect(QRectF(10, 11, 3, 14));
        triangle(p, 14, 11, 11, 14, false);
        break;
    case Glyph::PriorGroup:
        triangle(p, 7, 11, 10, 14, false);
        triangle(p, 17, 11, 10, 14, false);
        break;
    case Glyph::Prior:
        triangle(p, 12, 10, 12, 16, false);
        break;
    case Glyph::Next:
        triangle(p, 12, 10, 12, 16, true);
        break;
    case Glyph::NextGroup:
        triangle(p, 9, 11, 10, 14, true);
        triangle(p, 19, 11, 10, 14, true);
        break;
    case Glyph::Last:
        triangle(p, 11, 11, 11, 14, true);
        p.drawRect(QRectF(23, 11, 3, 14));
        break;
    case Glyph::Delete:
        p.setBrush(QColor(220, 60, 50));
        p.drawRoundedRect(QRectF(9, 15.5, 18, 5), 2, 2);
        break;
    case Glyph::Save:
        p.setPen(QPen(QColor(90, 210, 110), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(10, 18), QPointF(16, 24), QPointF(26, 12)}));
        break;
    case Glyph::Cancel:
    case Glyph::Close:
        p.setPen(QPen(kind == Glyph::Close ? QColor(240, 90, 80) : kInk, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(24, 24));
        p.drawLine(QPointF(24, 12), QPointF(12, 24));
        break;
    case Glyph::Refresh: {
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(10, 10, 16, 16), 30 * 16, 280 * 16);
        p.setPen(QPen(kShadow, 1));
        p.setBrush(kInk);
        triangle(p, 21, 6, 7, 9, true);
        break;
    }
    case Glyph::Filter: {
        QPainterPath funnel;
        funnel.moveTo(8, 10);
        funnel.lineTo(28, 10);
        funnel.lineTo(20.5, 19);
        funnel.lineTo(20.5, 27);
        funnel.lineTo(15.5, 24);
        funnel.lineTo(15.5, 19);
        funnel.closeSubpath();
        p.setBrush(statusYellow());
        p.drawPath(funnel);
        break;
    }
    case Glyph::Print:
        p.setBrush(QColor(200, 204, 214));
        p.drawRect(QRectF(8, 15, 20, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 8, 12, 7));
        p.drawRect(QRectF(12, 22, 12, 7));
        break;
    case Glyph::Export:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 8, 13, 18));
        p.setBrush(QColor(90, 200, 110));
        triangle(p, 17, 15, 11, 12, true);
        break;
    case Glyph::Jump: {
        p.setPen(QPen(statusYellow(), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(10, 26), QPointF(10, 14), QPointF(22, 14)}));
        p.setPen(QPen(kShadow, 1));
        p.setBrush(statusYellow());
        triangle(p, 20, 8, 9, 12, true);
        break;
    }
    case Glyph::Minimize:
        p.drawRect(QRectF(11, 22, 14, 3));
        break;
    case Glyph::Help: {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, kGlyphSize, kGlyphSize), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pixmap;
}

TfcImageBtn *imageButton(QWidget *parent, const char *name, const QString &hint, Glyph kind)
{
    auto *button = new TfcImageBtn(glyph(kind), hint, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(hint);
    return button;
}

QPixmap sortArrow(int image)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 150));
    QPainterPath path;
    if (image == 0) {
        path.moveTo(6, 2);
        path.lineTo(11, 10);
        path.lineTo(1, 10);
    } else {
        path.moveTo(1, 2);
        path.lineTo(11, 2);
        path.lineTo(6, 10);
    }
    path.closeSubpath();
    p.drawPath(path);
    return pixmap;
}

} // namespace viewart
