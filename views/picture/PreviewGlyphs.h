#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace picture {

// The glyph bitmaps of the preview's buttons, drawn by our own code in the
// sixteen colours of the old system palette: PREVFIRST and PREVLAST 28 × 13,
// PREVPRIOR and PREVNEXT 20 × 13, PREVABORT, PREVPRINT and PREVSLIDESHOW
// 32 × 16 (each the normal and the disabled state side by side), and
// PREVLANDSCAPE 20 × 20 (one state). An unknown name gives a null pixmap.
QPixmap PreviewGlyphBitmap(const QString &name);
// The glyph as a button icon: normal and disabled state.
QIcon PreviewGlyphIcon(const QString &name);

} // namespace picture
