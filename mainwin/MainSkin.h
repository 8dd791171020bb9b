#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

// The pictures of the main window: the skin (every red pixel is cut out of
// the window), the glyphs of its buttons and the frames of the tray icon.
// Our art tool (tools/art) draws them at build time into the program's
// resources, so the start only has to read them.
namespace skin {

inline const QColor CutOut(255, 0, 0);
constexpr int Width = 970;
constexpr int Height = 720;

// Where the parts of the frame sit on the skin.
inline const QRect PageArea(24, 78, 742, 574);
inline const QRect OutlookArea(786, 92, 160, 560);
inline const QRect LetterBar(24, 664, 742, 26);
inline const QRect StatusArea(786, 660, 160, 34);

enum class Glyph {
    Minimize, Close,
    DruckListen, DruckDetail, Transfer, Ansicht, Extras, Hilfe,
    Www, Filler
};
inline constexpr Glyph AllGlyphs[] = {Glyph::Minimize, Glyph::Close, Glyph::DruckListen, Glyph::DruckDetail,
                                      Glyph::Transfer, Glyph::Ansicht, Glyph::Extras, Glyph::Hilfe,
                                      Glyph::Www, Glyph::Filler};
// The size a glyph is drawn in.
QSize glyphSize(Glyph which);
constexpr QSize LetterSize(26, 24);
constexpr int TrayFrames = 4;
constexpr QSize TraySize(32, 32);

// The names of the pictures among the resources (":/skarb/art/NAME.pix").
QString skinName();
// The skin's shape, kept beside it as a QRegion in a QDataStream (NAME.shape).
QString skinShapeName();
QString glyphName(Glyph which);
QString letterName(QChar letter);
QString trayName(int frame);

QPixmap mainSkin();
// Empty when the resource is missing.
QRegion mainSkinShape();
QPixmap glyph(Glyph which);
QPixmap letterButton(QChar letter);
// The pictures of the tray icon's animation.
QList<QIcon> trayPictures();

} // namespace skin
