#pragma once

#include <QProxyStyle>

class QWidget;

namespace ui {

// The application's style, with the frames (and panels) of one-line edits drawn once per
// size, state and palette and then copied: the style draws them antialiased,
// which on a page of edits that all change on a record move costs more than
// the text. The frame looks exactly as the style draws it.
class CachedFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    CachedFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Gives the edit the cached frames (one shared style for the application's edits).
    static void applyTo(QWidget* edit);
};

} // namespace ui
