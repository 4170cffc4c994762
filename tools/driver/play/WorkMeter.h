#pragma once

#include <ctime>

namespace velmora {

/// Adds up the processor time that the main thread spends in the game, leaving out the driver's own.
class WorkMeter {
public:
    void Count(const auto& work) {
        const double start = ThreadMilliseconds();
        work();
        total += ThreadMilliseconds() - start;
    }

    double TotalMilliseconds() const { return total; }

private:
    static double ThreadMilliseconds() {
        timespec reading{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &reading);
        return static_cast<double>(reading.tv_sec) * 1e3 + static_cast<double>(reading.tv_nsec) / 1e6;
    }

    double total = 0;
};

} // namespace velmora
