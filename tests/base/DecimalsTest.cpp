/*
 * Checks rounding, narrowing to int, writing as text and whole-number division with discounts.
 * Many of the inputs sit on ties, sign changes or the limits of a type, where similar methods give
 * different results.
 */
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <limits>

#include "base/Decimals.h"

namespace velmora {
namespace {

TEST(Decimals, RoundHalvesAsWritten) {
    struct Case {
        double value;
        int places;
        double toEven;
        double awayFromZero;
    };
    // A tie is judged by the decimal as written, not by the binary value: 2.675 is stored slightly
    // below the half, yet gives 2.68 both ways. For 1.005 the two rules part, giving 1.00 and
    // 1.01.
    for (const Case& c : std::initializer_list<Case>{{2.5, 0, 2, 3},
                                                     {3.5, 0, 4, 4},
                                                     {-2.5, 0, -2, -3},
                                                     {2.675, 2, 2.68, 2.68},
                                                     {0.125, 2, 0.12, 0.13},
                                                     {1.005, 2, 1, 1.01},
                                                     {9.995, 2, 10, 10},
                                                     {0.1251, 2, 0.13, 0.13},
                                                     {-0.0049, 2, -0, -0},
                                                     {12.3, 4, 12.3, 12.3},
                                                     {1e300, 1, 1e300, 1e300}}) {
        // The comparison is exact, but -0 equals 0, so the sign of a zero result is not checked.
        EXPECT_EQ(RoundHalfToEven(c.value, c.places), c.toEven) << c.value << " at " << c.places;
        EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.places), c.awayFromZero) << c.value << " at " << c.places;
    }
}

// A plain cast of a double outside the range of int is undefined, hence the clamping to the
// nearest limit and 0 for NaN.
TEST(Decimals, ASaturatedIntHoldsAnyNumberFromOutside) {
    EXPECT_EQ(SaturatedInt(86400), 86400);
    EXPECT_EQ(SaturatedInt(-3), -3);
    EXPECT_EQ(SaturatedInt(1e12), INT_MAX);
    EXPECT_EQ(SaturatedInt(-1e12), INT_MIN);
    EXPECT_EQ(SaturatedInt(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(SaturatedInt(std::nan("")), 0);
}

TEST(Decimals, WriteTheShortestForm) {
    EXPECT_EQ(ShortestDecimal(3), "3");
    EXPECT_EQ(ShortestDecimal(2.5), "2.5");
    // The sum is not the double nearest to 0.3, and it takes all these digits to read back the
    // same value.
    EXPECT_EQ(ShortestDecimal(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ShortestDecimal(RoundHalfToEven(0.1 + 0.2, 2)), "0.3");
    EXPECT_EQ(ShortestDecimal(-0.0), "0");
    EXPECT_EQ(ShortestDecimal(1e21), "1000000000000000000000");
    EXPECT_EQ(ShortestDecimal(-0.001), "-0.001");
}

TEST(Decimals, DivideAndDiscountExactly) {
    EXPECT_EQ(DivideRoundingAway(17, 2), 9);
    EXPECT_EQ(DivideRoundingAway(-17, 2), -9);
    EXPECT_EQ(DivideRoundingAway(17, -2), -9);
    EXPECT_EQ(DivideRoundingAway(16, 3), 5);
    // Adding half the divisor before dividing would overflow int64 here. The quotient is barely
    // above 1, so it rounds to 1.
    EXPECT_EQ(DivideRoundingAway(INT64_MAX, INT64_MAX - 1), 1);
    EXPECT_THROW(DivideRoundingAway(1, 0), std::domain_error);
    // 8.5, 5.95, 4.25, 13.5 and 4.5 before rounding.
    EXPECT_EQ(Discounted(10, 15), 9);
    EXPECT_EQ(Discounted(7, 15), 6);
    EXPECT_EQ(Discounted(5, 15), 4);
    EXPECT_EQ(Discounted(15, 10), 14);
    EXPECT_EQ(Discounted(5, 10), 5);
    // -4.5 before rounding, so a tie moves away from zero on the negative side as well.
    EXPECT_EQ(Discounted(-5, 10), -5);
}

} // namespace
} // namespace velmora
