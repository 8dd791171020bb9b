#include "platform/widgets/Eyes.h"

#include <QCursor>
#include <QPainter>
#include <QTimerEvent>

#include <cmath>

TEyes::TEyes(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(70, 40);
}

void TEyes::setActive(bool on)
{
    if (on)
        m_timer.start(60, this);
    else
        m_timer.stop();
    update();
}

QPointF TEyes::pupilPosition(const QPointF &centre, double radius, const QPointF &target)
{
    const QPointF delta = target - centre;
    const double distance = std::hypot(delta.x(), delta.y());
    if (distance <= radius || distance == 0.0)
        return target;
    return centre + delta * (radius / distance);
}

void TEyes::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    const QPoint cursor = QCursor::pos();
    if (cursor != m_lastCursor) {
        m_lastCursor = cursor;
        update();
    }
}

void TEyes::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width() / 2.0;
    const double h = height();
    const QPointF target = active() ? QPointF(mapFromGlobal(QCursor::pos())) : QPointF(width() / 2.0, h);
    for (int i = 0; i < 2; ++i) {
        const QRectF eye(i * w + 2, 2, w - 4, h - 4);
        painter.setPen(QPen(QColor(20, 20, 40), 2));
        painter.setBrush(QColor(250, 250, 245));
        painter.drawEllipse(eye);
        const double travel = qMin(eye.width(), eye.height()) / 2.0 - 7.0;
        const QPointF pupil = pupilPosition(eye.center(), qMax(0.0, travel), target);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 40));
        painter.drawEllipse(pupil, 5.0, 5.0);
    }
}
