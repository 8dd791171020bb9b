#pragma once

#include <QPixmap>

namespace treeview {

// The state images of the tree's nodes (16 x 16), drawn here: 0 a series
// with issues (a stack of comics), 1 one without (an empty tray); the issues
// as a comic: 2 owned and read (filled, with a tick), 3 owned and unread
// (filled), 4 read but not owned (outline with a tick), 5 neither (outline).
QPixmap stateImage(int image);

} // namespace treeview
