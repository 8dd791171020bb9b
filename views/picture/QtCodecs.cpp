#include "views/picture/QtCodecs.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace picture {

namespace {

QImage readWith(QByteArrayView data, const char *format, int *frameCount = nullptr)
{
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    if (frameCount)
        *frameCount = reader.imageCount();
    QImage image = reader.read();
    // The image must not point into bytes that the caller owns.
    if (!image.isNull())
        image.detach();
    return image;
}

quint32 le32(QByteArrayView data, qsizetype at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | quint8(data[at + i]);
    return v;
}

// Qt's reader fills what is missing of a cut file; a cut bitmap is broken.
bool pixelsComplete(QByteArrayView data)
{
    if (data.size() < 14 + 16)
        return false;
    const quint32 offset = le32(data, 10);
    const quint32 headerSize = le32(data, 14);
    qint64 width = 0, height = 0, bits = 0, compression = 0;
    if (headerSize == 12) {
        width = quint16(le32(data, 18));
        height = quint16(le32(data, 20));
        bits = quint16(le32(data, 24));
    } else if (headerSize >= 40 && data.size() >= 14 + 40) {
        width = qint32(le32(data, 18));
        height = qint32(le32(data, 22));
        bits = quint16(le32(data, 28));
        compression = le32(data, 30);
    } else {
        return false;
    }
    // Sizes no reader accepts are refused before any arithmetic on them.
    width = std::abs(width);
    height = std::abs(height);
    if (width > (1 << 20) || height > (1 << 20) || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return false;
    if (compression != 0 && compression != 3)
        return true; // run-length data: its reader checks its own end
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    return qint64(offset) + stride * height <= data.size();
}

} // namespace

QImage DecodeBitmap(QByteArrayView data)
{
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M' || !pixelsComplete(data))
        return {};
    return readWith(data, "bmp");
}

QByteArray EncodeBitmap(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Qt's writer gives 24-bit pixels for opaque pictures; keep it that way.
    writer.write(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

GifFrames DecodeGif(QByteArrayView data)
{
    GifFrames frames;
    int count = 0;
    frames.first = readWith(data, "gif", &count);
    frames.frameCount = frames.first.isNull() ? 0 : std::max(1, count);
    return frames;
}

QImage DecodeIcon(QByteArrayView data)
{
    return readWith(data, "ico");
}

} // namespace picture
