#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

// The pictures of the search-result window, drawn by the program: the skin
// (every pure red pixel is cut out of the window) and the buttons' glyphs.
namespace searchart {

inline const QColor CutOut(255, 0, 0);
inline constexpr QSize ClientSize(800, 600);

// Where the parts sit on the skin.
inline const QRect FieldBox(44, 34, 230, 26);
inline const QRect SearchBox(292, 34, 300, 26);
inline const QRect EyesBox(612, 26, 64, 38);
inline const QRect GridBox(34, 84, 732, 428);
inline const QPoint MinimizeAt(692, 30);
inline const QPoint CloseAt(730, 30);
inline const QPoint ExportAt(52, 528);
inline const QPoint SaveAt(624, 528);
inline const QPoint CancelAt(694, 528);

QPixmap skin();

enum class Glyph { Save, Cancel, Close, Export, Minimize };
QPixmap glyph(Glyph which);

} // namespace searchart
