#include "views/picture/Resampler.h"

#include <QtMath>

#include <cmath>
#include <vector>

namespace picture {

namespace {

const int kShift = 14; // weights in fixed point
const int kOne = 1 << kShift;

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
    std::vector<qint32> weights; // count weights per target, padded to `stride`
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
        qint32 *out = &c.weights[size_t(i) * size_t(c.stride)];
        qint32 total = 0;
        for (int k = 0; k < n; ++k) {
            out[k] = qint32(std::lround(w[size_t(k)] / sum * kOne));
            total += out[k];
        }
        // The rounding error goes to the largest weight, so that flat areas stay flat.
        int largest = 0;
        for (int k = 1; k < n; ++k)
            if (out[k] > out[largest])
                largest = k;
        out[largest] += kOne - total;
    }
    return c;
}

inline uchar clampChannel(qint32 v)
{
    v = (v + (kOne >> 1)) >> kShift;
    return uchar(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Rows are 4 bytes per pixel; only the width changes.
void resampleRows(const QImage &source, QImage &target, const Contributions &c)
{
    const int width = target.width();
    for (int y = 0; y < source.height(); ++y) {
        const uchar *in = source.constScanLine(y);
        uchar *out = target.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const qint32 *w = &c.weights[size_t(x) * size_t(c.stride)];
            const uchar *p = in + size_t(c.first[size_t(x)]) * 4;
            qint32 b = 0, g = 0, r = 0, a = 0;
            for (int k = 0, n = c.count[size_t(x)]; k < n; ++k, p += 4) {
                b += p[0] * w[k];
                g += p[1] * w[k];
                r += p[2] * w[k];
                a += p[3] * w[k];
            }
            uchar *q = out + size_t(x) * 4;
            q[0] = clampChannel(b);
            q[1] = clampChannel(g);
            q[2] = clampChannel(r);
            q[3] = clampChannel(a);
        }
    }
}

// Only the height changes; whole rows are weighted and summed.
void resampleColumns(const QImage &source, QImage &target, const Contributions &c)
{
    const int bytes = source.width() * 4;
    std::vector<qint32> sum(static_cast<size_t>(bytes));
    for (int y = 0; y < target.height(); ++y) {
        std::fill(sum.begin(), sum.end(), 0);
        const qint32 *w = &c.weights[size_t(y) * size_t(c.stride)];
        for (int k = 0, n = c.count[size_t(y)]; k < n; ++k) {
            const uchar *in = source.constScanLine(c.first[size_t(y)] + k);
            const qint32 weight = w[k];
            for (int i = 0; i < bytes; ++i)
                sum[size_t(i)] += in[i] * weight;
        }
        uchar *out = target.scanLine(y);
        for (int i = 0; i < bytes; ++i)
            out[i] = clampChannel(sum[size_t(i)]);
    }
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
    QImage wide = source;
    if (source.width() != size.width()) {
        wide = QImage(size.width(), source.height(), format);
        if (wide.isNull())
            return {};
        resampleRows(source, wide, contributionsFor(source.width(), size.width(), filter));
    }
    QImage result = wide;
    if (wide.height() != size.height()) {
        result = QImage(size, format);
        if (result.isNull())
            return {};
        resampleColumns(wide, result, contributionsFor(wide.height(), size.height(), filter));
    }
    if (alpha)
        keepPremultiplied(result);
    return result;
}

} // namespace picture
