#include "views/picture/Metafile.h"

#include "core/util/AppError.h"
#include "platform/fb/Cp1252.h"
#include "views/picture/QtCodecs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <optional>
#include <vector>

namespace picture {

namespace {

const int kPlaceableHeader = 22;
const int kMetaHeader = 18;
const int kMaxObjects = 4096;
const int kMaxSavedStates = 256;

// Little-endian reads that never look past the data.
class Bytes
{
public:
    Bytes(const char *data, qsizetype size)
        : m_data(reinterpret_cast<const uchar *>(data)), m_size(size)
    {
    }
    bool has(qsizetype at, qsizetype length) const { return at >= 0 && length >= 0 && at + length <= m_size; }
    quint16 u16(qsizetype at) const { return has(at, 2) ? quint16(m_data[at] | m_data[at + 1] << 8) : 0; }
    qint16 s16(qsizetype at) const { return qint16(u16(at)); }
    quint32 u32(qsizetype at) const { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; }
    const char *at(qsizetype at) const { return reinterpret_cast<const char *>(m_data + at); }
    qsizetype size() const { return m_size; }

private:
    const uchar *m_data;
    qsizetype m_size;
};

// One record's parameters.
class Params
{
public:
    Params(const Bytes &bytes, qsizetype start, qsizetype length)
        : m_bytes(bytes), m_start(start), m_length(length)
    {
    }
    bool has(qsizetype at, qsizetype length) const { return at >= 0 && length >= 0 && at + length <= m_length; }
    qint16 s16(qsizetype at) const { return has(at, 2) ? m_bytes.s16(m_start + at) : 0; }
    quint16 u16(qsizetype at) const { return has(at, 2) ? m_bytes.u16(m_start + at) : 0; }
    quint32 u32(qsizetype at) const { return has(at, 4) ? m_bytes.u32(m_start + at) : 0; }
    QColor colour(qsizetype at) const
    {
        const quint32 c = u32(at);
        return QColor(int(c & 0xff), int(c >> 8 & 0xff), int(c >> 16 & 0xff));
    }
    QByteArray bytes(qsizetype at, qsizetype length) const
    {
        if (!has(at, length))
            length = std::max<qsizetype>(0, m_length - at);
        return length > 0 ? QByteArray(m_bytes.at(m_start + at), length) : QByteArray();
    }
    qsizetype length() const { return m_length; }

private:
    const Bytes &m_bytes;
    qsizetype m_start;
    qsizetype m_length;
};

enum Function : quint16 {
    EndOfFile = 0x0000,
    SaveDC = 0x001E,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetPolyFillMode = 0x0106,
    SetTextAlign = 0x012E,
    RestoreDC = 0x0127,
    SelectObject = 0x012D,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
};

bool createsObject(quint16 function)
{
    switch (function) {
    case CreatePalette:
    case DibCreatePatternBrush:
    case CreatePatternBrush:
    case CreatePenIndirect:
    case CreateFontIndirect:
    case CreateBrushIndirect:
    case CreateRegion:
        return true;
    default:
        return false;
    }
}

struct GdiObject {
    enum Type { Free, Pen, Brush, Font, Other } type = Free;
    QPen pen;
    QBrush brush;
    QFont font;
    double fontHeight = 0;
    double escapement = 0; // degrees, counter-clockwise
};

struct DeviceState {
    QPointF windowOrigin;
    QSizeF windowExtent;
    QPen pen = QPen(Qt::black, 0);
    QBrush brush = QBrush(Qt::white);
    QFont font;
    double fontHeight = 12;
    double escapement = 0;
    QColor textColour = Qt::black;
    QColor backColour = Qt::white;
    bool opaqueBack = true;
    int textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position;
    std::optional<QPainterPath> clip; // in the device coordinates of the target
};

// A device-independent bitmap as a record carries it, turned into a bitmap file for Qt's reader.
QImage decodeDib(const Params &params, qsizetype at)
{
    const qsizetype length = params.length() - at;
    if (length < 12)
        return {};
    const quint32 headerSize = params.u32(at);
    int bitCount = 0;
    quint32 colours = 0;
    quint32 compression = 0;
    int entrySize = 4;
    if (headerSize == 12) {
        bitCount = params.u16(at + 10);
        entrySize = 3;
    } else if (headerSize >= 40 && qsizetype(headerSize) <= length) {
        bitCount = params.u16(at + 14);
        compression = params.u32(at + 16);
        colours = params.u32(at + 32);
    } else {
        return {};
    }
    qint64 paletteBytes = 0;
    if (bitCount <= 8)
        paletteBytes = qint64(colours ? colours : (1u << bitCount)) * entrySize;
    else if (compression == 3 && headerSize == 40)
        paletteBytes = 12; // the three colour masks
    const qint64 offset = 14 + qint64(headerSize) + paletteBytes;
    if (offset > 14 + length)
        return {};
    QByteArray file;
    file.reserve(14 + length);
    const auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            file.append(char(v >> (8 * i) & 0xff));
    };
    file.append("BM");
    put32(quint32(14 + length));
    put32(0);
    put32(quint32(offset));
    file.append(params.bytes(at, length));
    return DecodeBitmap(file);
}

class Player
{
public:
    Player(const Bytes &bytes, QPainter &painter, const QRectF &target, QRect bounds, int objectCount)
        : m_bytes(bytes), m_painter(painter), m_target(target), m_objects(size_t(std::clamp(objectCount, 0, kMaxObjects)))
    {
        m_state.windowOrigin = bounds.topLeft();
        m_state.windowExtent = bounds.size();
        m_state.font.setFamily(QStringLiteral("Liberation Sans"));
    }

    void play(qsizetype offset)
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.setClipRect(m_target, Qt::IntersectClip);
        const QPainterPath targetClip = [&] {
            QPainterPath path;
            path.addRect(m_target);
            return path;
        }();
        m_baseClip = targetClip;
        applyTransform();
        while (m_bytes.has(offset, 6)) {
            const quint32 words = m_bytes.u32(offset);
            const quint16 function = m_bytes.u16(offset + 4);
            if (words < 3 || !m_bytes.has(offset, qint64(words) * 2))
                break;
            if (function == EndOfFile)
                break;
            const Params params(m_bytes, offset + 6, qint64(words) * 2 - 6);
            record(function, params);
            offset += qint64(words) * 2;
        }
        m_painter.restore();
    }

private:
    void applyTransform()
    {
        const QSizeF ext = m_state.windowExtent;
        const double sx = ext.width() != 0 ? m_target.width() / ext.width() : 1.0;
        const double sy = ext.height() != 0 ? m_target.height() / ext.height() : 1.0;
        QTransform t;
        t.translate(m_target.left(), m_target.top());
        t.scale(sx, sy);
        t.translate(-m_state.windowOrigin.x(), -m_state.windowOrigin.y());
        m_painter.setTransform(t);
    }

    void applyClip()
    {
        m_painter.setClipping(false);
        const QTransform t = m_painter.transform();
        m_painter.resetTransform();
        m_painter.setClipPath(m_state.clip ? m_baseClip.intersected(*m_state.clip) : m_baseClip);
        m_painter.setTransform(t);
    }

    void usePenAndBrush()
    {
        m_painter.setPen(m_state.pen);
        m_painter.setBrush(m_state.brush);
    }

    static QRectF box(const Params &p, qsizetype at)
    {
        // bottom, right, top, left
        const double bottom = p.s16(at), right = p.s16(at + 2), top = p.s16(at + 4), left = p.s16(at + 6);
        return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    }

    QPolygonF points(const Params &p, qsizetype at, int count) const
    {
        QPolygonF polygon;
        if (count <= 0 || !p.has(at, qint64(count) * 4))
            return polygon;
        polygon.reserve(count);
        for (int i = 0; i < count; ++i)
            polygon.append(QPointF(p.s16(at + i * 4), p.s16(at + i * 4 + 2)));
        return polygon;
    }

    int freeSlot() const
    {
        for (size_t i = 0; i < m_objects.size(); ++i)
            if (m_objects[i].type == GdiObject::Free)
                return int(i);
        return -1;
    }

    void addObject(GdiObject object)
    {
        int slot = freeSlot();
        if (slot < 0 && m_objects.size() < size_t(kMaxObjects)) {
            m_objects.emplace_back();
            slot = int(m_objects.size()) - 1;
        }
        if (slot >= 0)
            m_objects[size_t(slot)] = std::move(object);
    }

    GdiObject makePen(const Params &p) const
    {
        GdiObject o;
        o.type = GdiObject::Pen;
        const quint16 style = p.u16(0);
        const int width = std::abs(p.s16(2));
        const QColor colour = p.colour(6);
        switch (style & 0x0f) {
        case 1: o.pen = QPen(colour, width, Qt::DashLine); break;
        case 2: o.pen = QPen(colour, width, Qt::DotLine); break;
        case 3: o.pen = QPen(colour, width, Qt::DashDotLine); break;
        case 4: o.pen = QPen(colour, width, Qt::DashDotDotLine); break;
        case 5: o.pen = QPen(Qt::NoPen); break;
        default: o.pen = QPen(colour, width, Qt::SolidLine); break;
        }
        o.pen.setCosmetic(width == 0);
        return o;
    }

    GdiObject makeBrush(const Params &p) const
    {
        GdiObject o;
        o.type = GdiObject::Brush;
        const quint16 style = p.u16(0);
        const QColor colour = p.colour(2);
        if (style == 1) {
            o.brush = QBrush(Qt::NoBrush);
        } else if (style == 2) {
            static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            const quint16 hatch = p.u16(6);
            o.brush = QBrush(colour, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
        } else {
            o.brush = QBrush(colour);
        }
        return o;
    }

    GdiObject makeFont(const Params &p) const
    {
        GdiObject o;
        o.type = GdiObject::Font;
        o.fontHeight = std::abs(p.s16(0));
        if (o.fontHeight == 0)
            o.fontHeight = 12;
        o.escapement = p.s16(4) / 10.0;
        const int weight = p.s16(8);
        QByteArray face = p.bytes(18, 32);
        const qsizetype end = face.indexOf('\0');
        if (end >= 0)
            face.truncate(end);
        o.font.setFamily(face.isEmpty() ? QStringLiteral("Liberation Sans") : fb::cp1252::decode(face));
        o.font.setBold(weight >= 600);
        o.font.setItalic(p.has(10, 1) && p.bytes(10, 1).at(0) != 0);
        o.font.setUnderline(p.has(11, 1) && p.bytes(11, 1).at(0) != 0);
        o.font.setStrikeOut(p.has(12, 1) && p.bytes(12, 1).at(0) != 0);
        return o;
    }

    void selectObject(int index)
    {
        if (index < 0 || size_t(index) >= m_objects.size())
            return;
        const GdiObject &o = m_objects[size_t(index)];
        switch (o.type) {
        case GdiObject::Pen: m_state.pen = o.pen; break;
        case GdiObject::Brush: m_state.brush = o.brush; break;
        case GdiObject::Font:
            m_state.font = o.font;
            m_state.fontHeight = o.fontHeight;
            m_state.escapement = o.escapement;
            break;
        default: break;
        }
    }

    void drawText(QPointF at, const QByteArray &text)
    {
        if (text.isEmpty())
            return;
        QFont font = m_state.font;
        // Fonts are sized in whole pixels; draw at a large size and scale down.
        const double pixelSize = std::max(1.0, m_state.fontHeight);
        const double drawSize = std::clamp(pixelSize, 8.0, 512.0);
        font.setPixelSize(int(drawSize));
        const double factor = pixelSize / drawSize;
        const QString string = fb::cp1252::decode(text);
        m_painter.save();
        m_painter.translate(at);
        if (m_state.escapement != 0)
            m_painter.rotate(-m_state.escapement);
        m_painter.scale(factor, factor);
        m_painter.setFont(font);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(string);
        double x = 0;
        if ((m_state.textAlign & 6) == 6)
            x = -width / 2;
        else if (m_state.textAlign & 2)
            x = -width;
        double baseline = metrics.ascent(); // TA_TOP
        if ((m_state.textAlign & 24) == 24)
            baseline = 0;
        else if (m_state.textAlign & 8)
            baseline = -metrics.descent();
        if (m_state.opaqueBack)
            m_painter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), m_state.backColour);
        m_painter.setPen(m_state.textColour);
        m_painter.drawText(QPointF(x, baseline), string);
        m_painter.restore();
    }

    void drawDib(const Params &p, qsizetype dibAt, QRectF dest, QRectF source)
    {
        QImage image = decodeDib(p, dibAt);
        if (image.isNull())
            return;
        const bool flipX = dest.width() < 0, flipY = dest.height() < 0;
        dest = dest.normalized();
        if (flipX || flipY)
            image = image.mirrored(flipX, flipY);
        if (!source.isValid() || source.isEmpty())
            source = QRectF(image.rect());
        m_painter.drawImage(dest, image, source);
    }

    void arc(const Params &p, int kind)
    {
        // yEnd, xEnd, yStart, xStart, bottom, right, top, left
        const QPointF end(p.s16(2), p.s16(0)), start(p.s16(6), p.s16(4));
        const QRectF rect = box(p, 8);
        if (rect.isEmpty())
            return;
        const QPointF c = rect.center();
        const auto angle = [&](QPointF q) {
            return qRadiansToDegrees(std::atan2(-(q.y() - c.y()) / rect.height(), (q.x() - c.x()) / rect.width()));
        };
        const double a0 = angle(start);
        double span = angle(end) - a0;
        if (span <= 0)
            span += 360;
        usePenAndBrush();
        const int a16 = int(std::lround(a0 * 16)), s16 = int(std::lround(span * 16));
        if (kind == Arc)
            m_painter.drawArc(rect, a16, s16);
        else if (kind == Pie)
            m_painter.drawPie(rect, a16, s16);
        else
            m_painter.drawChord(rect, a16, s16);
    }

    void record(quint16 function, const Params &p)
    {
        if (createsObject(function)) {
            if (function == CreatePenIndirect)
                addObject(makePen(p));
            else if (function == CreateBrushIndirect)
                addObject(makeBrush(p));
            else if (function == CreateFontIndirect)
                addObject(makeFont(p));
            else if (function == DibCreatePatternBrush)
                addObject(GdiObject{GdiObject::Brush, {}, QBrush(Qt::gray), {}, 0, 0});
            else
                addObject(GdiObject{GdiObject::Other, {}, {}, {}, 0, 0});
            return;
        }
        switch (function) {
        case SaveDC:
            if (m_saved.size() < size_t(kMaxSavedStates))
                m_saved.push_back(m_state);
            break;
        case RestoreDC: {
            const int n = p.s16(0);
            size_t keep = m_saved.size();
            if (n < 0 && size_t(-n) <= m_saved.size())
                keep = m_saved.size() - size_t(-n);
            else if (n > 0 && size_t(n) <= m_saved.size())
                keep = size_t(n) - 1;
            else
                break;
            m_state = m_saved[keep];
            m_saved.resize(keep);
            applyTransform();
            applyClip();
            break;
        }
        case SelectObject: selectObject(p.u16(0)); break;
        case DeleteObject:
            if (p.u16(0) < m_objects.size())
                m_objects[p.u16(0)] = GdiObject();
            break;
        case SetBkMode: m_state.opaqueBack = p.u16(0) == 2; break;
        case SetPolyFillMode: m_state.fillRule = p.u16(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case SetTextAlign: m_state.textAlign = p.u16(0); break;
        case SetBkColor: m_state.backColour = p.colour(0); break;
        case SetTextColor: m_state.textColour = p.colour(0); break;
        case SetWindowOrg:
            m_state.windowOrigin = QPointF(p.s16(2), p.s16(0));
            applyTransform();
            break;
        case SetWindowExt:
            m_state.windowExtent = QSizeF(p.s16(2), p.s16(0));
            applyTransform();
            break;
        case MoveTo: m_state.position = QPointF(p.s16(2), p.s16(0)); break;
        case LineTo: {
            const QPointF to(p.s16(2), p.s16(0));
            m_painter.setPen(m_state.pen);
            m_painter.drawLine(m_state.position, to);
            m_state.position = to;
            break;
        }
        case Rectangle:
            usePenAndBrush();
            m_painter.drawRect(box(p, 0));
            break;
        case Ellipse:
            usePenAndBrush();
            m_painter.drawEllipse(box(p, 0));
            break;
        case RoundRect:
            usePenAndBrush();
            m_painter.drawRoundedRect(box(p, 4), std::abs(p.s16(2)) / 2.0, std::abs(p.s16(0)) / 2.0);
            break;
        case Polygon: {
            const QPolygonF polygon = points(p, 2, p.s16(0));
            usePenAndBrush();
            if (!polygon.isEmpty())
                m_painter.drawPolygon(polygon, m_state.fillRule);
            break;
        }
        case Polyline: {
            const QPolygonF polygon = points(p, 2, p.s16(0));
            m_painter.setPen(m_state.pen);
            if (!polygon.isEmpty())
                m_painter.drawPolyline(polygon);
            break;
        }
        case PolyPolygon: {
            const int count = p.u16(0);
            if (!p.has(2, qint64(count) * 2))
                break;
            QPainterPath path;
            path.setFillRule(m_state.fillRule);
            qsizetype at = 2 + qint64(count) * 2;
            for (int i = 0; i < count; ++i) {
                const int n = p.u16(2 + i * 2);
                const QPolygonF polygon = points(p, at, n);
                if (polygon.isEmpty())
                    break;
                path.addPolygon(polygon);
                path.closeSubpath();
                at += qint64(n) * 4;
            }
            usePenAndBrush();
            m_painter.drawPath(path);
            break;
        }
        case Arc:
        case Pie:
        case Chord: arc(p, function); break;
        case IntersectClipRect: {
            QPainterPath path;
            path.addRect(box(p, 0));
            const QPainterPath device = m_painter.transform().map(path);
            m_state.clip = m_state.clip ? m_state.clip->intersected(device) : device;
            applyClip();
            break;
        }
        case TextOut: {
            const int count = std::max<int>(0, p.s16(0));
            const qsizetype padded = (count + 1) & ~1;
            drawText(QPointF(p.s16(2 + padded + 2), p.s16(2 + padded)), p.bytes(2, count));
            break;
        }
        case ExtTextOut: {
            const int count = std::max<int>(0, p.s16(4));
            const quint16 options = p.u16(6);
            qsizetype at = 8;
            if (options & 0x0006) {
                if (options & 0x0002) // opaque: the rectangle is filled first
                    m_painter.fillRect(QRectF(QPointF(p.s16(at), p.s16(at + 2)), QPointF(p.s16(at + 4), p.s16(at + 6))).normalized(),
                                       m_state.backColour);
                at += 8;
            }
            drawText(QPointF(p.s16(2), p.s16(0)), p.bytes(at, count));
            break;
        }
        case PatBlt: {
            const quint32 rop = p.u32(0);
            const QRectF rect(p.s16(10), p.s16(8), p.s16(6), p.s16(4));
            if (rop == 0x00000042)
                m_painter.fillRect(rect.normalized(), Qt::black);
            else if (rop == 0x00FF0062)
                m_painter.fillRect(rect.normalized(), Qt::white);
            else if (m_state.brush.style() != Qt::NoBrush)
                m_painter.fillRect(rect.normalized(), m_state.brush);
            break;
        }
        case StretchDib:
            drawDib(p, 22, QRectF(p.s16(20), p.s16(18), p.s16(16), p.s16(14)),
                    QRectF(p.s16(12), p.s16(10), p.s16(8), p.s16(6)));
            break;
        case DibStretchBlt:
            if (p.length() > 22)
                drawDib(p, 20, QRectF(p.s16(18), p.s16(16), p.s16(14), p.s16(12)),
                        QRectF(p.s16(10), p.s16(8), p.s16(6), p.s16(4)));
            break;
        case DibBitBlt:
            if (p.length() > 18)
                drawDib(p, 16, QRectF(p.s16(14), p.s16(12), p.s16(10), p.s16(8)),
                        QRectF(p.s16(6), p.s16(4), p.s16(10), p.s16(8)));
            break;
        case SetDibToDev:
            drawDib(p, 18, QRectF(p.s16(16), p.s16(14), p.s16(12), p.s16(10)), QRectF());
            break;
        default:
            break; // not needed for pictures
        }
    }

    const Bytes &m_bytes;
    QPainter &m_painter;
    QRectF m_target;
    QPainterPath m_baseClip;
    DeviceState m_state;
    std::vector<DeviceState> m_saved;
    std::vector<GdiObject> m_objects;
};

} // namespace

Metafile::Metafile(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    const Bytes b(m_bytes.constData(), m_bytes.size());
    const auto invalid = [] { return AppError(QStringLiteral("Metadatei ist ungültig")); };
    if (!b.has(0, kPlaceableHeader + kMetaHeader) || b.u32(0) != 0x9AC6CDD7u)
        throw invalid();
    const int left = b.s16(6), top = b.s16(8), right = b.s16(10), bottom = b.s16(12);
    m_bounds = QRect(QPoint(std::min(left, right), std::min(top, bottom)), QSize(std::abs(right - left), std::abs(bottom - top)));
    m_inch = b.u16(14);
    const quint16 type = b.u16(kPlaceableHeader);
    const quint16 headerWords = b.u16(kPlaceableHeader + 2);
    if (m_bounds.isEmpty() || m_inch == 0 || (type != 1 && type != 2) || headerWords != 9)
        throw invalid();
    m_objectCount = b.u16(kPlaceableHeader + 10);
    m_firstRecord = kPlaceableHeader + kMetaHeader;
    const quint32 words = b.u32(m_firstRecord);
    m_playable = b.has(m_firstRecord, 6) && words >= 3 && b.has(m_firstRecord, qint64(words) * 2)
        && b.u16(m_firstRecord + 4) != EndOfFile;
}

QSize Metafile::size() const
{
    return QSize(std::max(1, int(std::lround(double(m_bounds.width()) * kScreenDpi / m_inch))),
                 std::max(1, int(std::lround(double(m_bounds.height()) * kScreenDpi / m_inch))));
}

void Metafile::play(QPainter &painter, const QRectF &target) const
{
    if (!m_playable) {
        drawPlaceholder(painter, target);
        return;
    }
    const Bytes b(m_bytes.constData(), m_bytes.size());
    Player(b, painter, target, m_bounds, m_objectCount).play(m_firstRecord);
}

QImage Metafile::render(QSize size) const
{
    if (!size.isValid() || size.isEmpty())
        size = this->size();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    play(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void Metafile::drawPlaceholder(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.setPen(QPen(Qt::gray, 0));
    painter.setBrush(Qt::NoBrush);
    const QRectF r = target.adjusted(0, 0, -1, -1);
    painter.drawRect(r);
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomLeft());
    painter.restore();
}

} // namespace picture
