#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

// The measuring the benchmarks share: seconds of a piece of work, the best
// of several runs, and the "ratio <name> <value> goal <goal>" line.
namespace bench {

inline double seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

inline double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, seconds(work));
    return best;
}

// Both times, then the ratio line a script reads.
inline void printRatio(const char* name, double ours, double raw, const char* goal)
{
    std::printf("%-34s ours %9.3f ms  raw %9.3f ms\n", name, ours * 1000.0, raw * 1000.0);
    std::printf("ratio %s %.2f goal %s\n", name, ours / raw, goal);
    std::fflush(stdout);
}

} // namespace bench
