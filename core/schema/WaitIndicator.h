#pragma once

#include <QString>

// How a long database operation tells the user to wait: the program shows
// its wait window, tools and tests show nothing.
class WaitIndicator
{
public:
    virtual ~WaitIndicator() = default;

    virtual void show(const QString &text) = 0;
    virtual void hide() = 0;
    // Waits this long while the user interface stays alive.
    virtual void pause(int milliseconds) = 0;
};

// Shows nothing and does not wait.
class NoWaitIndicator : public WaitIndicator
{
public:
    void show(const QString &) override {}
    void hide() override {}
    void pause(int) override {}
};
