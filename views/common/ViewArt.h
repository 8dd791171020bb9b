#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;
class TfcImageBtn;

// The look the table view and the tree view share, drawn here: a dark
// rounded window with a title band, yellow status texts and the glyphs of
// their image buttons.
namespace viewart {

// The client size of both views.
inline constexpr QSize kViewSize(970, 720);
// The colour the skin cuts out of the window's shape.
inline QColor cutColour() { return QColor(Qt::red); }
inline QColor statusYellow() { return QColor(255, 221, 0); }

// The window's picture: rounded panel, the caption in the title band.
QPixmap viewSkin(QSize size, const QString &caption);

enum class Glyph {
    First,
    PriorGroup,
    Prior,
    Next,
    NextGroup,
    Last,
    Delete,
    Save,
    Cancel,
    Refresh,
    Filter,
    Print,
    Export,
    Jump,
    Close,
    Minimize,
    Help,
};

// A button's picture (36 x 36).
QPixmap glyph(Glyph kind);
// An image button with its picture, its object name and its hint.
TfcImageBtn *imageButton(QWidget *parent, const char *name, const QString &hint, Glyph kind);

// The sort arrows of the grid's titles: 0 ascending, 1 descending (12 x 12).
QPixmap sortArrow(int image);

} // namespace viewart
