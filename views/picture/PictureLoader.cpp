#include "views/picture/PictureLoader.h"

#include "core/util/AppError.h"
#include "platform/widgets/ApplicationObject.h"
#include "views/picture/Metafile.h"
#include "views/picture/QtCodecs.h"

namespace picture {

namespace {

Picture decodeJpeg(const QByteArray &blob, JpegDecoder &decoder, const PictureLoadOptions &options)
{
    JpegDecodeOptions decode;
    decode.atLeast = options.displaySize;
    decode.paletteColours = options.paletteColours;
    decode.progress = options.progress;
    decode.maxPixels = options.maxPixels;
    QImage image = decoder.decode(blob, decode);
    const QSize size = decoder.lastInfo().size;
    const int scale = options.displaySize.isEmpty() ? 8 : JpegDecoder::scaleNumerator(size, options.displaySize);
    return Picture::fromJpeg(blob, size, std::move(image), scale);
}

} // namespace

QString InvalidBitmapMessage()
{
    return QStringLiteral("Bitmap ist ungültig");
}

QString UnknownExtensionMessage(const QString &fileName)
{
    return QStringLiteral("Unbekannte Bilddateierweiterung (.%1)").arg(FileExtensionWithoutDot(fileName));
}

Picture LoadPictureFromBytes(const QByteArray &blob, JpegDecoder &decoder, const PictureLoadOptions &options)
{
    switch (RecognisePictureFormat(blob)) {
    case PictureKind::Bitmap: {
        QImage image = DecodeBitmap(blob);
        return image.isNull() ? Picture() : Picture::fromBitmap(std::move(image));
    }
    case PictureKind::Gif: {
        GifFrames frames = DecodeGif(blob);
        return frames.first.isNull() ? Picture() : Picture::fromGif(blob, std::move(frames.first), frames.frameCount);
    }
    case PictureKind::Jpeg:
        try {
            return decodeJpeg(blob, decoder, options);
        } catch (...) {
            ui::reportException();
            return {};
        }
    case PictureKind::Metafile: {
        const Metafile metafile(blob);
        return Picture::fromMetafile(metafile);
    }
    case PictureKind::None: break;
    }
    return {};
}

Picture LoadBitmapFallback(const QByteArray &blob)
{
    if (blob.isEmpty())
        return {};
    const QByteArrayView data = StripGraphicHeader(blob);
    QImage image = DecodeBitmap(data);
    if (image.isNull())
        throw AppError(InvalidBitmapMessage());
    return Picture::fromBitmap(std::move(image));
}

Picture LoadPictureFile(const QByteArray &bytes, const QString &fileName)
{
    const QString suffix = FileExtensionWithoutDot(fileName).toLower();
    if (suffix == QLatin1String("bmp")) {
        QImage image = DecodeBitmap(bytes);
        if (image.isNull())
            throw AppError(InvalidBitmapMessage());
        return Picture::fromBitmap(std::move(image));
    }
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        JpegDecoder decoder;
        return decodeJpeg(bytes, decoder, {});
    }
    if (suffix == QLatin1String("gif")) {
        GifFrames frames = DecodeGif(bytes);
        if (frames.first.isNull())
            throw AppError(QStringLiteral("GIF-Bild ist ungültig"));
        return Picture::fromGif(bytes, std::move(frames.first), frames.frameCount);
    }
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) {
        // Only placeable metafiles can be shown; an enhanced one fails here.
        const Metafile metafile(bytes);
        return Picture::fromMetafile(metafile);
    }
    if (suffix == QLatin1String("ico")) {
        QImage image = DecodeIcon(bytes);
        if (image.isNull())
            throw AppError(QStringLiteral("Symbol ist ungültig"));
        return Picture::fromBitmap(std::move(image));
    }
    throw AppError(UnknownExtensionMessage(fileName));
}

} // namespace picture
