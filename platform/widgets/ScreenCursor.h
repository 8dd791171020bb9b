#pragma once

#include <Qt>

#include <optional>

namespace ui {

// The cursor shown over every window of the program, whatever the widgets
// under it ask for. None: each widget shows its own cursor again.
class ScreenCursor
{
public:
    static std::optional<Qt::CursorShape> shape();
    static void set(std::optional<Qt::CursorShape> shape);
};

} // namespace ui
