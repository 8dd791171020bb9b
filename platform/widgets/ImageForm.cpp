#include "platform/widgets/ImageForm.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

void WindowDrag::press(const QPoint &globalPos, const QPoint &windowPos)
{
    m_pressed = true;
    m_dragging = false;
    m_pressGlobal = globalPos;
    m_pressWindow = windowPos;
}

std::optional<QPoint> WindowDrag::move(const QPoint &globalPos)
{
    if (!m_pressed)
        return std::nullopt;
    const QPoint delta = globalPos - m_pressGlobal;
    if (!m_dragging && qAbs(delta.x()) <= m_tolerance && qAbs(delta.y()) <= m_tolerance)
        return std::nullopt;
    m_dragging = true;
    return m_pressWindow + delta;
}

TfcImageForm::TfcImageForm(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("fcImageForm"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (window)
        setGeometry(window->rect());
}

void TfcImageForm::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_shape.reset();
    update();
}

void TfcImageForm::setTransparentColor(const QColor &colour)
{
    if (colour != m_transparent)
        m_shape.reset();
    m_transparent = colour;
}

void TfcImageForm::setStoredShape(const QRegion &shape)
{
    if (!shape.isEmpty())
        m_shape = shape;
}

void TfcImageForm::setDragTolerance(int pixels)
{
    m_tolerance = qMax(0, pixels);
    m_drag = WindowDrag(m_tolerance);
}

QRegion TfcImageForm::opaqueRegion(const QPixmap &picture, const QColor &transparent)
{
    if (picture.isNull())
        return {};
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    return QRegion(QBitmap::fromImage(image.createMaskFromColor(transparent.rgb(), Qt::MaskInColor)));
}

void TfcImageForm::applyShape()
{
    QWidget *win = window();
    if (!win || win == this)
        return;
    if (m_picture.isNull()) {
        win->clearMask();
        return;
    }
    if (!m_shape)
        m_shape = opaqueRegion(m_picture, m_transparent);
    win->setMask(*m_shape);
}

void TfcImageForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(0, 0, m_picture);
}

void TfcImageForm::mousePressEvent(QMouseEvent *event)
{
    if (m_dragEnabled && event->button() == Qt::LeftButton && window())
        m_drag.press(event->globalPosition().toPoint(), window()->pos());
    QWidget::mousePressEvent(event);
}

void TfcImageForm::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragEnabled && (event->buttons() & Qt::LeftButton)) {
        if (const std::optional<QPoint> place = m_drag.move(event->globalPosition().toPoint()))
            window()->move(*place);
    }
    QWidget::mouseMoveEvent(event);
}

void TfcImageForm::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QWidget::mouseReleaseEvent(event);
}
