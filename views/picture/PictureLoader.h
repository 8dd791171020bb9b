#pragma once

#include "views/picture/JpegCodec.h"
#include "views/picture/Picture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace picture {

struct PictureLoadOptions {
    // The size a stretched picture is shown at: a JPEG is decoded with DCT
    // scaling to at least this size. Empty: its own size.
    QSize displaySize;
    // 0: true colour; 2 .. 256: JPEGs through libjpeg's quantiser (reports).
    int paletteColours = 0;
    // Larger JPEGs are refused before any memory is taken for them.
    qint64 maxPixels = JpegDecodeOptions().maxPixels;
    ProgressHandler progress;
};

// The picture a stored blob holds, recognised by its first bytes: a bitmap
// ("BM"), a GIF ("GIF87a", "GIF89a"), a JPEG (FF D8 FF and a marker) or a
// placeable metafile (D7 CD C6 9A). An empty picture when the blob is empty,
// the format is none of these, or a bitmap or GIF cannot be read (their
// decoders' errors are not shown). A JPEG error is handed to the
// application's exception handling and gives an empty picture; an invalid
// metafile raises AppError.
Picture LoadPictureFromBytes(const QByteArray &blob, JpegDecoder &decoder, const PictureLoadOptions &options = {});

// The last resort for a blob that no format recognised: a Windows bitmap,
// behind a graphic field's 8-byte header when it has one. An empty blob gives
// an empty picture; anything else unreadable raises AppError "Bitmap ist ungültig".
Picture LoadBitmapFallback(const QByteArray &blob);

// A picture file read by the reader its extension names (bmp, ico, wmf, emf,
// jpg, jpeg, gif), as a test that it can be shown. Raises AppError with the
// reader's message; an unknown extension raises "Unbekannte Bilddateierweiterung (.%s)".
Picture LoadPictureFile(const QByteArray &bytes, const QString &fileName);

QString UnknownExtensionMessage(const QString &fileName);
QString InvalidBitmapMessage();

} // namespace picture
