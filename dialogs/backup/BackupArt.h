#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the backup and restore dialogs, drawn by code.
namespace dlg::art {

// The shaped background: a panel in the two colours with a stack of comic
// books going into (or coming out of) an archive box, and the word in a burst.
QPixmap archiveBackground(QSize size, const QString &word, const QColor &top, const QColor &bottom);

// A round glyph with a folder on it (choose a folder).
QPixmap folderGlyph(int size);

} // namespace dlg::art
