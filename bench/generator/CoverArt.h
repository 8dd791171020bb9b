#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace bench {

// The file formats generated covers come in.
enum class CoverFormat {
    Jpeg,            // baseline JFIF
    ProgressiveJpeg, // progressive JFIF
    ExifJpeg,        // baseline, an Exif segment first (FF D8 FF E1), as cameras write
    Gif,             // GIF89a, 256 colours
    Bitmap,          // Windows BMP, 24 bits
};

struct CoverPlan {
    QString title;
    int number = 0;
    QSize size{600, 900};
    CoverFormat format = CoverFormat::Jpeg;
    quint64 seed = 1;
};

// A comic cover drawn by our own code: a coloured ground, a few shapes, the
// title in a banner and the number in a badge (a dot-matrix lettering of our
// own, so no font is needed and any thread may draw).
QImage DrawCover(const CoverPlan &plan);
// The cover as a file of its format.
QByteArray MakeCover(const CoverPlan &plan);
QByteArray EncodeCover(const QImage &image, CoverFormat format);

// The plan of the cover of one generated issue: sizes from 600 × 900
// to 2400 × 3600, mostly baseline JPEG, some progressive or Exif-marked, a
// few GIF and BMP. The same seed and index always give the same cover.
CoverPlan CoverFor(quint64 seed, int index, const QString &title, int number);

// Picture files written by our own encoders, for covers and test fixtures.
// A GIF89a of the frames (each reduced to at most 256 colours); with more
// than one frame it loops forever, each frame shown delayMs.
QByteArray EncodeGif(const QList<QImage> &frames, int delayMs = 100, bool gif87a = false);
// A JPEG whose first segment is a small Exif segment instead of JFIF's.
QByteArray WithExifSegment(const QByteArray &jfif);

} // namespace bench
