#include "views/picture/Picture.h"

#include "views/picture/Metafile.h"
#include "views/picture/QtCodecs.h"

#include <optional>

namespace picture {

namespace {

int s_fullSizeImages = 0;

JpegDecoder &redecoder()
{
    static JpegDecoder decoder;
    return decoder;
}

} // namespace

struct Picture::Data {
    PictureKind kind = PictureKind::None;
    QByteArray bytes;
    QSize size;
    int frames = 1;
    std::optional<Metafile> metafile;
    // The decoded pixels; for a JPEG at DCT scale `scale`/8.
    mutable QImage image;
    mutable int scale = 8;
    mutable bool countedFullSize = false;

    ~Data() { setCounted(false); }

    void setImage(QImage decoded, int n) const
    {
        image = std::move(decoded);
        scale = n;
        setCounted(!image.isNull() && (image.size() == size || n == 8));
    }
    void setCounted(bool full) const
    {
        if (full != countedFullSize)
            s_fullSizeImages += full ? 1 : -1;
        countedFullSize = full;
    }
};

Picture Picture::fromBitmap(QImage image)
{
    Picture p;
    p.d = std::make_shared<Data>();
    p.d->kind = PictureKind::Bitmap;
    p.d->size = image.size();
    p.d->setImage(std::move(image), 8);
    return p;
}

Picture Picture::fromJpeg(QByteArray bytes, QSize naturalSize, QImage decoded, int scaleNumerator)
{
    Picture p;
    p.d = std::make_shared<Data>();
    p.d->kind = PictureKind::Jpeg;
    p.d->bytes = std::move(bytes);
    p.d->size = naturalSize;
    p.d->setImage(std::move(decoded), scaleNumerator);
    return p;
}

Picture Picture::fromGif(QByteArray bytes, QImage firstFrame, int frameCount)
{
    Picture p;
    p.d = std::make_shared<Data>();
    p.d->kind = PictureKind::Gif;
    p.d->bytes = std::move(bytes);
    p.d->size = firstFrame.size();
    p.d->frames = std::max(1, frameCount);
    p.d->setImage(std::move(firstFrame), 8);
    return p;
}

Picture Picture::fromMetafile(const Metafile &metafile)
{
    Picture p;
    p.d = std::make_shared<Data>();
    p.d->kind = PictureKind::Metafile;
    p.d->bytes = metafile.bytes();
    p.d->size = metafile.size();
    p.d->metafile = metafile;
    return p;
}

PictureKind Picture::kind() const
{
    return d ? d->kind : PictureKind::None;
}

bool Picture::isEmpty() const
{
    return !d || d->kind == PictureKind::None || d->size.isEmpty();
}

QSize Picture::size() const
{
    return d ? d->size : QSize(0, 0);
}

int Picture::frameCount() const
{
    return d ? d->frames : 0;
}

const Metafile *Picture::metafile() const
{
    return d && d->metafile ? &*d->metafile : nullptr;
}

QByteArray Picture::sourceBytes() const
{
    return d ? d->bytes : QByteArray();
}

QByteArray Picture::storedBytes() const
{
    if (isEmpty())
        return {};
    if (d->kind == PictureKind::Bitmap)
        return EncodeBitmap(d->image);
    return d->bytes;
}

QString Picture::fileSuffix() const
{
    switch (kind()) {
    case PictureKind::Bitmap: return QStringLiteral("bmp");
    case PictureKind::Jpeg: return QStringLiteral("jpg");
    case PictureKind::Gif: return QStringLiteral("gif");
    case PictureKind::Metafile: return QStringLiteral("wmf");
    case PictureKind::None: break;
    }
    return {};
}

QImage Picture::toImage(const ProgressHandler &progress) const
{
    if (isEmpty())
        return {};
    if (d->kind == PictureKind::Metafile) {
        if (d->image.isNull())
            d->setImage(d->metafile->render(), 8);
        return d->image;
    }
    if (d->kind == PictureKind::Jpeg && d->scale < 8) {
        JpegDecodeOptions options;
        options.progress = progress;
        d->setImage(redecoder().decode(d->bytes, options), 8);
    }
    return d->image;
}

QImage Picture::imageAtLeast(QSize size) const
{
    if (isEmpty())
        return {};
    if (d->kind != PictureKind::Jpeg)
        return toImage();
    const int n = JpegDecoder::scaleNumerator(d->size, size);
    // Pixels kept from an earlier display can be smaller than their scale gives.
    const QSize wanted = size.boundedTo(d->size);
    if (n > d->scale || d->image.isNull() || d->image.width() < wanted.width() || d->image.height() < wanted.height()) {
        JpegDecodeOptions options;
        options.atLeast = size;
        d->setImage(redecoder().decode(d->bytes, options), n);
    }
    return d->image;
}

int Picture::fullSizeImagesAlive()
{
    return s_fullSizeImages;
}

} // namespace picture
