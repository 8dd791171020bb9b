#pragma once

#include <QImage>
#include <QString>

// Pictures that the build draws for the program, kept as their bare pixels
// (a small header, then the rows of an RGB32 or premultiplied ARGB32 image).
// Stored uncompressed as resources, they are wrapped in an image in place:
// nothing is decoded while the program starts.
namespace pix {

// Writes the picture (converted to premultiplied ARGB32, or RGB32 when it is opaque).
bool WriteRawPicture(const QImage &image, const QString &fileName);
// The picture of a resource path or file; a null image when it is missing or malformed.
QImage ReadRawPicture(const QString &path);

} // namespace pix
