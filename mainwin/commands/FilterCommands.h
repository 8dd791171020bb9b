#pragma once

#include "mainwin/commands/CommandContext.h"

class QAbstractButton;

// The two filter buttons of the toolbar, on the navigator's filter of the
// working page's table.
class TFilterCommands
{
public:
    explicit TFilterCommands(const CommandContext &context) : m_ctx(context) {}

    // The navigator's filter editor, the page's controls held still meanwhile.
    void EditFilter();
    // Switches a defined filter on or off; the button then shows whether it is on.
    void SwitchFilter(QAbstractButton *button);

private:
    CommandContext m_ctx;
};
