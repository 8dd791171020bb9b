#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace picture {

// The kinds of picture a picture column may hold.
enum class PictureKind {
    None,
    Bitmap,   // Windows bitmap file ("BM")
    Gif,      // "GIF87a" or "GIF89a", one or more frames
    Jpeg,     // FF D8 FF and a marker: JFIF, Exif and the other JPEG files
    Metafile, // placeable Windows metafile (D7 CD C6 9A)
};

// The picture kind a blob holds, told by its first bytes (at most six are read).
PictureKind RecognisePictureFormat(QByteArrayView head);

// A blob written by a graphic field starts with an 8-byte header: count 1
// and type 0x0100 as 16-bit numbers, then the size of the data that follows.
// Returns the data after that header, or the whole blob when it has none.
QByteArrayView StripGraphicHeader(QByteArrayView blob);

// The file mask of every picture type the program reads ("*.bmp;*.jpg;...").
QString PictureFileMask();
// The file's extension, lower-cased with its dot, occurs in PictureFileMask();
// like a substring search, a start of a known extension (".jp") passes. A
// name without extension gives false.
bool IsPictureFileExtension(const QString &fileName);
// The extension without its dot, as the user typed it ("txt" for cover.txt).
QString FileExtensionWithoutDot(const QString &fileName);

} // namespace picture
