#include "bench/generator/CoverArt.h"

#include "views/picture/JpegCodec.h"
#include "views/picture/QtCodecs.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <unordered_map>

namespace bench {

namespace {

quint64 mix(quint64 z)
{
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

class Dice
{
public:
    explicit Dice(quint64 seed) : m_state(seed) {}
    int below(int n) { return int((m_state = mix(m_state)) % quint64(n)); }

private:
    quint64 m_state;
};

// 5 × 7 dot-matrix letters: five columns each, bit 0 at the top.
const QHash<QChar, std::array<quint8, 5>> &glyphs()
{
    static const QHash<QChar, std::array<quint8, 5>> table = {
        {'0', {0x3E, 0x51, 0x49, 0x45, 0x3E}}, {'1', {0x00, 0x42, 0x7F, 0x40, 0x00}}, {'2', {0x42, 0x61, 0x51, 0x49, 0x46}},
        {'3', {0x21, 0x41, 0x45, 0x4B, 0x31}}, {'4', {0x18, 0x14, 0x12, 0x7F, 0x10}}, {'5', {0x27, 0x45, 0x45, 0x45, 0x39}},
        {'6', {0x3C, 0x4A, 0x49, 0x49, 0x30}}, {'7', {0x01, 0x71, 0x09, 0x05, 0x03}}, {'8', {0x36, 0x49, 0x49, 0x49, 0x36}},
        {'9', {0x06, 0x49, 0x49, 0x29, 0x1E}}, {'A', {0x7E, 0x11, 0x11, 0x11, 0x7E}}, {'B', {0x7F, 0x49, 0x49, 0x49, 0x36}},
        {'C', {0x3E, 0x41, 0x41, 0x41, 0x22}}, {'D', {0x7F, 0x41, 0x41, 0x22, 0x1C}}, {'E', {0x7F, 0x49, 0x49, 0x49, 0x41}},
        {'F', {0x7F, 0x09, 0x09, 0x09, 0x01}}, {'G', {0x3E, 0x41, 0x49, 0x49, 0x7A}}, {'H', {0x7F, 0x08, 0x08, 0x08, 0x7F}},
        {'I', {0x00, 0x41, 0x7F, 0x41, 0x00}}, {'J', {0x20, 0x40, 0x41, 0x3F, 0x01}}, {'K', {0x7F, 0x08, 0x14, 0x22, 0x41}},
        {'L', {0x7F, 0x40, 0x40, 0x40, 0x40}}, {'M', {0x7F, 0x02, 0x0C, 0x02, 0x7F}}, {'N', {0x7F, 0x04, 0x08, 0x10, 0x7F}},
        {'O', {0x3E, 0x41, 0x41, 0x41, 0x3E}}, {'P', {0x7F, 0x09, 0x09, 0x09, 0x06}}, {'Q', {0x3E, 0x41, 0x51, 0x21, 0x5E}},
        {'R', {0x7F, 0x09, 0x19, 0x29, 0x46}}, {'S', {0x46, 0x49, 0x49, 0x49, 0x31}}, {'T', {0x01, 0x01, 0x7F, 0x01, 0x01}},
        {'U', {0x3F, 0x40, 0x40, 0x40, 0x3F}}, {'V', {0x1F, 0x20, 0x40, 0x20, 0x1F}}, {'W', {0x3F, 0x40, 0x38, 0x40, 0x3F}},
        {'X', {0x63, 0x14, 0x08, 0x14, 0x63}}, {'Y', {0x07, 0x08, 0x70, 0x08, 0x07}}, {'Z', {0x61, 0x51, 0x49, 0x45, 0x43}},
        {'-', {0x08, 0x08, 0x08, 0x08, 0x08}}, {'.', {0x00, 0x60, 0x60, 0x00, 0x00}}, {'#', {0x14, 0x7F, 0x14, 0x7F, 0x14}},
    };
    return table;
}

QString letters(const QString &text)
{
    QString upper = text.toUpper();
    upper.replace(QChar(0x00C4), QLatin1String("AE"));
    upper.replace(QChar(0x00D6), QLatin1String("OE"));
    upper.replace(QChar(0x00DC), QLatin1String("UE"));
    upper.replace(QChar(0x00DF), QLatin1String("SS"));
    upper.replace(QString(QChar(0x1E9E)), QLatin1String("SS"));
    return upper;
}

// Draws the text with its top left at `at`, each dot `dot` pixels wide; returns its width.
double drawDots(QPainter &painter, const QString &text, QPointF at, double dot, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    double x = at.x();
    for (const QChar c : text) {
        const auto it = glyphs().constFind(c);
        if (it != glyphs().constEnd()) {
            for (int col = 0; col < 5; ++col)
                for (int row = 0; row < 7; ++row)
                    if ((*it)[size_t(col)] >> row & 1)
                        painter.drawRect(QRectF(x + col * dot, at.y() + row * dot, dot * 0.86, dot * 0.86));
        }
        x += 6 * dot;
    }
    return x - at.x() - dot;
}

QStringList wrap(const QString &text, int perLine)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > perLine) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

void putLE16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8 & 0xff));
}

// GIF's variable-length LZW with sub-blocks of at most 255 bytes.
class LzwWriter
{
public:
    LzwWriter(QByteArray &out, int minCodeSize) : m_out(out), m_min(minCodeSize) {}

    void encode(const uchar *pixels, qsizetype count)
    {
        m_out.append(char(m_min));
        reset();
        putCode(m_clear);
        if (count == 0) {
            putCode(m_clear + 1);
            finish();
            return;
        }
        int prefix = pixels[0];
        for (qsizetype i = 1; i < count; ++i) {
            const int c = pixels[i];
            const int key = prefix << 8 | c;
            const auto it = m_table.find(key);
            if (it != m_table.end()) {
                prefix = it->second;
                continue;
            }
            putCode(prefix);
            if (m_next < 4096) {
                m_table.emplace(key, m_next++);
                if (m_next > (1 << m_bits) && m_bits < 12)
                    ++m_bits;
            } else {
                putCode(m_clear);
                reset();
            }
            prefix = c;
        }
        putCode(prefix);
        putCode(m_clear + 1);
        finish();
    }

private:
    void reset()
    {
        m_table.clear();
        m_clear = 1 << m_min;
        m_next = m_clear + 2;
        m_bits = m_min + 1;
    }
    void putCode(int code)
    {
        m_accumulator |= quint32(code) << m_count;
        m_count += m_bits;
        while (m_count >= 8) {
            byte(char(m_accumulator & 0xff));
            m_accumulator >>= 8;
            m_count -= 8;
        }
    }
    void byte(char b)
    {
        m_block.append(b);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }
    void finish()
    {
        if (m_count > 0)
            byte(char(m_accumulator & 0xff));
        m_accumulator = 0;
        m_count = 0;
        flushBlock();
        m_out.append(char(0));
    }

    QByteArray &m_out;
    int m_min;
    int m_clear = 0, m_next = 0, m_bits = 0;
    quint32 m_accumulator = 0;
    int m_count = 0;
    QByteArray m_block;
    std::unordered_map<int, int> m_table;
};

} // namespace

QImage DrawCover(const CoverPlan &plan)
{
    Dice dice(plan.seed);
    const int w = plan.size.width(), h = plan.size.height();
    QImage image(plan.size, QImage::Format_RGB32);
    const QColor ground = QColor::fromHsv(dice.below(360), 120 + dice.below(100), 150 + dice.below(90));
    image.fill(ground);
    QPainter painter(&image);

    // Shapes: rays from the centre (hard edges, they are the largest areas), a few discs and a figure.
    const QPointF centre(w * (0.3 + dice.below(40) / 100.0), h * (0.45 + dice.below(20) / 100.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground.lighter(125));
    const int rays = 8 + dice.below(8);
    const double reach = std::hypot(double(w), double(h));
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
        const QPointF ray[] = {centre, centre + QPointF(std::cos(a0), std::sin(a0)) * reach,
                               centre + QPointF(std::cos(a1), std::sin(a1)) * reach};
        painter.drawPolygon(ray, 3);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3 + dice.below(4); ++i) {
        painter.setBrush(QColor::fromHsv(dice.below(360), 150 + dice.below(100), 120 + dice.below(130)));
        const double r = w * (0.05 + dice.below(15) / 100.0);
        painter.drawEllipse(QPointF(w * dice.below(100) / 100.0, h * (0.25 + dice.below(60) / 100.0)), r, r);
    }
    QPainterPath figure;
    figure.addEllipse(centre + QPointF(0, -h * 0.16), w * 0.07, w * 0.07);
    figure.addRoundedRect(QRectF(centre.x() - w * 0.09, centre.y() - h * 0.1, w * 0.18, h * 0.26), w * 0.03, w * 0.03);
    painter.setBrush(QColor::fromHsv(dice.below(360), 200, 90));
    painter.drawPath(figure);
    painter.setPen(QPen(Qt::black, std::max(1.0, w / 200.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(figure);

    // Title banner.
    const QStringList lines = wrap(letters(plan.title), 14);
    const double dot = std::max(1.0, w * 0.9 / (14 * 6));
    const double bannerHeight = dot * (9 * std::max<qsizetype>(1, lines.size()) + 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 200));
    painter.drawRect(QRectF(0, 0, w, bannerHeight));
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(0, bannerHeight, w, dot));
    for (int i = 0; i < lines.size(); ++i)
        drawDots(painter, lines[i], QPointF(w * 0.05, dot * (1.5 + 9 * i)), dot, QColor(20, 20, 120));

    // Number badge at the bottom right.
    const QString number = QStringLiteral("#%1").arg(plan.number);
    const double badgeDot = w / 60.0;
    const double badgeWidth = badgeDot * (6 * number.size() + 2);
    const QRectF badge(w - badgeWidth - w * 0.05, h - badgeDot * 11 - h * 0.03, badgeWidth, badgeDot * 10);
    painter.setBrush(Qt::yellow);
    painter.setPen(QPen(Qt::black, std::max(1.0, badgeDot / 2)));
    painter.drawRoundedRect(badge, badgeDot * 2, badgeDot * 2);
    drawDots(painter, number, badge.topLeft() + QPointF(badgeDot * 1.5, badgeDot * 1.5), badgeDot, Qt::black);
    painter.end();
    return image;
}

QByteArray EncodeCover(const QImage &image, CoverFormat format)
{
    picture::JpegEncodeOptions jpeg;
    jpeg.quality = 85;
    picture::JpegEncodeOptions progressive = jpeg;
    progressive.progressive = true;
    switch (format) {
    case CoverFormat::Jpeg: return picture::EncodeJpeg(image, jpeg);
    case CoverFormat::ProgressiveJpeg: return picture::EncodeJpeg(image, progressive);
    case CoverFormat::ExifJpeg: return WithExifSegment(picture::EncodeJpeg(image, jpeg));
    case CoverFormat::Gif: return EncodeGif({image});
    case CoverFormat::Bitmap: return picture::EncodeBitmap(image);
    }
    return {};
}

QByteArray MakeCover(const CoverPlan &plan)
{
    return EncodeCover(DrawCover(plan), plan.format);
}

CoverPlan CoverFor(quint64 seed, int index, const QString &title, int number)
{
    Dice dice(mix(seed ^ (quint64(index) * 0x100000001b3ULL)));
    CoverPlan plan;
    plan.title = title;
    plan.number = number;
    plan.seed = mix(seed + quint64(index));
    const int kind = dice.below(100);
    if (kind < 1)
        plan.format = CoverFormat::Bitmap;
    else if (kind < 3)
        plan.format = CoverFormat::Gif;
    else if (kind < 18)
        plan.format = CoverFormat::ExifJpeg;
    else if (kind < 38)
        plan.format = CoverFormat::ProgressiveJpeg;
    else
        plan.format = CoverFormat::Jpeg;
    // Scans: most at a modest resolution, a tenth at 2400 × 3600.
    static const std::array<QSize, 5> sizes = {QSize(600, 900), QSize(800, 1200), QSize(1200, 1800), QSize(1600, 2400),
                                               QSize(2400, 3600)};
    static const std::array<int, 5> weights = {40, 25, 15, 10, 10};
    int pick = dice.below(100), i = 0;
    while (pick >= weights[size_t(i)]) {
        pick -= weights[size_t(i)];
        ++i;
    }
    plan.size = sizes[size_t(i)];
    if (plan.format == CoverFormat::Bitmap || plan.format == CoverFormat::Gif)
        plan.size = sizes[0];
    return plan;
}

QByteArray EncodeGif(const QList<QImage> &frames, int delayMs, bool gif87a)
{
    QByteArray out;
    if (frames.isEmpty())
        return out;
    const QSize size = frames.first().size();
    out.append(gif87a ? "GIF87a" : "GIF89a");
    putLE16(out, size.width());
    putLE16(out, size.height());
    out.append(char(0x00)); // no global colour table
    out.append(char(0));
    out.append(char(0));
    if (frames.size() > 1 && !gif87a) {
        out.append("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01", 16);
        putLE16(out, 0); // loop forever
        out.append(char(0));
    }
    for (const QImage &frame : frames) {
        const QImage indexed = frame.convertToFormat(QImage::Format_RGB32)
                                   .scaled(size)
                                   .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        QList<QRgb> table = indexed.colorTable();
        int bits = 1;
        while ((1 << bits) < table.size())
            ++bits;
        while (table.size() < (1 << bits))
            table.append(qRgb(0, 0, 0));
        if (!gif87a) {
            out.append("\x21\xF9\x04", 3);
            out.append(char(0x04)); // leave the frame in place
            putLE16(out, delayMs / 10);
            out.append(char(0));
            out.append(char(0));
        }
        out.append(char(0x2C));
        putLE16(out, 0);
        putLE16(out, 0);
        putLE16(out, size.width());
        putLE16(out, size.height());
        out.append(char(0x80 | (bits - 1))); // local colour table
        for (QRgb c : table) {
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
        QByteArray pixels;
        pixels.reserve(qsizetype(size.width()) * size.height());
        for (int y = 0; y < size.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), size.width());
        LzwWriter(out, std::max(2, bits)).encode(reinterpret_cast<const uchar *>(pixels.constData()), pixels.size());
    }
    out.append(char(0x3B));
    return out;
}

QByteArray WithExifSegment(const QByteArray &jfif)
{
    if (jfif.size() < 6 || quint8(jfif[2]) != 0xFF || quint8(jfif[3]) != 0xE0)
        return jfif;
    const int app0Length = quint8(jfif[4]) << 8 | quint8(jfif[5]);
    // "Exif\0\0", a little-endian TIFF header and an empty first directory.
    static const char exif[] = "\xFF\xE1\x00\x16"
                               "Exif\x00\x00"
                               "II\x2A\x00\x08\x00\x00\x00"
                               "\x00\x00\x00\x00\x00\x00";
    QByteArray out = jfif.left(2);
    out.append(exif, sizeof(exif) - 1);
    out.append(jfif.mid(4 + app0Length));
    return out;
}

} // namespace bench
