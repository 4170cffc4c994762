#include <gtest/gtest.h>

#include <vector>

#include "tutorial/scripts/CityGuide.h"

namespace velmora {
namespace {

// The opening around a building leaves out the names of the buildings behind it, and keeps as much of the building lit
// as it can: a name that only reaches in at a side takes that side in, and one across its top brings the top down.
TEST(CityGuide, TheOpeningLeavesOutTheNamesBehindAndKeepsMostOfTheBuilding) {
    const Rect building{{200, 0}, {500, 240}};
    const Insets margins{10, 10, 10, 10};
    struct Case {
        const char* what;
        std::vector<Rect> names;
        Insets expected;
    };
    const std::vector<Case> cases{
        {"no name near it", {{{600, 300}, {700, 340}}}, margins},
        {"a name across its top", {{{280, 200}, {420, 260}}}, {-40, 10, 10, 10}},
        {"a name that reaches in at the right", {{{460, 150}, {600, 190}}}, {10, -40, 10, 10}},
        {"a name that reaches in at the left", {{{100, 150}, {240, 190}}}, {10, 10, 10, -40}},
        {"a name below its middle", {{{460, 40}, {600, 80}}}, margins},
        {"a name across it low down stops at its middle", {{{200, 110}, {500, 170}}}, {-120, 10, 10, 10}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OpeningClearOf(building, each.names, margins), each.expected) << each.what;
    }
}

} // namespace
} // namespace velmora
