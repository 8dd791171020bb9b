#include "views/picture/PictureFormat.h"

#include <QFileInfo>

namespace picture {

namespace {

quint16 word(QByteArrayView bytes, qsizetype at)
{
    return quint16(quint8(bytes[at])) | quint16(quint8(bytes[at + 1])) << 8;
}

quint32 dword(QByteArrayView bytes, qsizetype at)
{
    return quint32(word(bytes, at)) | quint32(word(bytes, at + 2)) << 16;
}

bool startsWith(QByteArrayView bytes, const char *prefix, qsizetype length)
{
    return bytes.size() >= length && std::equal(prefix, prefix + length, bytes.data());
}

} // namespace

PictureKind RecognisePictureFormat(QByteArrayView head)
{
    if (startsWith(head, "BM", 2))
        return PictureKind::Bitmap;
    if (startsWith(head, "GIF89a", 6) || startsWith(head, "GIF87a", 6))
        return PictureKind::Gif;
    // Start of image and the next marker, whichever it is: cameras and scanners
    // write an Exif segment (FF E1) first, others a table or a frame header.
    if (startsWith(head, "\xFF\xD8\xFF", 3) && head.size() >= 4 && quint8(head[3]) >= 0xC0)
        return PictureKind::Jpeg;
    if (startsWith(head, "\xD7\xCD\xC6\x9A", 4))
        return PictureKind::Metafile;
    return PictureKind::None;
}

QByteArrayView StripGraphicHeader(QByteArrayView blob)
{
    if (blob.size() >= 8 && word(blob, 0) == 1 && word(blob, 2) == 0x0100 && dword(blob, 4) == quint32(blob.size() - 8))
        return blob.sliced(8);
    return blob;
}

QString PictureFileMask()
{
    return QStringLiteral("*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");
}

bool IsPictureFileExtension(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return false;
    return PictureFileMask().contains(QLatin1Char('.') + suffix.toLower());
}

QString FileExtensionWithoutDot(const QString &fileName)
{
    return QFileInfo(fileName).suffix();
}

} // namespace picture
