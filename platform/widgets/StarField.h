#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QList>
#include <QRandomGenerator>

// A starfield panel: stars fly towards the viewer out of the middle. The
// animation runs from StartWarp() to StopWarp(), one frame every
// warpInterval milliseconds; the warp switch makes the stars rush and streak.
class TMJWStar : public QFrame
{
    Q_OBJECT

public:
    explicit TMJWStar(QWidget *parent = nullptr);

    int starCount() const { return int(m_stars.size()); }
    void setStarCount(int count);
    // Percent of the panel's half size at which a star at depth 1 is drawn.
    int zoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(int percent) { m_zoomFactor = qMax(1, percent); }
    // Depth units per frame, in thousandths.
    int speed() const { return m_speed; }
    void setSpeed(int speed) { m_speed = qMax(1, speed); }
    int warpInterval() const { return m_warpInterval; }
    void setWarpInterval(int milliseconds);

    bool warp() const { return m_warp; }
    void setWarp(bool on);

    void StartWarp();
    void StopWarp();
    bool isRunning() const { return m_timer.isActive(); }

    // One frame further (the timer calls it).
    void advance();

signals:
    void mouseMoved(Qt::KeyboardModifiers modifiers, const QPoint &position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Star
    {
        double x, y, z, previousZ;
    };
    Star newStar(bool anywhere);

    QList<Star> m_stars;
    QRandomGenerator m_random{20240601u};
    QBasicTimer m_timer;
    int m_zoomFactor = 100;
    int m_speed = 20;
    int m_warpInterval = 30;
    bool m_warp = false;
};
