#include "mainwin/pages/PageArt.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pageart {

namespace {

// One accent colour per page, so that a page is known by its tab and ground.
QColor accent(int page)
{
    static const QColor colours[] = {QColor(70, 110, 200), QColor(190, 70, 60),  QColor(60, 150, 110),
                                     QColor(150, 90, 180), QColor(200, 140, 50), QColor(60, 140, 170)};
    return colours[page >= 0 && page < 6 ? page : 0];
}

QPixmap transparent(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void arrow(QPainter &p, const QPointF &tip, double size, bool right)
{
    const double d = right ? -size : size;
    QPolygonF head;
    head << tip << tip + QPointF(d, -size * 0.8) << tip + QPointF(d, size * 0.8);
    p.drawPolygon(head);
}

QPixmap drawTool(ToolGlyph which)
{
    QPixmap pixmap = transparent(ToolSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, ToolSize.width() - 2, ToolSize.height() - 2);
    QLinearGradient face(0, 0, 0, ToolSize.height());
    face.setColorAt(0, QColor(96, 112, 180));
    face.setColorAt(1, QColor(40, 50, 100));
    p.setPen(QPen(Gold, 1.5));
    p.setBrush(face);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    const QPointF c = r.center();
    const double s = 8;
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    switch (which) {
    case ToolGlyph::FilterEdit: // a funnel and a pen
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({c + QPointF(-s, -s * 0.8), c + QPointF(s * 0.4, -s * 0.8), c + QPointF(-s * 0.15, 0),
                                 c + QPointF(-s * 0.15, s * 0.8), c + QPointF(-s * 0.45, s * 0.8), c + QPointF(-s * 0.45, 0)}));
        p.setPen(QPen(Gold, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(s * 0.3, s * 0.9), c + QPointF(s, -s * 0.1));
        break;
    case ToolGlyph::FilterOnOff: // a funnel
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({c + QPointF(-s, -s * 0.8), c + QPointF(s, -s * 0.8), c + QPointF(s * 0.2, 0),
                                 c + QPointF(s * 0.2, s * 0.9), c + QPointF(-s * 0.2, s * 0.9), c + QPointF(-s * 0.2, 0)}));
        break;
    case ToolGlyph::PriorGroup:
        p.setPen(Qt::NoPen);
        arrow(p, c + QPointF(-s, 0), s * 0.8, false);
        arrow(p, c + QPointF(0, 0), s * 0.8, false);
        p.drawRect(QRectF(c.x() - s - 2.5, c.y() - s * 0.65, 2, s * 1.3));
        break;
    case ToolGlyph::Prior:
        p.setPen(Qt::NoPen);
        arrow(p, c + QPointF(-s * 0.6, 0), s, false);
        break;
    case ToolGlyph::Next:
        p.setPen(Qt::NoPen);
        arrow(p, c + QPointF(s * 0.6, 0), s, true);
        break;
    case ToolGlyph::NextGroup:
        p.setPen(Qt::NoPen);
        arrow(p, c + QPointF(0, 0), s * 0.8, true);
        arrow(p, c + QPointF(s, 0), s * 0.8, true);
        p.drawRect(QRectF(c.x() + s + 0.5, c.y() - s * 0.65, 2, s * 1.3));
        break;
    case ToolGlyph::Insert:
        p.drawLine(c + QPointF(-s, 0), c + QPointF(s, 0));
        p.drawLine(c + QPointF(0, -s), c + QPointF(0, s));
        break;
    case ToolGlyph::Delete:
        p.drawLine(c + QPointF(-s, 0), c + QPointF(s, 0));
        break;
    case ToolGlyph::Edit: // a pencil
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + QPointF(-s * 0.7, s * 0.7), c + QPointF(s * 0.7, -s * 0.7));
        p.setPen(QPen(Gold, 3.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + QPointF(s * 0.5, -s * 0.5), c + QPointF(s * 0.8, -s * 0.8));
        break;
    case ToolGlyph::Post: // a tick
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(140, 240, 120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({c + QPointF(-s, 0), c + QPointF(-s * 0.25, s * 0.75), c + QPointF(s, -s * 0.75)}));
        break;
    case ToolGlyph::Cancel: // a cross
        p.setPen(QPen(QColor(255, 120, 100), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-s * 0.75, -s * 0.75), c + QPointF(s * 0.75, s * 0.75));
        p.drawLine(c + QPointF(s * 0.75, -s * 0.75), c + QPointF(-s * 0.75, s * 0.75));
        break;
    case ToolGlyph::Statistik: // bars
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(c.x() - s, c.y(), 4, s));
        p.setBrush(Gold);
        p.drawRect(QRectF(c.x() - 2, c.y() - s * 0.6, 4, s * 1.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() + s - 4, c.y() - s, 4, s * 2));
        break;
    case ToolGlyph::RecCopy: // two sheets
        p.setBrush(QColor(40, 50, 100));
        p.drawRect(QRectF(c.x() - s * 0.9, c.y() - s * 0.9, s * 1.2, s * 1.4));
        p.drawRect(QRectF(c.x() - s * 0.3, c.y() - s * 0.4, s * 1.2, s * 1.4));
        break;
    case ToolGlyph::Zoom: // a magnifier
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(-s * 0.2, -s * 0.2), s * 0.65, s * 0.65);
        p.setPen(QPen(Gold, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(s * 0.3, s * 0.3), c + QPointF(s * 0.9, s * 0.9));
        break;
    }
    return pixmap;
}

QPixmap drawRegister(int page, const QString &caption)
{
    QPixmap pixmap = transparent(RegisterSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, RegisterSize.width() - 2, RegisterSize.height() - 2);
    QLinearGradient face(0, 0, 0, RegisterSize.height());
    face.setColorAt(0, accent(page).lighter(130));
    face.setColorAt(1, accent(page).darker(220));
    QPainterPath tab;
    tab.addRoundedRect(r, 12, 12);
    p.fillPath(tab, face);
    p.setPen(QPen(Gold, 1.5));
    p.drawPath(tab);
    QFont font(QStringLiteral("Liberation Sans"), 10, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, caption);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, caption);
    return pixmap;
}

QPixmap drawBackground(int page, QSize size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient ground(0, 0, 0, size.height());
    const QColor tint = accent(page);
    ground.setColorAt(0, QColor(tint.red() / 4 + 14, tint.green() / 4 + 18, tint.blue() / 4 + 40));
    ground.setColorAt(1, QColor(12, 16, 36));
    p.fillRect(pixmap.rect(), ground);
    // A faint halftone, as printed on a comic's page.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor dot = tint;
    dot.setAlpha(40);
    p.setBrush(dot);
    for (int y = 8; y < size.height(); y += 14) {
        for (int x = 8 + (y / 14 % 2) * 7; x < size.width(); x += 14) {
            const double radius = 1.0 + 2.2 * double(x) / size.width() * double(size.height() - y) / size.height();
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
    return pixmap;
}

} // namespace

QPixmap toolGlyph(ToolGlyph which)
{
    static QHash<int, QPixmap> cache;
    auto it = cache.find(int(which));
    if (it == cache.end())
        it = cache.insert(int(which), drawTool(which));
    return *it;
}

QPixmap registerButton(int page, const QString &caption)
{
    return drawRegister(page, caption);
}

QPixmap pageBackground(int page, QSize size)
{
    return drawBackground(page, size);
}

} // namespace pageart
