#include "dialogs/common/FrameAnimator.h"

namespace dlg {

FrameAnimator::FrameAnimator(QList<QPixmap> frames, int interval, QWidget *parent)
    : QLabel(parent)
    , m_frames(std::move(frames))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignCenter);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &FrameAnimator::advance);
    if (!m_frames.isEmpty())
        setPixmap(m_frames.first());
}

void FrameAnimator::setAnimate(bool animate)
{
    if (animate && m_frames.size() > 1)
        m_timer.start();
    else
        m_timer.stop();
}

void FrameAnimator::advance()
{
    if (m_frames.isEmpty())
        return;
    m_index = (m_index + 1) % int(m_frames.size());
    setPixmap(m_frames.at(m_index));
    emit frameChanged(m_index);
}

} // namespace dlg
