// Draws the pictures that the dialog library carries as resources, at build
// time: skarbdlg-art splash FILE writes the start picture, a 521 x 550 Windows
// bitmap with 8 bits per pixel and a palette of 256 colours. Lime green
// (0, 255, 0) is the colour the splash window cuts out of its shape.

#include "dialogs/art/DialogArt.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWidth = 521;
constexpr int kHeight = 550;
const QRgb kCutOut = qRgb(0, 255, 0);
// Where the program puts its progress bar on the picture.
const QRect kProgressBar(56, 489, 404, 20);

QPainterPath outline()
{
    QPainterPath panel;
    panel.addRoundedRect(QRectF(8, 34, kWidth - 16, kHeight - 42), 34, 34);
    // A burst breaks out of the top right corner.
    return panel.united(dlg::art::starBurstPath(QPointF(kWidth - 78, 74), 72, 50, 14, 0.1));
}

void sunburst(QPainter &p, const QPointF &centre)
{
    p.save();
    p.setPen(Qt::NoPen);
    const int rays = 24;
    for (int i = 0; i < rays; ++i) {
        QPainterPath ray;
        ray.moveTo(centre);
        const qreal a0 = 2 * M_PI * i / rays;
        const qreal a1 = 2 * M_PI * (i + 0.5) / rays;
        ray.lineTo(centre + QPointF(qCos(a0), qSin(a0)) * 900);
        ray.lineTo(centre + QPointF(qCos(a1), qSin(a1)) * 900);
        ray.closeSubpath();
        p.setBrush(QColor(255, 170, 40));
        p.drawPath(ray);
    }
    p.restore();
}

void halftone(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal spacing = 10;
    for (qreal y = area.top(); y < area.bottom(); y += spacing) {
        const qreal radius = spacing * 0.48 * (y - area.top()) / area.height();
        const qreal shift = (int((y - area.top()) / spacing) % 2) ? spacing / 2 : 0;
        for (qreal x = area.left() + shift; x < area.right(); x += spacing)
            p.drawEllipse(QPointF(x, y), radius, radius);
    }
    p.restore();
}

void outlinedText(QPainter &p, const QPointF &baseline, const QString &text, const QFont &font, const QColor &fill,
                  qreal stroke)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    p.save();
    p.translate(5, 6);
    p.fillPath(path, dlg::art::inkColour());
    p.restore();
    p.setPen(QPen(dlg::art::inkColour(), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QImage drawSplash()
{
    using namespace dlg::art;
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    // The rim is ink, so the edge blends into it and never into the cut-out colour.
    picture.fill(inkColour());
    const QPainterPath shape = outline();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QPainterPath inner = QPainterPathStroker(QPen(Qt::black, 12)).createStroke(shape);
    p.setClipPath(shape.subtracted(inner));
    p.fillRect(picture.rect(), comicYellow());
    sunburst(p, QPointF(kWidth / 2.0, 300));
    halftone(p, QRectF(0, 330, kWidth, 220), QColor(230, 110, 30));

    // Title.
    p.save();
    p.translate(220, 150);
    p.rotate(-5);
    const QFont title = comicFont(64);
    const qreal titleWidth = QFontMetricsF(title).horizontalAdvance(QStringLiteral("Heftarchiv"));
    outlinedText(p, QPointF(-titleWidth / 2, 0), QStringLiteral("Heftarchiv"), title, Qt::white, 5);
    p.restore();

    // A fan of comic books.
    const QColor covers[] = {comicBlue(), QColor(40, 160, 70), comicRed(), QColor(130, 60, 170), comicBlue().darker(130)};
    const char *words[] = {"PENG!", "BUMM!", "WOW!", "ZACK!", "KRACH!"};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(kWidth / 2.0, 470);
        p.rotate(-32 + i * 16);
        drawComicCover(p, QRectF(-62, -285, 124, 180), covers[i], QString::fromLatin1(words[i]));
        p.restore();
    }

    // A speech bubble.
    QPainterPath bubble;
    const QRectF bubbleBox(24, 372, 168, 80);
    bubble.addEllipse(bubbleBox);
    QPainterPath tail;
    tail.moveTo(130, 380);
    tail.lineTo(178, 336);
    tail.lineTo(160, 388);
    tail.closeSubpath();
    p.setPen(QPen(inkColour(), 4));
    p.setBrush(Qt::white);
    p.drawPath(bubble.united(tail));
    p.setPen(inkColour());
    p.setFont(comicFont(19));
    p.drawText(bubbleBox, Qt::AlignCenter, QStringLiteral("Meine\nSammlung!"));

    // The bed of the program's progress bar and the line under it.
    p.setPen(QPen(inkColour(), 3));
    p.setBrush(QColor(40, 34, 60));
    p.drawRoundedRect(QRectF(kProgressBar).adjusted(-8, -8, 8, 8), 8, 8);
    p.setPen(inkColour());
    p.setFont(comicFont(14));
    p.drawText(QRectF(0, 519, kWidth, 18), Qt::AlignCenter, QStringLiteral("Comics sammeln \u00b7 ordnen \u00b7 finden"));

    // The burst in the corner.
    p.setClipping(false);
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    drawBurst(p, QPointF(kWidth - 78, 74), 58, Qt::white, QStringLiteral("Nr. 1"), comicRed());
    p.end();

    // Outside the shape: the cut-out colour, pixel-exact.
    QImage mask(kWidth, kHeight, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter m(&mask);
    m.fillPath(shape, Qt::white);
    m.end();
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const uchar *inside = mask.constScanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            if (!inside[x])
                line[x] = kCutOut;
        }
    }
    return picture;
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// A palette of the picture's most frequent colours (the cut-out colour
// first), every other colour mapped to its nearest entry. Flat comic colours
// stay exact, nothing is dithered into the cut-out colour.
QImage toIndexed(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    counts.remove(kCutOut | 0xff000000u);
    QList<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette{kCutOut | 0xff000000u};
    // Coarse steps first, so that rare edge shades do not crowd out whole colours.
    for (const auto &[count, colour] : byCount) {
        if (palette.size() == 256)
            break;
        const bool near = std::any_of(palette.cbegin() + 1, palette.cend(),
                                      [&](QRgb known) { return distance(known, colour) < 300; });
        if (!near)
            palette.append(colour);
    }
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));

    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = line[x] | 0xff000000u;
            if (colour == (kCutOut | 0xff000000u)) {
                out[x] = 0;
                continue;
            }
            auto found = nearest.constFind(colour);
            if (found == nearest.cend()) {
                int best = 1;
                for (int i = 2; i < palette.size(); ++i) {
                    if (distance(palette[i], colour) < distance(palette[best], colour))
                        best = i;
                }
                found = nearest.insert(colour, uchar(best));
            }
            out[x] = *found;
        }
    }
    return indexed;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3 || QByteArray(argv[1]) != "splash") {
        std::fprintf(stderr, "usage: skarbdlg-art splash FILE.bmp\n");
        return 2;
    }
    const QImage splash = toIndexed(drawSplash());
    if (!splash.save(QString::fromLocal8Bit(argv[2]), "BMP")) {
        std::fprintf(stderr, "skarbdlg-art: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
