#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QWidget>

// A pair of eyes whose pupils follow the mouse over the whole screen while
// they are switched on.
class TEyes : public QWidget
{
    Q_OBJECT

public:
    explicit TEyes(QWidget *parent = nullptr);

    bool active() const { return m_timer.isActive(); }
    void setActive(bool on);
    // Where a pupil sits for an eye centred at `centre` (radius `radius`)
    // when the mouse is at `target`, all in the same coordinates.
    static QPointF pupilPosition(const QPointF &centre, double radius, const QPointF &target);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
    QPoint m_lastCursor{-1, -1};
};
