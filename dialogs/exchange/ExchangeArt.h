#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the exchange dialogs, drawn by code when a dialog is made,
// in the comic style of the library's other dialogs.
namespace dlg::art {

// Backgrounds of the change-export and change-import dialogs, the import tree
// view and the export combination dialog.
QPixmap exportBackground(QSize size);
QPixmap importBackground(QSize size);
QPixmap importTreeBackground(QSize size);
QPixmap combinationBackground(QSize size);

// Round glyphs (the folder that chooses a file is the library's folderGlyph):
// a turning arrow (reset the flags), a question mark (help), a magnifier
// (look at the data) and scissors (cut away what is not wanted).
QPixmap resetGlyph(int size);
QPixmap helpGlyph(int size);
QPixmap magnifierGlyph(int size);
QPixmap scissorsGlyph(int size);

// A check box with its label: ticked or empty.
QPixmap checkToggleGlyph(QSize size, const QString &label, bool ticked);
// A toggle with its label as a comic caption box: raised (up) or pressed in (down).
QPixmap labelToggleGlyph(QSize size, const QString &label, bool down);

} // namespace dlg::art
