#include "engine/time/WorkTally.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace velmora {
namespace {

void BusyFor(std::chrono::milliseconds length) {
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
    }
}

} // namespace

// On a thread of its own, since a tally once switched on stays on for its thread.
TEST(WorkTally, ChargesEachStretchInMillisecondsToItsOwnWorkAlone) {
    WorkTally::Milliseconds spent{};
    std::thread([&spent] {
        WorkTally::SwitchOn();
        WorkTally::Take();
        {
            const WorkTally::Stretch layout(Work::Layout);
            BusyFor(std::chrono::milliseconds(20));
            const WorkTally::Stretch glyphs(Work::Glyphs);
            BusyFor(std::chrono::milliseconds(10));
        }
        spent = WorkTally::Take();
    }).join();
    // The wall clock's: a machine that gives the thread's time away makes them longer, never shorter.
    EXPECT_GE(spent[static_cast<size_t>(Work::Layout)], 19);
    EXPECT_LT(spent[static_cast<size_t>(Work::Layout)], 200);
    EXPECT_GE(spent[static_cast<size_t>(Work::Glyphs)], 9);
    EXPECT_LT(spent[static_cast<size_t>(Work::Glyphs)], 200);
    EXPECT_LT(spent[static_cast<size_t>(Work::Other)], 50);
}

} // namespace velmora
