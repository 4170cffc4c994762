#include "engine/time/WorkTally.h"

#include <ctime>

namespace velmora {
namespace {

struct Account {
    Work current = Work::Other;
    double since = 0;
    WorkTally::Milliseconds spent{};
};

thread_local Account account;

/// The wall clock, which is read without a system call. The thread's own clock costs one at each change of work, and
/// with a change at each call of a component that doubled the slowest frames.
double WallMilliseconds() {
    timespec reading{};
    clock_gettime(CLOCK_MONOTONIC, &reading);
    return static_cast<double>(reading.tv_sec) * 1e3 + static_cast<double>(reading.tv_nsec) / 1e6;
}

/// Charges the time since the last change to the work under way, and goes on with another.
Work ChangeTo(Work work) {
    const double now = WallMilliseconds();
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
    account = {.since = WallMilliseconds()};
}

WorkTally::Milliseconds WorkTally::Take() {
    if (!isOn) return {};
    ChangeTo(account.current);
    const Milliseconds spent = account.spent;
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
