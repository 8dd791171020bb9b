#include "dialogs/art/DialogArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace dlg::art {

namespace {

const QColor kInk(20, 16, 28);
const QColor kComicYellow(255, 214, 48);
const QColor kComicRed(214, 40, 40);
const QColor kComicBlue(36, 92, 190);
const QColor kPaper(250, 244, 226);

constexpr int kFarewellFrames = 8;
constexpr int kFlightFrames = 16;

// A field of dots that grow towards one side, the printed look of old comics.
void halftone(QPainter &p, const QRectF &area, const QColor &color, qreal spacing, bool growDown)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (qreal y = area.top(); y < area.bottom(); y += spacing) {
        const qreal share = (y - area.top()) / qMax<qreal>(1, area.height());
        const qreal radius = spacing * 0.45 * (growDown ? share : 1 - share);
        if (radius < 0.3)
            continue;
        const qreal shift = (int((y - area.top()) / spacing) % 2) ? spacing / 2 : 0;
        for (qreal x = area.left() + shift; x < area.right(); x += spacing)
            p.drawEllipse(QPointF(x, y), radius, radius);
    }
    p.restore();
}

// The comic font at the size, smaller where the word would be wider than the width.
QFont fittingFont(const QString &word, qreal pixelSize, qreal width)
{
    QFont font = comicFont(pixelSize);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(word);
    if (advance > width)
        font.setPixelSize(qMax(1, qRound(pixelSize * width / advance)));
    return font;
}

void framedPanel(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &dots)
{
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainterPath panel;
    panel.addRoundedRect(r.adjusted(2, 2, -2, -2), 26, 26);
    drawComicPanel(p, panel, gradient, 4, [&](QPainter &inside) {
        halftone(inside, QRectF(r.left(), r.bottom() - r.height() * 0.35, r.width(), r.height() * 0.35), dots, 9, true);
    });
    p.setPen(QPen(kComicYellow, 2));
    p.drawRoundedRect(r.adjusted(7, 7, -7, -7), 21, 21);
}

} // namespace

QColor inkColour() { return kInk; }
QColor comicYellow() { return kComicYellow; }
QColor comicRed() { return kComicRed; }
QColor comicBlue() { return kComicBlue; }
QColor paperColour() { return kPaper; }

QFont comicFont(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

QPixmap drawnPicture(QSize size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

QList<QPixmap> animationFrames(int count, const std::function<QPixmap(int frame)> &drawFrame)
{
    QList<QPixmap> frames;
    for (int frame = 0; frame < count; ++frame)
        frames.append(drawFrame(frame));
    return frames;
}

void drawComicPanel(QPainter &p, const QPainterPath &shape, const QBrush &ground, qreal inkWidth,
                    const std::function<void(QPainter &)> &texture)
{
    p.fillPath(shape, ground);
    if (texture) {
        p.save();
        p.setClipPath(shape);
        texture(p);
        p.restore();
    }
    p.setPen(QPen(kInk, inkWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

QPainterPath starBurstPath(const QPointF &centre, qreal outer, qreal inner, int points, qreal turn)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal angle = turn + M_PI * i / points;
        const qreal r = (i % 2) ? inner : outer;
        const QPointF point(centre.x() + r * qCos(angle), centre.y() + r * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void drawComicCover(QPainter &p, const QRectF &r, const QColor &cover, const QString &word)
{
    p.save();
    p.setPen(QPen(kInk, qMax<qreal>(1.5, r.width() / 40)));
    p.setBrush(cover);
    p.drawRoundedRect(r, r.width() / 30, r.width() / 30);
    const QRectF band(r.left(), r.top(), r.width(), r.height() * 0.22);
    p.setBrush(kComicYellow);
    p.drawRect(band.adjusted(r.width() * 0.06, r.height() * 0.04, -r.width() * 0.06, 0));
    p.setFont(comicFont(band.height() * 0.55));
    p.setPen(kInk);
    p.drawText(band.adjusted(0, r.height() * 0.04, 0, 0), Qt::AlignCenter, QStringLiteral("HEFT"));
    const QPointF centre(r.center().x(), r.top() + r.height() * 0.62);
    const qreal outer = r.width() * 0.38;
    p.setPen(QPen(kInk, qMax<qreal>(1, r.width() / 60)));
    p.setBrush(kPaper);
    p.drawPath(starBurstPath(centre, outer, outer * 0.68, 11));
    p.setPen(kComicRed);
    p.setFont(fittingFont(word, outer * 0.42, outer * 1.35));
    p.drawText(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), Qt::AlignCenter, word);
    p.restore();
}

void drawBurst(QPainter &p, const QPointF &centre, qreal outer, const QColor &fill, const QString &word,
               const QColor &wordColour)
{
    p.save();
    p.setPen(QPen(kInk, qMax<qreal>(2, outer / 16)));
    p.setBrush(fill);
    p.drawPath(starBurstPath(centre, outer, outer * 0.68, 12, 0.15));
    p.setPen(wordColour);
    p.setFont(comicFont(outer * 0.4));
    p.drawText(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), Qt::AlignCenter, word);
    p.restore();
}

QColor cutOutColour()
{
    return QColor(0, 255, 0);
}

QPixmap skinPicture(const QPixmap &picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb cutOut = cutOutColour().rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Half-covered edge pixels belong to the window, in their own colour;
            // a drawn pixel of the cut-out colour itself moves next to it.
            if (qAlpha(line[x]) < 128)
                line[x] = cutOut;
            else if ((line[x] | 0xff000000u) == cutOut)
                line[x] = qRgb(0, 254, 0);
            else
                line[x] |= 0xff000000u;
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap helpBackground(QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        const QRectF r(QPointF(0, 0), QSizeF(size));
        framedPanel(p, r, QColor(24, 52, 120), QColor(10, 18, 48), QColor(60, 110, 200));
        // A question-mark badge in the corner.
        const QPointF badge(r.right() - 44, r.top() + 40);
        p.setPen(QPen(kInk, 3));
        p.setBrush(kComicYellow);
        p.drawPath(starBurstPath(badge, 28, 20, 9));
        p.setPen(kInk);
        p.setFont(comicFont(28));
        p.drawText(QRectF(badge.x() - 28, badge.y() - 28, 56, 56), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap roundGlyph(int size, const QColor &face, const std::function<void(QPainter &)> &drawMark)
{
    return drawnPicture(QSize(size, size), [&](QPainter &p) {
        const QRectF r(2, 2, size - 4, size - 4);
        QRadialGradient gradient(r.center() - QPointF(size / 6.0, size / 6.0), size * 0.7);
        gradient.setColorAt(0, face.lighter(150));
        gradient.setColorAt(1, face.darker(130));
        p.setPen(QPen(kInk, qMax(2, size / 16)));
        p.setBrush(gradient);
        p.drawEllipse(r);
        p.scale(size / 100.0, size / 100.0);
        drawMark(p);
    });
}

QPixmap roundGlyph(int size, const QColor &face, const QPainterPath &mark)
{
    return roundGlyph(size, face, [&](QPainter &p) {
        p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
    });
}

QPixmap okGlyph(int size)
{
    QPainterPath tick;
    tick.moveTo(28, 52);
    tick.lineTo(44, 68);
    tick.lineTo(74, 34);
    return roundGlyph(size, QColor(40, 160, 70), tick);
}

QPixmap cancelGlyph(int size)
{
    QPainterPath cross;
    cross.moveTo(33, 33);
    cross.lineTo(67, 67);
    cross.moveTo(67, 33);
    cross.lineTo(33, 67);
    return roundGlyph(size, kComicRed, cross);
}

QPixmap folderGlyph(int size)
{
    return roundGlyph(size, kComicBlue, [](QPainter &p) {
        QPainterPath folder;
        folder.moveTo(26, 36);
        folder.lineTo(42, 36);
        folder.lineTo(47, 42);
        folder.lineTo(74, 42);
        folder.lineTo(74, 68);
        folder.lineTo(26, 68);
        folder.closeSubpath();
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kComicYellow);
        p.drawPath(folder);
        p.setBrush(kComicYellow.lighter(120));
        QPainterPath front;
        front.moveTo(30, 48);
        front.lineTo(78, 48);
        front.lineTo(72, 68);
        front.lineTo(26, 68);
        front.closeSubpath();
        p.drawPath(front);
    });
}

QPixmap questionBackground(QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        framedPanel(p, QRectF(QPointF(0, 0), QSizeF(size)), QColor(120, 24, 30), QColor(40, 8, 14), QColor(200, 70, 60));
    });
}

QPixmap versionBackground(QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        framedPanel(p, QRectF(QPointF(0, 0), QSizeF(size)), QColor(30, 30, 60), QColor(8, 8, 20), QColor(70, 70, 140));
    });
}

QPixmap panelBackground(QSize size, const QColor &top, const QColor &bottom, const QColor &dots)
{
    return drawnPicture(size, [&](QPainter &p) { framedPanel(p, QRectF(QPointF(0, 0), QSizeF(size)), top, bottom, dots); });
}

namespace {

QPixmap farewellFrame(int frame, QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        const qreal w = size.width();
        const qreal h = size.height();
        const QRectF book(w * 0.28, h * 0.14, w * 0.44, h * 0.72);
        // The arm swings to and fro over the frames.
        const qreal swing = qSin(2 * M_PI * frame / kFarewellFrames) * 35;
        const QPointF shoulder(book.right(), book.top() + book.height() * 0.35);
        drawComicCover(p, book, kComicBlue, QStringLiteral("TSCHÜSS"));
        p.save();
        p.translate(shoulder);
        p.rotate(-40 + swing);
        p.setPen(QPen(kInk, w / 28, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(w * 0.16, 0));
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(w * 0.2, 0), w * 0.05, w * 0.05);
        p.restore();
        // Eyes on the cover follow the arm.
        const qreal look = swing / 35 * w * 0.01;
        for (qreal x : {book.left() + book.width() * 0.35, book.left() + book.width() * 0.65}) {
            const QPointF eye(x, book.top() + book.height() * 0.34);
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(eye, w * 0.035, w * 0.035);
            p.setBrush(kInk);
            p.drawEllipse(eye + QPointF(look, 0), w * 0.015, w * 0.015);
        }
    });
}

QPixmap flightFrame(int frame, QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        const qreal angle = 2 * M_PI * frame / kFlightFrames;
        const qreal turn = qCos(angle);
        const qreal w = size.width();
        const qreal h = size.height();
        // The book turns about its spine and bobs a little.
        p.translate(w / 2, h / 2 + qSin(angle) * h * 0.04);
        p.scale(qMax(0.06, qAbs(turn)), 1);
        const QRectF book(-w * 0.3, -h * 0.4, w * 0.6, h * 0.8);
        if (turn >= 0) {
            drawComicCover(p, book, kComicRed, QStringLiteral("WUSCH!"));
        } else {
            p.setPen(QPen(kInk, 2));
            p.setBrush(kPaper);
            p.drawRoundedRect(book, 4, 4);
            halftone(p, book.adjusted(6, 6, -6, -6), QColor(200, 190, 170), 7, false);
        }
    });
}

} // namespace

QList<QPixmap> farewellFrames(QSize size)
{
    return animationFrames(kFarewellFrames, [size](int frame) { return farewellFrame(frame, size); });
}

QList<QPixmap> flightFrames(QSize size)
{
    return animationFrames(kFlightFrames, [size](int frame) { return flightFrame(frame, size); });
}

QPixmap programIcon(int size)
{
    return drawnPicture(QSize(size, size), [&](QPainter &p) {
        QPainterPath bubble;
        bubble.addEllipse(QRectF(size * 0.08, size * 0.06, size * 0.84, size * 0.66));
        QPainterPath tail;
        tail.moveTo(size * 0.3, size * 0.6);
        tail.lineTo(size * 0.18, size * 0.95);
        tail.lineTo(size * 0.5, size * 0.68);
        tail.closeSubpath();
        p.setPen(QPen(kInk, qMax(1.5, size / 16.0)));
        p.setBrush(Qt::white);
        p.drawPath(bubble.united(tail));
        p.setPen(kComicRed);
        p.setFont(comicFont(size * 0.36));
        p.drawText(QRectF(0, size * 0.06, size, size * 0.66), Qt::AlignCenter, QStringLiteral("??"));
    });
}

QPixmap creditsBlend(QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        const qreal w = size.width();
        const qreal h = size.height();
        // A pile of books, slightly askew, with a "Danke!" burst on top.
        const QColor covers[] = {kComicBlue, kComicRed, QColor(40, 160, 70), kComicYellow.darker(115)};
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(w / 2, h * 0.88 - i * h * 0.13);
            p.rotate((i % 2 ? -1 : 1) * (3 + i));
            p.setPen(QPen(kInk, 2));
            p.setBrush(covers[i]);
            p.drawRect(QRectF(-w * 0.36, -h * 0.06, w * 0.72, h * 0.12));
            p.setPen(QPen(kPaper, 1.5));
            p.drawLine(QPointF(-w * 0.34, h * 0.03), QPointF(w * 0.34, h * 0.03));
            p.restore();
        }
        drawBurst(p, QPointF(w / 2, h * 0.28), w * 0.3, kComicYellow, QStringLiteral("Danke!"), kComicRed);
    });
}

QPixmap creditsPicture(int index, QSize size)
{
    return drawnPicture(size, [&](QPainter &p) {
        const qreal w = size.width();
        const qreal h = size.height();
        switch (index % 3) {
        case 0:
            drawComicCover(p, QRectF(w * 0.3, h * 0.05, w * 0.4, h * 0.9), kComicBlue, QStringLiteral("NR. 1"));
            break;
        case 1:
            drawBurst(p, QPointF(w / 2, h / 2), qMin(w, h) * 0.48, kComicYellow, QStringLiteral("ZACK!"), kComicRed);
            break;
        default: {
            QPainterPath bubble;
            bubble.addRoundedRect(QRectF(w * 0.1, h * 0.08, w * 0.8, h * 0.6), h * 0.25, h * 0.25);
            QPainterPath tail;
            tail.moveTo(w * 0.3, h * 0.6);
            tail.lineTo(w * 0.22, h * 0.95);
            tail.lineTo(w * 0.48, h * 0.66);
            tail.closeSubpath();
            p.setPen(QPen(kInk, 2.5));
            p.setBrush(Qt::white);
            p.drawPath(bubble.united(tail));
            p.setPen(kInk);
            p.setFont(comicFont(h * 0.22));
            p.drawText(QRectF(w * 0.1, h * 0.08, w * 0.8, h * 0.6), Qt::AlignCenter, QStringLiteral("Ende?"));
            break;
        }
        }
    });
}

} // namespace dlg::art
