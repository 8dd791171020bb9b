#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The glyphs of the outlook bar's command buttons: a small plate that
// carries the command's label, in the colours of the bar's group buttons.
// Drawn by our code the first time a label is asked for, then kept.
namespace commandart {

constexpr QSize CommandSize(136, 26);

QPixmap commandGlyph(const QString &label);

} // namespace commandart
