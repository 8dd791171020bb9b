#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <optional>

// Moving a window by dragging it: the window follows the mouse once the
// mouse has moved more than the tolerance from where it was pressed.
class WindowDrag
{
public:
    explicit WindowDrag(int tolerance = 5) : m_tolerance(tolerance) {}
    void press(const QPoint &globalPos, const QPoint &windowPos);
    // The window's new place, or nothing while the mouse stays within the tolerance.
    std::optional<QPoint> move(const QPoint &globalPos);
    void release() { m_pressed = m_dragging = false; }
    bool isDragging() const { return m_dragging; }

private:
    int m_tolerance;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_pressWindow;
};

// The skin of a borderless window: fills its window with a picture, cuts
// every pixel of the transparent colour out of the window's shape, and lets
// the user drag the window by any point of the skin. It paints without
// erasing first, since the picture covers everything.
class TfcImageForm : public QWidget
{
    Q_OBJECT

public:
    explicit TfcImageForm(QWidget *window);

    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    QColor transparentColor() const { return m_transparent; }
    void setTransparentColor(const QColor &colour);
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    int dragTolerance() const { return m_tolerance; }
    void setDragTolerance(int pixels);

    // The part of the picture that is not the transparent colour.
    static QRegion opaqueRegion(const QPixmap &picture, const QColor &transparent);
    // The shape kept with the picture, worked out when the picture was drawn:
    // applyShape() takes it as it is. Set after the picture and its colour; an
    // empty shape is not kept.
    void setStoredShape(const QRegion &shape);
    // Gives the window the shape of the picture (the whole window without one).
    // The shape is worked out once for each picture and colour.
    void applyShape();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    QColor m_transparent = Qt::red;
    std::optional<QRegion> m_shape;
    bool m_dragEnabled = true;
    int m_tolerance = 5;
    WindowDrag m_drag{5};
};
