#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the options dialog, drawn by code.
namespace dlg::art {

// A toggle switch, on (lit, "AN") or off ("AUS").
QPixmap switchPicture(bool on, QSize size);

} // namespace dlg::art
