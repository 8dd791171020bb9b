#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPainterPath;

// The pictures of the library's dialogs, drawn by code when a dialog is made:
// the comic look they share (colours, font, panels, round glyphs, covers and
// bursts) and the pictures of the frame's own dialogs. The pictures of a
// single dialog live beside it and are drawn from these pieces.
namespace dlg::art {

// The comic colours every picture of the library uses.
QColor inkColour();
QColor comicYellow();
QColor comicRed();
QColor comicBlue();
QColor paperColour();

// The font of every text on the pictures (Liberation Sans), at that pixel size.
QFont comicFont(qreal pixelSize, bool bold = true);

// A transparent picture of that size, drawn on by the function with antialiasing.
QPixmap drawnPicture(QSize size, const std::function<void(QPainter &)> &draw);

// The frames of an animation: frame 0 to count-1, each drawn by the function.
QList<QPixmap> animationFrames(int count, const std::function<QPixmap(int frame)> &drawFrame);

// The panel a skin is made of: the shape filled with its ground, the texture
// (if any) drawn inside it, and the ink outline of that width around it.
void drawComicPanel(QPainter &p, const QPainterPath &shape, const QBrush &ground, qreal inkWidth,
                    const std::function<void(QPainter &)> &texture = {});

// The outline of a star burst: points outer, as many inner; the first outer point at the turn (radians).
QPainterPath starBurstPath(const QPointF &centre, qreal outer, qreal inner, int points, qreal turn = 0);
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

// A round glyph of the image buttons: a ball of the face colour, lit from the
// top left, in the ink outline, with its mark drawn by the function on a
// 100 x 100 grid.
QPixmap roundGlyph(int size, const QColor &face, const std::function<void(QPainter &)> &drawMark);
// The same with a white stroke along the path as its mark.
QPixmap roundGlyph(int size, const QColor &face, const QPainterPath &mark);
// The round glyphs several dialogs wear: a tick (go ahead), a cross (cancel)
// and a folder (choose a folder or a file).
QPixmap okGlyph(int size);
QPixmap cancelGlyph(int size);
QPixmap folderGlyph(int size);

// Background of the closing question and the version box.
QPixmap questionBackground(QSize size);
QPixmap versionBackground(QSize size);
// A rounded panel with a gradient from top to bottom, halftone dots at its
// foot and the comic frame, as the backgrounds above.
QPixmap panelBackground(QSize size, const QColor &top, const QColor &bottom, const QColor &dots);

// The closing question's animation: a comic book that waves goodbye.
QList<QPixmap> farewellFrames(QSize size);

// The version box's animation: a comic book turning in flight.
QList<QPixmap> flightFrames(QSize size);

// The small picture that starts the credits, and the picture shown while they run.
QPixmap programIcon(int size);
QPixmap creditsBlend(QSize size);

// Little pictures between the lines of the credits.
QPixmap creditsPicture(int index, QSize size);

} // namespace dlg::art
