#include "core/datamodule/JobState.h"

JobState &JobState::instance()
{
    static JobState state;
    return state;
}

void JobState::setShown(JobWindow window, bool shown)
{
    const bool wasBusy = isBusy();
    (window == JobWindow::WaitWindow ? m_waitWindow : m_activityForm) = shown;
    if (isBusy() != wasBusy)
        emit busyChanged(isBusy());
}
