#pragma once

#include <cstdint>
#include <functional>

namespace sys {

// What the processor-clock measurement needs of the machine; tests give
// their own counter and pauses.
struct CpuClockProbe
{
    // The processor's time-stamp counter; raises when it cannot be read.
    std::function<uint64_t()> readCounter;
    std::function<void(int milliseconds)> sleep;
    // Raises the process and thread to the highest priority for the
    // measurement and gives them back afterwards.
    std::function<void()> raisePriority;
    std::function<void()> restorePriority;
};

// The machine's own counter, pauses and priorities. A refused real-time
// priority (as on every normal user account) is no error: the measurement
// then runs at normal priority.
CpuClockProbe SystemCpuClockProbe();

// The counter's advance over 500 ms, taken as an unsigned 32-bit number,
// divided by 500,000. Blocks for about 510 ms. Raises what the probe raises.
double MeasureCpuClockMHz(const CpuClockProbe &probe = SystemCpuClockProbe());

}

// The measured clock rounded to whole megahertz; 100 on any error.
int GetCpuClockMHz();
int GetCpuClockMHz(const sys::CpuClockProbe &probe);
