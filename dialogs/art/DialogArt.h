#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;

// The pictures of the library's dialogs, drawn by code when a dialog is made.
namespace dlg::art {

// The comic colours every picture of the library uses.
QColor inkColour();
QColor comicYellow();
QColor comicRed();
QColor comicBlue();
QColor paperColour();

// A comic book seen from the front: cover colour, title band, a burst with a word.
void drawComicCover(QPainter &p, const QRectF &rect, const QColor &cover, const QString &word);
// A star burst with a word in it.
void drawBurst(QPainter &p, const QPointF &centre, qreal outer, const QColor &fill, const QString &word,
               const QColor &wordColour);

// The colour a skin cuts out of its window (lime green, as on the start picture).
QColor cutOutColour();
// The picture as a skin: its transparent parts become the cut-out colour,
// the rest opaque.
QPixmap skinPicture(const QPixmap &picture);

// Background of the help window: a dark panel with a comic halftone rim.
QPixmap helpBackground(QSize size);

// Round glyphs of the image buttons: a tick (go ahead) and a cross (cancel).
QPixmap okGlyph(int size);
QPixmap cancelGlyph(int size);
// A round glyph of that face colour with a white mark drawn on a 100 x 100 grid.
QPixmap roundGlyph(int size, const QColor &face, const QPainterPath &mark);

// Background of the closing question and the version box.
QPixmap questionBackground(QSize size);
QPixmap versionBackground(QSize size);
// A rounded panel with a gradient from top to bottom, halftone dots at its
// foot and the comic frame, as the backgrounds above.
QPixmap panelBackground(QSize size, const QColor &top, const QColor &bottom, const QColor &dots);

// The closing question's animation: a comic book that waves goodbye (frames
// 0 to count-1).
int farewellFrameCount();
QPixmap farewellFrame(int frame, QSize size);

// The version box's animation: a comic book turning in flight.
int flightFrameCount();
QPixmap flightFrame(int frame, QSize size);

// The small picture that starts the credits, and the picture shown while they run.
QPixmap programIcon(int size);
QPixmap creditsBlend(QSize size);

// Little pictures between the lines of the credits.
QPixmap creditsPicture(int index, QSize size);

} // namespace dlg::art
