/*
 * Checks keyed curves and the blending helpers at their edge cases.
 */
#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

#include "engine/animation/Motion.h"

namespace velmora {

TEST(Curve, ClampsAndToleratesUnsortedAndRepeatedTimes) {
    // Up to 0.5 the value rises by 1 with slopes of 2, a straight line, so 0.125 gives 0.25. At
    // the repeated time the later key wins.
    const Curve curve = PropertyTraits<Curve>::Parse("1:5 0:0:2:2 0.5:1:2:2 0.5:5");
    for (const auto [time, value] : {Vec2{-1, 0}, {0.125f, 0.25f}, {0.5f, 5}, {9, 5}}) {
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << time;
    }
}

TEST(Motion, BlendsAnglesTheShortWayAndDampsWithoutOvershoot) {
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 60; ++frame) ASSERT_LE(value = SmoothDamp(value, 1.0f, velocity, 0.2f, 0.02f), 1);
    EXPECT_NEAR(value, 1, 1e-3);
}

} // namespace velmora
