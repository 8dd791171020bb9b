#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace picture {

// A placeable Windows metafile and our player for the records that pictures
// use: mapping, pens, brushes and fonts, lines, shapes, polygons, text and
// embedded device-independent bitmaps. Records it does not know are passed
// over; a record that runs past the end of the file ends the playing.
class Metafile
{
public:
    // Raises AppError "Metadatei ist ungültig" when the headers are not those
    // of a placeable metafile.
    explicit Metafile(QByteArray bytes);

    const QByteArray &bytes() const { return m_bytes; }
    // The frame in the file's own units and its units per inch.
    QRect bounds() const { return m_bounds; }
    int unitsPerInch() const { return m_inch; }
    // The size on a screen of 96 pixels per inch.
    QSize size() const;
    // Whether any record could be played; when none can, the picture is drawn
    // as a placeholder that keeps the bytes.
    bool isPlayable() const { return m_playable; }

    // Plays the records into the target rectangle of the painter.
    void play(QPainter &painter, const QRectF &target) const;
    // The picture at the size given (its own size when none is given), on white.
    QImage render(QSize size = {}) const;

    static constexpr int kScreenDpi = 96;

private:
    void drawPlaceholder(QPainter &painter, const QRectF &target) const;

    QByteArray m_bytes;
    QRect m_bounds;
    int m_inch = 1440;
    int m_objectCount = 0;
    qsizetype m_firstRecord = 0;
    bool m_playable = false;
};

} // namespace picture
