#include "platform/widgets/StarField.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {
constexpr double NearestDepth = 0.02;
constexpr int WarpBoost = 8;
} // namespace

TMJWStar::TMJWStar(QWidget *parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setStarCount(200);
}

void TMJWStar::setStarCount(int count)
{
    m_stars.clear();
    for (int i = 0; i < qMax(0, count); ++i)
        m_stars.append(newStar(true));
}

void TMJWStar::setWarpInterval(int milliseconds)
{
    m_warpInterval = qMax(1, milliseconds);
    if (m_timer.isActive())
        m_timer.start(m_warpInterval, Qt::PreciseTimer, this);
}

void TMJWStar::setWarp(bool on)
{
    m_warp = on;
}

void TMJWStar::StartWarp()
{
    m_timer.start(m_warpInterval, Qt::PreciseTimer, this);
}

void TMJWStar::StopWarp()
{
    m_timer.stop();
}

TMJWStar::Star TMJWStar::newStar(bool anywhere)
{
    const double x = m_random.generateDouble() * 2.0 - 1.0;
    const double y = m_random.generateDouble() * 2.0 - 1.0;
    const double z = anywhere ? NearestDepth + m_random.generateDouble() : 1.0;
    return {x, y, z, z};
}

void TMJWStar::advance()
{
    const double step = double(m_speed) / 1000.0 * (m_warp ? WarpBoost : 1);
    for (Star &star : m_stars) {
        star.previousZ = star.z;
        star.z -= step;
        if (star.z <= NearestDepth)
            star = newStar(false);
    }
    update();
}

void TMJWStar::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        advance();
    else
        QFrame::timerEvent(event);
}

void TMJWStar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const double halfW = width() / 2.0;
    const double halfH = height() / 2.0;
    const double scale = qMax(halfW, halfH) * m_zoomFactor / 100.0 * 0.5;
    for (const Star &star : m_stars) {
        const QPointF point(halfW + star.x / star.z * scale, halfH + star.y / star.z * scale);
        if (!rect().contains(point.toPoint()))
            continue;
        const int brightness = qBound(60, int(255 * (1.0 - star.z)), 255);
        const QColor colour(brightness, brightness, qMin(255, brightness + 30));
        const double size = qBound(1.0, 3.0 * (1.0 - star.z), 3.0);
        if (m_warp && star.previousZ > star.z) {
            const QPointF from(halfW + star.x / star.previousZ * scale, halfH + star.y / star.previousZ * scale);
            painter.setPen(QPen(colour, size));
            painter.drawLine(from, point);
        } else {
            painter.fillRect(QRectF(point, QSizeF(size, size)), colour);
        }
    }
}

void TMJWStar::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->modifiers(), event->position().toPoint());
    QFrame::mouseMoveEvent(event);
}
