#pragma once

#include <QObject>

// The windows that tell the user a long job runs.
enum class JobWindow {
    WaitWindow,
    ActivityForm,
};

// Whether a long job runs, that is whether the wait window or the
// database-activity form is shown. Those windows leave the program's other
// windows usable (an incremental search types on under the wait window), so
// the commands that would start a second job inside the first follow this
// state and are disabled while it is busy.
class JobState : public QObject
{
    Q_OBJECT

public:
    // The program's one state.
    static JobState &instance();

    bool isBusy() const { return m_waitWindow || m_activityForm; }

    // Called by the two windows as they are shown and freed.
    void setShown(JobWindow window, bool shown);

signals:
    // Emitted when a job begins (true) and when the last of its windows is gone (false).
    void busyChanged(bool busy);

private:
    JobState() = default;

    bool m_waitWindow = false;
    bool m_activityForm = false;
};
