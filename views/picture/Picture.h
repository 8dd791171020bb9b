#pragma once

#include "views/picture/JpegCodec.h"
#include "views/picture/PictureFormat.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

namespace picture {

class Metafile;

// One picture as the picture controls hold it: its kind, the bytes it was
// read from and what is decoded of it. JPEG, GIF and metafile pictures keep
// their bytes and give them back unchanged; a bitmap is encoded as a BMP
// file when it is stored. A JPEG is decoded only as large as it is shown
// (libjpeg's DCT scaling), and again larger when it is asked for.
//
// Copies share the picture (cheap); a picture never changes after it was made.
class Picture
{
public:
    Picture() = default;

    static Picture fromBitmap(QImage image);
    // A JPEG with the image decoded from it at DCT scale n/8.
    static Picture fromJpeg(QByteArray bytes, QSize naturalSize, QImage decoded, int scaleNumerator);
    static Picture fromGif(QByteArray bytes, QImage firstFrame, int frameCount);
    static Picture fromMetafile(const Metafile &metafile);

    PictureKind kind() const;
    bool hasGraphic() const { return kind() != PictureKind::None; }
    // No graphic, or a graphic without pixels.
    bool isEmpty() const;
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    bool isBitmap() const { return kind() == PictureKind::Bitmap; }
    bool isJpeg() const { return kind() == PictureKind::Jpeg; }
    bool isGif() const { return kind() == PictureKind::Gif; }
    bool isMetafile() const { return kind() == PictureKind::Metafile; }
    int frameCount() const;
    const Metafile *metafile() const;

    // The bytes the picture was read from (none for a bitmap made in memory).
    QByteArray sourceBytes() const;
    // What a picture column or a file receives: the source bytes of a JPEG,
    // GIF or metafile, a BMP file of a bitmap; nothing for an empty picture.
    QByteArray storedBytes() const;
    // The file type of storedBytes() ("bmp", "jpg", "gif", "wmf").
    QString fileSuffix() const;

    // The picture at its own size (a metafile drawn on white). A JPEG that
    // was decoded smaller is decoded again (raises JpegError, with progress).
    QImage toImage(const ProgressHandler &progress = {}) const;
    // The picture at least as large as the size given where the format can
    // decode smaller (JPEG), else at its own size. Raises JpegError.
    QImage imageAtLeast(QSize size) const;

    // The same picture (not merely an equal one).
    bool isSameAs(const Picture &other) const { return d == other.d; }

    // Pictures whose pixels are held at their full size right now (a JPEG
    // shown stretched is held smaller).
    static int fullSizeImagesAlive();

private:
    struct Data;
    std::shared_ptr<Data> d;
};

} // namespace picture
