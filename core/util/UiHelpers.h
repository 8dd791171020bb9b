#pragma once

#include <QColor>

class QMenu;
class QWidget;

// Waits the given time while the program's events keep running (a nested
// event loop: timers, input and repaints of every window run meanwhile).
// Returns at once for 0 or less.
void Delay(int milliseconds);

// The hourglass over the whole program, nested: the first StartWait shows it,
// the matching last StopWait gives the previous cursor back. A StopWait
// without StartWait does nothing.
void StartWait();
void StopWait();
int WaitNesting();

// Arrow cursor, the notice "Funktion noch nicht implementiert." and a silent
// abort of the current operation.
[[noreturn]] void NotImplemented();

// Centres a window on its screen and a child control in its parent; a
// control without a parent keeps its place. Negative offsets become 0.
void CenterForm(QWidget *control);

struct XPMenuColors
{
    QColor gradientStart;
    QColor gradientEnd;
    QColor border;
    QColor background;
    QColor checkBackground;
    QColor iconBackground;
};
// The popup-menu colours of the older or the newer system look.
XPMenuColors XPMenuColorsFor(bool vista);
// Gives a popup menu the colours of the system look (IsVista).
void SetXPMenuColors(QMenu *menu);
