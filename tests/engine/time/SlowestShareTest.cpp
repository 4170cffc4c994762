/*
 * Feeds random frame times to the tally and compares what it keeps with the slowest hundredth of
 * the fully sorted run, largest first.
 */
#include "engine/time/SlowestShare.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora {

TEST(SlowestShare, KeepsWhatSortingTheWholeRunWouldFromItsPercentileOn) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> ms(0, 10);
    for (const size_t length : {1, 99, 100, 101, 250, 16090, 20000}) {
        SlowestShare<double> share(200);
        std::vector<double> run;
        for (size_t frame = 0; frame < length; ++frame) {
            run.push_back(ms(random));
            share.Add(run.back());
        }
        std::ranges::sort(run, std::greater{});
        // The division rounds down, so the share rounds up: 100 frames keep 1, 101 keep 2, and
        // 20000 keep 200, exactly the room given.
        run.resize(length - length * 99 / 100);
        EXPECT_EQ(share.Slowest(), run) << length;
    }
}

TEST(SlowestShare, StartsAfreshOnceCleared) {
    SlowestShare<int> share(10);
    for (const int ms : {9, 8, 7}) share.Add(ms);
    share.Clear();
    share.Add(1);
    EXPECT_EQ(share.Slowest(), std::vector<int>{1});
}

} // namespace velmora
