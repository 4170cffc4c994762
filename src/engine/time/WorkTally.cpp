#include "engine/time/WorkTally.h"

#include <cstdint>
#include <ctime>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace velmora {
namespace {

struct Account {
    Work current = Work::Other;
    uint64_t since = 0;
    std::array<uint64_t, static_cast<size_t>(Work::Count)> spent{};
    /// When it was switched on, by the wall clock and in ticks, to turn ticks into milliseconds.
    double startMs = 0;
    uint64_t startTicks = 0;
};

thread_local Account account;

/// The wall clock, which is read without a system call. The thread's own clock costs one at each change of work, and
/// with a change at each call of a component that doubled the slowest frames.
double WallMilliseconds() {
    timespec reading{};
    clock_gettime(CLOCK_MONOTONIC, &reading);
    return static_cast<double>(reading.tv_sec) * 1e3 + static_cast<double>(reading.tv_nsec) / 1e6;
}

/// The processor's counter where it has one, which runs with the wall clock and is read in a third of its time: a
/// change of work comes at each call of a component, and the slowest frames have thousands.
uint64_t Ticks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(WallMilliseconds() * 1e6);
#endif
}

/// Charges the time since the last change to the work under way, and goes on with another.
Work ChangeTo(Work work) {
    const uint64_t now = Ticks();
    account.spent[static_cast<size_t>(account.current)] += now - account.since;
    account.since = now;
    const Work former = account.current;
    account.current = work;
    return former;
}

} // namespace

thread_local bool WorkTally::isOn = false;

void WorkTally::Stretch::Switch(Work work) {
    const Work was = ChangeTo(work);
    if (!isCounted) former = was;
    isCounted = true;
}

Work WorkTally::Current() {
    return account.current;
}

void WorkTally::SwitchOn() {
    isOn = true;
    const uint64_t now = Ticks();
    account = {.since = now, .startMs = WallMilliseconds(), .startTicks = now};
}

WorkTally::Milliseconds WorkTally::Take() {
    if (!isOn) return {};
    ChangeTo(account.current);
    const uint64_t ticks = account.since - account.startTicks;
    const double msPerTick = ticks > 0 ? (WallMilliseconds() - account.startMs) / static_cast<double>(ticks) : 0;
    Milliseconds spent{};
    for (size_t work = 0; work < spent.size(); ++work)
        spent[work] = static_cast<double>(account.spent[work]) * msPerTick;
    account.spent = {};
    return spent;
}

std::string_view WorkTally::Name(Work work) {
    static constexpr std::array<std::string_view, static_cast<size_t>(Work::Count)> kNames = {
        "other",  "expanding", "compiling", "building",  "pictures", "controllers",
        "layout", "shaping",   "glyphs",    "draw list", "disposal"};
    return kNames.at(static_cast<size_t>(work));
}

} // namespace velmora
