#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the pick-list editor, drawn by code.
namespace dlg::art {

// A list button: its label on a plate, up or pressed down (the button that is
// down shows its list).
QPixmap listButtonPicture(const QString &label, QSize size, bool down);

} // namespace dlg::art
