#include "platform/system/CpuClock.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace sys {

namespace {

struct SavedPriority
{
    bool raised = false;
    int policy = SCHED_OTHER;
    sched_param param{};
    int niceValue = 0;
};

} // namespace

CpuClockProbe SystemCpuClockProbe()
{
    auto saved = std::make_shared<SavedPriority>();
    CpuClockProbe probe;
    probe.readCounter = []() -> uint64_t {
#if defined(__x86_64__) || defined(__i386__)
        return __rdtsc();
#else
        throw std::runtime_error("no time-stamp counter");
#endif
    };
    probe.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    probe.raisePriority = [saved] {
        saved->raised = false;
        saved->niceValue = getpriority(PRIO_PROCESS, 0);
        if (pthread_getschedparam(pthread_self(), &saved->policy, &saved->param) != 0)
            return;
        sched_param highest{};
        highest.sched_priority = sched_get_priority_max(SCHED_FIFO);
        // Refused without the right to real-time scheduling: measured at normal priority.
        saved->raised = pthread_setschedparam(pthread_self(), SCHED_FIFO, &highest) == 0;
    };
    probe.restorePriority = [saved] {
        if (saved->raised)
            pthread_setschedparam(pthread_self(), saved->policy, &saved->param);
        saved->raised = false;
    };
    return probe;
}

double MeasureCpuClockMHz(const CpuClockProbe &probe)
{
    probe.raisePriority();
    struct Restore
    {
        const CpuClockProbe &probe;
        ~Restore() { probe.restorePriority(); }
    } restore{probe};
    probe.sleep(10);
    const uint64_t first = probe.readCounter();
    probe.sleep(500);
    const uint64_t second = probe.readCounter();
    const uint32_t ticks = uint32_t(second) - uint32_t(first);
    return double(ticks) / 500000.0;
}

} // namespace sys

int GetCpuClockMHz(const sys::CpuClockProbe &probe)
{
    try {
        return int(std::lround(sys::MeasureCpuClockMHz(probe)));
    } catch (...) {
        return 100;
    }
}

int GetCpuClockMHz()
{
    return GetCpuClockMHz(sys::SystemCpuClockProbe());
}
