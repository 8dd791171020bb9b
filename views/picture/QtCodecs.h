#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The bitmap and GIF codecs come from Qt's image readers; these are the only
// places that call them, each with its format named, so that content never
// chooses a reader of its own.
namespace picture {

// A Windows bitmap file; a null image when it cannot be read.
QImage DecodeBitmap(QByteArrayView data);
// A Windows bitmap file of the image.
QByteArray EncodeBitmap(const QImage &image);

struct GifFrames {
    QImage first;       // null when the file cannot be read
    int frameCount = 0; // 1 for a still picture
};
GifFrames DecodeGif(QByteArrayView data);

// A Windows icon file; a null image when it cannot be read.
QImage DecodeIcon(QByteArrayView data);

} // namespace picture
