#pragma once

#include <QImage>
#include <QSize>

namespace picture {

enum class ResampleFilter {
    Lanczos3, // windowed sinc, radius 3: the screen's stretched pictures
    Bell,     // radius 1.5: soft reduction before printing
};

// The image resampled to exactly the size given (the proportions are not
// kept), with the filter's default radius. Opaque images come back as
// QImage::Format_RGB32, images with transparency as Format_ARGB32_Premultiplied.
// An image of that size already comes back as it is.
QImage Resample(const QImage &image, QSize size, ResampleFilter filter = ResampleFilter::Lanczos3);

} // namespace picture
