#include "platform/report/PagePainter.h"

#include "platform/report/FontRegistry.h"
#include "platform/report/Units.h"

#include <QPainter>

#include <cmath>

namespace report {

namespace {

void paintPicture(QPainter& painter, const PictureRun& picture, double scale)
{
    const QRectF box(picture.left * scale, picture.top * scale, picture.width * scale, picture.height * scale);
    if (picture.background)
        painter.fillRect(box, QColor::fromRgba(picture.background));
    if (!picture.source)
        return;
    PictureCache& cache = PictureCache::instance();
    if (picture.stretch) {
        const QSize target(std::max(1, int(std::lround(box.width()))), std::max(1, int(std::lround(box.height()))));
        const QImage image = cache.prepared(*picture.source, target);
        if (!image.isNull())
            painter.drawImage(box, image);
        return;
    }
    // At its own size (1/96 inch per pixel), centred when asked, cut at the box.
    const QSize natural = cache.naturalSize(*picture.source);
    if (natural.isEmpty())
        return;
    QRectF drawn(box.topLeft(), QSizeF(natural.width() * kLayoutPixelMm * scale, natural.height() * kLayoutPixelMm * scale));
    if (picture.center)
        drawn.moveCenter(box.center());
    const QSize target(std::max(1, int(std::lround(drawn.width()))), std::max(1, int(std::lround(drawn.height()))));
    const QImage image = cache.prepared(*picture.source, target);
    if (image.isNull())
        return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawImage(drawn, image);
    painter.restore();
}

} // namespace

VisibleText visibleText(const TextRun& run)
{
    const double start = run.textLeft();
    if (!(run.flags & Clipped))
        return {0, run.text.size(), start};
    const FontRegistry& fonts = FontRegistry::instance();
    const double boxLeft = run.left - 1e-4;
    const double boxRight = run.left + run.width + 1e-4;
    VisibleText visible;
    double x = start;
    for (qsizetype i = 0; i < run.text.size(); ++i) {
        const double next = x + fonts.width(run.font, QStringView(run.text).mid(i, 1));
        if (x >= boxLeft && next <= boxRight) {
            if (visible.length == 0) {
                visible.from = i;
                visible.left = x;
            }
            ++visible.length;
        } else if (visible.length > 0) {
            break;
        }
        x = next;
    }
    return visible;
}

void paintPage(QPainter& painter, const Document& document, int pageIndex, double dpi)
{
    if (pageIndex < 0 || pageIndex >= document.pageCount())
        return;
    const Page& page = document.pages[size_t(pageIndex)];
    const double scale = dpi / kMmPerInch;

    for (const FillRun& fill : page.fills)
        painter.fillRect(QRectF(fill.left * scale, fill.top * scale, fill.width * scale, fill.height * scale),
                         QColor::fromRgba(fill.colour));
    for (const PictureRun& picture : page.pictures)
        if (!(picture.flags & OffPage))
            paintPicture(painter, picture, scale);

    QPen pen(Qt::black);
    pen.setCapStyle(Qt::FlatCap);
    bool penSet = false;
    for (const LineRun& line : page.lines) {
        if (line.flags & OffPage)
            continue;
        if (!penSet || pen.color().rgba() != line.colour || pen.widthF() != line.width * scale) {
            pen.setColor(QColor::fromRgba(line.colour));
            pen.setWidthF(line.width * scale);
            painter.setPen(pen);
            penSet = true;
        }
        painter.drawLine(QPointF(line.x1 * scale, line.y1 * scale), QPointF(line.x2 * scale, line.y2 * scale));
    }

    const FontRegistry& fonts = FontRegistry::instance();
    int font = -1;
    QRgb colour = 0;
    for (const TextRun& text : page.texts) {
        if ((text.flags & OffPage) || text.text.isEmpty())
            continue;
        if (text.font != font) {
            font = text.font;
            painter.setFont(fonts.font(font));
        }
        if (text.colour != colour || !penSet) {
            colour = text.colour;
            painter.setPen(QColor::fromRgba(colour));
            penSet = true;
        }
        const double baseline = (text.top + fonts.ascent(font)) * scale;
        if (!(text.flags & (Clipped | ClippedBelow))) {
            painter.drawText(QPointF(text.textLeft() * scale, baseline), text.text);
            continue;
        }
        // Too wide: the characters inside the box, without a clip path for each text.
        const VisibleText visible = visibleText(text);
        if (visible.length == 0)
            continue;
        const QPointF origin(visible.left * scale, baseline);
        const QString part = visible.length == text.text.size() ? text.text : text.text.mid(visible.from, visible.length);
        if (text.flags & ClippedBelow) {
            painter.save();
            painter.setClipRect(QRectF(text.left * scale, text.top * scale, text.width * scale, text.height * scale),
                                Qt::IntersectClip);
            painter.drawText(origin, part);
            painter.restore();
        } else {
            painter.drawText(origin, part);
        }
    }
}

} // namespace report
