#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QTimer>

namespace dlg {

// An animated picture: its frames shown one after the other on a timer, round
// and round, while it animates.
class FrameAnimator : public QLabel
{
    Q_OBJECT

public:
    FrameAnimator(QList<QPixmap> frames, int interval, QWidget *parent = nullptr);

    void setAnimate(bool animate);
    bool animate() const { return m_timer.isActive(); }
    int frameIndex() const { return m_index; }
    int frameCount() const { return int(m_frames.size()); }
    // One frame further (the timer calls it).
    void advance();

signals:
    // The picture moved on to another frame (0 when it starts its round again).
    void frameChanged(int index);

private:
    QList<QPixmap> m_frames;
    QTimer m_timer;
    int m_index = 0;
};

} // namespace dlg
