#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// The background of the backup and restore dialogs, drawn by code (their
// glyphs are the library's round glyphs).
namespace dlg::art {

// The shaped background: a panel in the two colours with a stack of comic
// books going into (or coming out of) an archive box, and the word in a burst.
QPixmap archiveBackground(QSize size, const QString &word, const QColor &top, const QColor &bottom);

} // namespace dlg::art
