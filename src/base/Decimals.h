#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A number counts as the shortest decimal that reads back as it, as the player sees it written: 2.675 is a half at
// two places, although the nearest double lies just below it.

/// At `places` decimals, a half going to the even neighbour: 2.5 gives 2, 0.125 at two places gives 0.12.
double RoundHalfToEven(double value, int places = 0);
/// At `places` decimals, a half going away from zero: 2.5 gives 3, -2.5 gives -3.
double RoundHalfAwayFromZero(double value, int places = 0);
/// Without an exponent or a needless zero: "3", "2.5", "0.001", "-12.25".
std::string ShortestDecimal(double value);

/// The nearest whole number to the exact quotient, a half going away from zero. The denominator must not be 0.
int64_t DivideRoundingAway(int64_t numerator, int64_t denominator);
/// The whole number nearest to `value` that an int holds, for a number read from outside: 0 for NaN.
int SaturatedInt(double value);
/// `total` less `percent` percent of it, computed exactly, to the nearest whole number, a half going away from zero.
int64_t Discounted(int64_t total, int percent);

} // namespace velmora
