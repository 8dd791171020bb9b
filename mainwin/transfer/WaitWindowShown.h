#pragma once

#include "core/datamodule/WaitEnd.h"

#include <QString>

// The stay-on-top wait window over a long step of a transfer command, hidden
// however the step ends.
class WaitWindowShown
{
public:
    explicit WaitWindowShown(const QString &text) : m_shown(ShowWaitEnd(false, text, true)) {}
    ~WaitWindowShown() { HideWaitEnd(); }
    WaitWindowShown(const WaitWindowShown &) = delete;
    WaitWindowShown &operator=(const WaitWindowShown &) = delete;

    // False when the window could not be shown.
    bool shown() const { return m_shown; }

private:
    bool m_shown;
};
