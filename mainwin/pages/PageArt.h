#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the pages: the glyphs of the toolbar, the register
// buttons, the zoom button and each page's background. They are small and
// drawn by our code the first time they are asked for, then kept.
namespace pageart {

inline const QColor Gold(250, 196, 48);
inline const QColor LabelText(236, 228, 200);

enum class ToolGlyph {
    FilterEdit,
    FilterOnOff,
    PriorGroup,
    Prior,
    Next,
    NextGroup,
    Insert,
    Delete,
    Edit,
    Post,
    Cancel,
    Statistik,
    RecCopy,
    Zoom,
};

constexpr QSize ToolSize(30, 30);
constexpr QSize RegisterSize(120, 34);

QPixmap toolGlyph(ToolGlyph which);
// A register button: its caption on a tab, the page's colour as accent.
QPixmap registerButton(int page, const QString &caption);
// The background of a page of this size.
QPixmap pageBackground(int page, QSize size);

} // namespace pageart
