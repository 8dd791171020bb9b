#include "platform/widgets/RawPicture.h"

#include <QFile>
#include <QResource>

#include <cstring>

namespace pix {

namespace {

struct Header
{
    char magic[8];
    quint32 width;
    quint32 height;
    quint32 format;
    quint32 bytesPerLine;
};
static_assert(sizeof(Header) == 24);

constexpr char Magic[8] = {'H', 'E', 'F', 'T', 'P', 'I', 'X', '1'};

QImage fromBytes(const uchar *bytes, qint64 size, bool keepsBytes)
{
    Header header;
    if (size < qint64(sizeof header))
        return {};
    std::memcpy(&header, bytes, sizeof header);
    const auto format = QImage::Format(header.format);
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || header.width == 0 || header.height == 0 || header.width > 16384 || header.height > 16384
        || header.bytesPerLine < header.width * 4 || header.bytesPerLine % 4 != 0
        || size < qint64(sizeof header) + qint64(header.bytesPerLine) * header.height)
        return {};
    const uchar *pixels = bytes + sizeof header;
    const QImage wrapped(pixels, int(header.width), int(header.height), int(header.bytesPerLine), format);
    // An image may only wrap bytes that stay and are aligned to 32 bits; else it takes a copy.
    if (keepsBytes && reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return wrapped;
    QImage copy(int(header.width), int(header.height), format);
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(copy.scanLine(y), pixels + qsizetype(y) * header.bytesPerLine, size_t(header.width) * 4);
    return copy;
}

} // namespace

bool WriteRawPicture(const QImage &image, const QString &fileName)
{
    if (image.isNull())
        return false;
    const QImage picture = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32);
    Header header;
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.width = quint32(picture.width());
    header.height = quint32(picture.height());
    header.format = quint32(picture.format());
    header.bytesPerLine = quint32(picture.bytesPerLine());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char *>(&header), sizeof header) == qint64(sizeof header)
        && file.write(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()) == picture.sizeInBytes();
}

QImage ReadRawPicture(const QString &path)
{
    // A resource built into the program is read where it lies.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return fromBytes(resource.data(), resource.size(), true);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return fromBytes(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), false);
}

} // namespace pix
