#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

// Picture files made by our own code for the tests.
namespace fixtures {

// An image with a pattern whose every pixel tells where it is.
QImage patternImage(QSize size);
QByteArray jpeg(QSize size, bool progressive = false);
QByteArray exifJpeg(QSize size);
QByteArray bmp(QSize size);
QByteArray gif(QSize size, int frames = 1, bool gif87a = false);

// A small placeable metafile: a blue rectangle on white over its whole
// frame, a red ellipse, a line, a text and a 2 × 2 embedded bitmap in the
// top left corner.
QByteArray wmf(QSize units = QSize(1440, 2160), int unitsPerInch = 1440);
// The placeable header only, with the given record bytes after the standard header.
QByteArray wmfWithRecords(const QByteArray &records, QSize units = QSize(1440, 2160), int unitsPerInch = 1440);
QByteArray wmfRecord(quint16 function, const QList<qint16> &params);

} // namespace fixtures
