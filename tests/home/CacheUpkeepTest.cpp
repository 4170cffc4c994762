/*
 * Checks that repeated upkeep calls trim the response cache only when server time has moved on.
 */
#include "home/screen/CacheUpkeep.h"

#include "core/state/ServerTime.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using CacheUpkeepTest = CoreTest;

TEST_F(CacheUpkeepTest, TrimsOnlyOnceTimeHasPassedSinceTheLastCall) {
    // The second number is the running total: a repeated 1000 and the step back to 900 add
    // nothing.
    for (const auto& [serverTime, trims] : {std::pair{1000, 0}, {1000, 0}, {1001, 1}, {900, 1}, {1002, 2}}) {
        ServerTime::SetTime(serverTime);
        KeepUpResponseCache();
        EXPECT_EQ(http.cacheTrimCount, trims) << serverTime;
    }
}

} // namespace
} // namespace velmora
