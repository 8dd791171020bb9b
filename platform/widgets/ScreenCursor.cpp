#include "platform/widgets/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

std::optional<Qt::CursorShape> ScreenCursor::shape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    if (!cursor)
        return std::nullopt;
    return cursor->shape();
}

void ScreenCursor::set(std::optional<Qt::CursorShape> shape)
{
    // One level of Qt's override stack stands for the screen cursor.
    if (!shape) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(QCursor(*shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(*shape));
    }
}

} // namespace ui
