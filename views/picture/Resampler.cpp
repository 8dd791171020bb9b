#include "views/picture/Resampler.h"

#include <QtMath>

#include <cmath>
#include <cstring>
#include <vector>

namespace picture {

namespace {


double sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    x *= M_PI;
    return std::sin(x) / x;
}

double radiusOf(ResampleFilter filter)
{
    return filter == ResampleFilter::Lanczos3 ? 3.0 : 1.5;
}

double weightOf(ResampleFilter filter, double x)
{
    x = std::abs(x);
    if (filter == ResampleFilter::Lanczos3)
        return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
    if (x < 0.5)
        return 0.75 - x * x;
    if (x < 1.5) {
        const double t = x - 1.5;
        return 0.5 * t * t;
    }
    return 0.0;
}

// The source pixels and weights of every target pixel along one axis.
struct Contributions {
    std::vector<int> first;   // first source index per target index
    std::vector<int> count;   // number of source pixels
    std::vector<float> weights; // count weights per target, padded to `stride`
    int stride = 0;
};

Contributions contributionsFor(int source, int target, ResampleFilter filter)
{
    Contributions c;
    const double scale = double(target) / double(source);
    // Reducing widens the filter so that every source pixel counts.
    const double support = radiusOf(filter) * std::max(1.0, 1.0 / scale);
    const double stretch = std::min(1.0, scale);
    c.stride = int(std::ceil(support * 2)) + 2;
    c.first.resize(size_t(target));
    c.count.resize(size_t(target));
    c.weights.assign(size_t(target) * size_t(c.stride), 0);
    std::vector<double> w(size_t(c.stride));
    for (int i = 0; i < target; ++i) {
        const double centre = (i + 0.5) / scale - 0.5;
        int left = int(std::floor(centre - support)) + 1;
        int right = int(std::floor(centre + support));
        left = std::max(left, 0);
        right = std::min(right, source - 1);
        if (right - left + 1 > c.stride)
            right = left + c.stride - 1;
        double sum = 0;
        int n = 0;
        for (int j = left; j <= right; ++j, ++n) {
            w[size_t(n)] = weightOf(filter, (j - centre) * stretch);
            sum += w[size_t(n)];
        }
        if (n == 0 || sum == 0.0) {
            // A target pixel between the taps: take the nearest source pixel.
            left = std::clamp(int(std::lround(centre)), 0, source - 1);
            n = 1;
            w[0] = sum = 1.0;
        }
        c.first[size_t(i)] = left;
        c.count[size_t(i)] = n;
        float *out = &c.weights[size_t(i) * size_t(c.stride)];
        for (int k = 0; k < n; ++k)
            out[k] = float(w[size_t(k)] / sum);
    }
    return c;
}

// One pixel's four channels as a vector: one register, one multiply and one
// add per tap on every processor the program runs on.
typedef float Channels __attribute__((vector_size(16)));
typedef quint8 PixelBytes __attribute__((vector_size(4)));
typedef qint32 ChannelInts __attribute__((vector_size(16)));

// The image's pixels as channel vectors.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<Channels> pixels;
    Channels *row(int y) { return pixels.data() + size_t(y) * size_t(width); }
    const Channels *row(int y) const { return pixels.data() + size_t(y) * size_t(width); }
};

void convertRow(const uchar *in, Channels *out, int width)
{
    for (int x = 0; x < width; ++x) {
        PixelBytes bytes;
        std::memcpy(&bytes, in + x * 4, 4);
        out[x] = __builtin_convertvector(__builtin_convertvector(bytes, ChannelInts), Channels);
    }
}

QImage imageOf(const Plane &plane, QImage::Format format)
{
    QImage image(plane.width, plane.height, format);
    if (image.isNull())
        return image;
    const Channels zero = {0, 0, 0, 0}, top = {255, 255, 255, 255}, half = {0.5f, 0.5f, 0.5f, 0.5f};
    for (int y = 0; y < plane.height; ++y) {
        const Channels *in = plane.row(y);
        uchar *out = image.scanLine(y);
        for (int x = 0; x < plane.width; ++x) {
            Channels v = in[x] + half;
            v = v < zero ? zero : v;
            v = v > top ? top : v;
            const PixelBytes bytes = __builtin_convertvector(__builtin_convertvector(v, ChannelInts), PixelBytes);
            std::memcpy(out + x * 4, &bytes, 4);
        }
    }
    return image;
}

// One row of channel vectors across the target width.
void resampleRow(const Channels *in, Channels *out, int width, const Contributions &c)
{
    for (int x = 0; x < width; ++x) {
        const float *w = &c.weights[size_t(x) * size_t(c.stride)];
        const Channels *p = in + c.first[size_t(x)];
        Channels sum = {0, 0, 0, 0};
        for (int k = 0, n = c.count[size_t(x)]; k < n; ++k)
            sum += p[k] * w[k];
        out[x] = sum;
    }
}

// Rows of a source as channel vectors: an image's rows are converted as
// they are asked for and kept in a window as large as the filter's reach,
// so a picture is never held in floats as a whole.
class RowSource
{
public:
    RowSource(const QImage &image, int window)
        : m_image(&image), m_width(image.width()), m_window(std::max(1, window)),
          m_rows(size_t(m_window) * size_t(m_width)), m_held(size_t(m_window), -1)
    {
    }
    explicit RowSource(const Plane &plane) : m_plane(&plane), m_width(plane.width) {}

    int width() const { return m_width; }
    const Channels *row(int y)
    {
        if (m_plane)
            return m_plane->row(y);
        const size_t slot = size_t(y % m_window);
        Channels *held = m_rows.data() + slot * size_t(m_width);
        if (m_held[slot] != y) {
            convertRow(m_image->constScanLine(y), held, m_width);
            m_held[slot] = y;
        }
        return held;
    }

private:
    const QImage *m_image = nullptr;
    const Plane *m_plane = nullptr;
    int m_width = 0;
    int m_window = 1;
    std::vector<Channels> m_rows;
    std::vector<int> m_held;
};

// Only the width changes.
Plane resampleRows(RowSource &source, int height, int width, const Contributions &c)
{
    Plane target{width, height, std::vector<Channels>(size_t(width) * size_t(height))};
    for (int y = 0; y < height; ++y)
        resampleRow(source.row(y), target.row(y), width, c);
    return target;
}

// Only the height changes; whole rows are weighted and summed.
Plane resampleColumns(RowSource &source, int height, const Contributions &c)
{
    const int width = source.width();
    Plane target{width, height, std::vector<Channels>(size_t(width) * size_t(height))};
    for (int y = 0; y < height; ++y) {
        Channels *out = target.row(y);
        const float *w = &c.weights[size_t(y) * size_t(c.stride)];
        for (int k = 0, n = c.count[size_t(y)]; k < n; ++k) {
            const Channels *in = source.row(c.first[size_t(y)] + k);
            const float weight = w[k];
            for (int x = 0; x < width; ++x)
                out[x] += in[x] * weight;
        }
    }
    return target;
}

void keepPremultiplied(QImage &image)
{
    // Negative lobes may push a colour above its alpha.
    for (int y = 0; y < image.height(); ++y) {
        auto *p = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(p[x]);
            p[x] = qRgba(std::min(qRed(p[x]), a), std::min(qGreen(p[x]), a), std::min(qBlue(p[x]), a), a);
        }
    }
}

} // namespace

QImage Resample(const QImage &image, QSize size, ResampleFilter filter)
{
    if (image.isNull() || size.isEmpty())
        return {};
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage source = image.format() == format ? image : image.convertToFormat(format);
    if (source.size() == size)
        return source;
    const Contributions across = contributionsFor(source.width(), size.width(), filter);
    const Contributions down = contributionsFor(source.height(), size.height(), filter);
    // Of the two orders, the one with fewer weighted pixels: reducing the
    // height first leaves fewer rows to resample across.
    const auto taps = [](const Contributions &c) {
        qint64 sum = 0;
        for (int n : c.count)
            sum += n;
        return sum;
    };
    const qint64 acrossFirst = taps(across) * source.height() + taps(down) * size.width();
    const qint64 downFirst = taps(down) * source.width() + taps(across) * size.height();
    Plane plane;
    if (acrossFirst <= downFirst) {
        RowSource rows(source, 1);
        plane = resampleRows(rows, source.height(), size.width(), across);
        if (plane.height != size.height()) {
            RowSource mid(plane);
            plane = resampleColumns(mid, size.height(), down);
        }
    } else {
        RowSource rows(source, down.stride);
        plane = resampleColumns(rows, size.height(), down);
        if (plane.width != size.width()) {
            RowSource mid(plane);
            plane = resampleRows(mid, plane.height, size.width(), across);
        }
    }
    QImage result = imageOf(plane, format);
    if (result.isNull())
        return {};
    if (alpha)
        keepPremultiplied(result);
    return result;
}

} // namespace picture
