// The picture control and the clipboard. JPEG, GIF and metafile pictures
// travel with their own bytes next to a bitmap rendering, so that pasting
// them back stores the same bytes.
#include "views/picture/DBMImage.h"

#include "core/util/AppError.h"
#include "views/picture/Metafile.h"
#include "views/picture/PictureLoader.h"
#include "views/picture/QtCodecs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

const QString TDBMImage::kJpegClipboardFormat = QStringLiteral("JPG PICTURE");

namespace {

const QString kJpegMime = QStringLiteral("image/jpeg");
const QString kGifFormat = QStringLiteral("GIF Image");
const QString kGifMime = QStringLiteral("image/gif");
const QString kMetafileMime = QStringLiteral("image/x-wmf");

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

QByteArray firstData(const QMimeData *mime, std::initializer_list<QString> formats)
{
    for (const QString &format : formats)
        if (mime->hasFormat(format)) {
            const QByteArray bytes = mime->data(format);
            if (!bytes.isEmpty())
                return bytes;
        }
    return {};
}

// The clipboard's picture as the shown picture takes it.
picture::Picture pictureFromClipboard(const QMimeData *mime)
{
    if (mime) {
        const QByteArray gif = firstData(mime, {kGifFormat, kGifMime});
        if (!gif.isEmpty()) {
            picture::GifFrames frames = picture::DecodeGif(gif);
            if (!frames.first.isNull())
                return picture::Picture::fromGif(gif, std::move(frames.first), frames.frameCount);
        }
        const QByteArray wmf = firstData(mime, {kMetafileMime});
        if (!wmf.isEmpty() && picture::RecognisePictureFormat(wmf) == picture::PictureKind::Metafile)
            return picture::Picture::fromMetafile(picture::Metafile(wmf));
        if (mime->hasImage()) {
            QImage image = qvariant_cast<QImage>(mime->imageData());
            if (!image.isNull())
                return picture::Picture::fromBitmap(std::move(image));
        }
    }
    throw AppError(QStringLiteral("Ungültiges Zwischenablagenformat"));
}

} // namespace

bool TDBMImage::CanPastePicture()
{
    const QMimeData *mime = clipboard()->mimeData();
    if (!mime)
        return false;
    if (mime->hasImage())
        return true;
    for (const QString &format : {kJpegClipboardFormat, kJpegMime, kGifFormat, kGifMime, kMetafileMime})
        if (mime->hasFormat(format))
            return true;
    return false;
}

void TDBMImage::CopyToClipboard()
{
    guarded([&] {
        if (!m_picture.hasGraphic() || m_picture.isEmpty())
            return;
        auto *mime = new QMimeData;
        mime->setImageData(m_picture.toImage());
        const QByteArray bytes = m_picture.sourceBytes();
        switch (m_picture.kind()) {
        case picture::PictureKind::Jpeg:
            mime->setData(kJpegClipboardFormat, bytes);
            mime->setData(kJpegMime, bytes);
            break;
        case picture::PictureKind::Gif:
            mime->setData(kGifFormat, bytes);
            mime->setData(kGifMime, bytes);
            break;
        case picture::PictureKind::Metafile: mime->setData(kMetafileMime, bytes); break;
        case picture::PictureKind::Bitmap:
        case picture::PictureKind::None: break;
        }
        clipboard()->setMimeData(mime);
    });
}

void TDBMImage::CutToClipboard()
{
    guarded([&] {
        if (!m_picture.hasGraphic() || m_picture.isEmpty() || !m_dataLink.edit())
            return;
        CopyToClipboard();
        field()->clear();
    });
}

void TDBMImage::PasteFromClipboard()
{
    guarded([&] {
        const QMimeData *mime = clipboard()->mimeData();
        if (mime && (mime->hasFormat(kJpegClipboardFormat) || mime->hasFormat(kJpegMime))) {
            if (!m_dataLink.edit())
                return;
            const QByteArray jpeg = firstData(mime, {kJpegClipboardFormat, kJpegMime});
            if (!jpeg.isEmpty()) {
                data::Field *f = field();
                f->clear();
                f->setAsBytes(jpeg);
            }
            m_dataLink.modified();
            return;
        }
        // Only an edit that could start changes the picture and marks the field.
        if (!m_dataLink.edit())
            return;
        setShownPicture(pictureFromClipboard(mime));
        m_dataLink.modified();
    });
}
