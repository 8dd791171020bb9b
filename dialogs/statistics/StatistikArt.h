#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// The pictures of the statistics preview, drawn by code when it is made.
namespace dlg::statart {

inline constexpr int kFigureCount = 12;

// One figure of the sheet: its caption, painted on the sheet, and the place
// of the value label beside it (window coordinates).
struct Figure {
    const char *caption;
    QPoint captionAt;
    QRect value;
};

// The figures in the order of the preview's value labels: Gesamtwert and
// Einkaufspreis at the top; Hefte with gelesen, Serien with komplett,
// Geschichten, Künstler, Helden, Zubehör; under Zubehör once more
// Gesamtwert and Einkaufspreis.
const std::array<Figure, kFigureCount> &figures();

// Where the sheet of figures lies in the window, and the row of column headings on it.
QRect sheetRect();
QRect headingStrip();

// The window's skin: a panel with the sheet of figures and their captions.
QPixmap background(QSize size);

// The button glyphs: a printer, and a minimise bar.
QPixmap printGlyph(int size);
QPixmap minimizeGlyph(int size);

} // namespace dlg::statart
