#pragma once

#include "mainwin/find/FindHost.h"

class TDMSkarb;

// The group jumps of the issues page: to the first issue of the next or the
// previous series that has one. With the navigator's filter on, a jump from
// the last group goes to the last (or first) issue instead. The found flag
// tells the navigator to leave its own group functions alone.
class HefteGroupJump {
public:
    // The navigator's button codes of the two jumps.
    static constexpr int NextGroup = 14;
    static constexpr int PriorGroup = 11;

    HefteGroupJump(TDMSkarb& dm, FindHost& host) : m_dm(dm), m_host(host) {}

    void JumpHefteGroup(int button, bool filterOn);
    bool found() const { return m_found; }

private:
    TDMSkarb& m_dm;
    FindHost& m_host;
    bool m_found = false;
};
