#include "PictureFixtures.h"

#include "bench/generator/CoverArt.h"
#include "views/picture/JpegCodec.h"
#include "views/picture/QtCodecs.h"

#include <QPainter>

namespace fixtures {

namespace {

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8 & 0xff));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, int(v & 0xffff));
    put16(out, int(v >> 16));
}

} // namespace

QImage patternImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 255) / std::max(1, size.width() - 1), (y * 255) / std::max(1, size.height() - 1), 96));
    QPainter p(&image);
    p.fillRect(QRect(QPoint(0, 0), size / 4), Qt::red);
    return image;
}

QByteArray jpeg(QSize size, bool progressive)
{
    picture::JpegEncodeOptions options;
    options.progressive = progressive;
    return picture::EncodeJpeg(patternImage(size), options);
}

QByteArray exifJpeg(QSize size)
{
    return bench::WithExifSegment(jpeg(size));
}

QByteArray bmp(QSize size)
{
    return picture::EncodeBitmap(patternImage(size));
}

QByteArray gif(QSize size, int frames, bool gif87a)
{
    QList<QImage> images;
    for (int i = 0; i < frames; ++i) {
        QImage image = patternImage(size);
        QPainter(&image).fillRect(QRect(i * 2, 0, 2, 2), Qt::green);
        images.append(image);
    }
    return bench::EncodeGif(images, 50, gif87a);
}

QByteArray wmfRecord(quint16 function, const QList<qint16> &params)
{
    QByteArray out;
    put32(out, quint32(3 + params.size()));
    put16(out, function);
    for (qint16 p : params)
        put16(out, p);
    return out;
}

QByteArray wmfWithRecords(const QByteArray &records, QSize units, int unitsPerInch)
{
    QByteArray out;
    put32(out, 0x9AC6CDD7u);
    put16(out, 0); // handle
    put16(out, 0);
    put16(out, 0);
    put16(out, units.width());
    put16(out, units.height());
    put16(out, unitsPerInch);
    put32(out, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(quint8(out[i]) | quint8(out[i + 1]) << 8);
    put16(out, checksum);
    // The standard header: type 1 (in memory), 9 words, version 3.
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    put32(out, quint32((18 + records.size()) / 2));
    put16(out, 8); // objects
    put32(out, 64);
    put16(out, 0);
    out.append(records);
    return out;
}

QByteArray wmf(QSize units, int unitsPerInch)
{
    QByteArray r;
    r += wmfRecord(0x020B, {0, 0});                                            // window origin
    r += wmfRecord(0x020C, {qint16(units.height()), qint16(units.width())});   // window extent
    r += wmfRecord(0x02FC, {0, 0x0000, 0x00FF, 0});                            // blue brush (colour 0x00FF0000)
    r += wmfRecord(0x012D, {0});                                               // select it
    r += wmfRecord(0x02FA, {5, 0, 0, 0, 0});                                   // null pen
    r += wmfRecord(0x012D, {1});
    r += wmfRecord(0x041B, {qint16(units.height()), qint16(units.width()), 0, 0}); // rectangle over everything
    r += wmfRecord(0x02FC, {0, 0x00FF, 0, 0});                                 // red brush
    r += wmfRecord(0x012D, {2});
    r += wmfRecord(0x0418, {qint16(units.height() * 3 / 4), qint16(units.width() * 3 / 4), qint16(units.height() / 2),
                            qint16(units.width() / 2)});                       // ellipse
    r += wmfRecord(0x0214, {0, 0});
    r += wmfRecord(0x0213, {qint16(units.height()), qint16(units.width())});
    r += wmfRecord(0x0521, {4, 0x6548, 0x7466, qint16(units.height() / 2), 10}); // TextOut "Heft"
    // A 2 × 2 bitmap of 24 bits in the top left tenth, by StretchDIB.
    QByteArray dib;
    put32(dib, 40);
    put32(dib, 2);
    put32(dib, 2);
    put16(dib, 1);
    put16(dib, 24);
    put32(dib, 0);
    put32(dib, 16);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    const char rows[] = "\x00\xFF\x00\x00\xFF\x00\x00\x00"  // bottom row: green green
                        "\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00"; // top row: white white
    dib.append(rows, 16);
    QByteArray stretch;
    put32(stretch, quint32(3 + 11 + dib.size() / 2));
    put16(stretch, 0x0F43);
    put32(stretch, 0x00CC0020); // SRCCOPY
    put16(stretch, 0);          // RGB colours
    put16(stretch, 2);          // source height, width, y, x
    put16(stretch, 2);
    put16(stretch, 0);
    put16(stretch, 0);
    put16(stretch, units.height() / 10); // destination height, width, y, x
    put16(stretch, units.width() / 10);
    put16(stretch, 0);
    put16(stretch, 0);
    stretch.append(dib);
    r += stretch;
    r += wmfRecord(0x0000, {});
    return wmfWithRecords(r, units, unitsPerInch);
}

} // namespace fixtures
