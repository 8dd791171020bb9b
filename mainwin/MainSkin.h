#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRect>

// The pictures of the main window, drawn by the program itself: the skin
// (every red pixel is cut out of the window), the glyphs of its buttons and
// the frames of the tray icon.
namespace skin {

inline const QColor CutOut(255, 0, 0);
constexpr int Width = 970;
constexpr int Height = 720;

// Where the parts of the frame sit on the skin.
inline const QRect PageArea(24, 78, 742, 574);
inline const QRect OutlookArea(786, 92, 160, 560);
inline const QRect LetterBar(24, 664, 742, 26);
inline const QRect StatusArea(786, 660, 160, 34);

QPixmap mainSkin();

enum class Glyph {
    Minimize, Close,
    DruckListen, DruckDetail, Transfer, Ansicht, Extras, Hilfe,
    Www, Filler
};
QPixmap glyph(Glyph which, const QSize &size);
QPixmap letterButton(QChar letter);

// Four pictures of 32 x 32 pixels for the tray icon's animation.
QList<QIcon> trayPictures();

} // namespace skin
