/*
 * Checks the daily wheel's pure rules without a scene: the angle a turn ends at, the fill of the
 * streak bar and the buttons shown.
 */
#include <gtest/gtest.h>

#include "events/daily_wheel/WheelRules.h"

namespace velmora {
namespace {

using namespace WheelRules;

TEST(WheelRulesTest, EveryTurnGoesBackwardsByAtLeastFourRoundsToItsSector) {
    // Sectors are 30 degrees apart and counted up from five full rounds back: sector 3 gives -1800
    // + 90 = -1710. Sector 11 turns least, 1470 degrees, still more than four rounds (1440).
    EXPECT_FLOAT_EQ(TargetAngle(0), -1800);
    EXPECT_FLOAT_EQ(TargetAngle(3), -1710);
    EXPECT_FLOAT_EQ(PositiveAngle(TargetAngle(3)), 90);
    EXPECT_FLOAT_EQ(TargetAngle(11), -1470);
    EXPECT_FLOAT_EQ(PositiveAngle(-30), 330);
}

TEST(WheelRulesTest, TheStreakBarFillsLinearlyBetweenItsMarkers) {
    const std::array<float, 6> markers{0.1f, 0.3f, 0.45f, 0.6f, 0.8f, 0.95f};
    const struct {
        int day;
        // Day 5 lies halfway between the markers 0.1 and 0.3, hence 0.2. Past the last marker the
        // bar keeps its slope and is not capped, so day 40 gives 1.1.
        float fill;
    } cases[] = {{0, 0}, {3, 0.1f}, {5, 0.2f}, {10, 0.45f}, {30, 0.95f}, {40, 1.1f}};
    for (const auto& [day, fill] : cases) EXPECT_NEAR(DaysSliderFill(day, markers), fill, 1e-5) << day;
}

TEST(WheelRulesTest, TheButtonsFollowWhatIsLeftToSpin) {
    const Buttons freeAndExtra = ButtonsFor({.hasFreeDailySpin = true, .extraSpinsCount = 2});
    EXPECT_TRUE(freeAndExtra.spin && freeAndExtra.wheelPressable);
    EXPECT_FALSE(freeAndExtra.overlay || freeAndExtra.watchAd || freeAndExtra.sandClock);

    const Buttons video = ButtonsFor({.canWatchAdForSpin = true, .isAdReadyToWatch = true});
    EXPECT_TRUE(video.watchAd && video.wheelPressable && video.overlay);
    EXPECT_FALSE(video.spin || video.sandClock);

    // With no spin and no video left, only the sand clock and the overlay remain.
    const Buttons spent = ButtonsFor({});
    EXPECT_TRUE(spent.sandClock && spent.overlay);
    EXPECT_FALSE(spent.spin || spent.watchAd || spent.wheelPressable);
}

} // namespace
} // namespace velmora
