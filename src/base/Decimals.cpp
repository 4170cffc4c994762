/*
 * Rounds doubles by way of their written decimal digits, and quotients by whole-number arithmetic.
 * Both roundings of doubles go through `Round`, which changes the text from `Fixed` and reads it
 * back as a number. Nothing is kept between calls.
 */
#include "base/Decimals.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace velmora {
namespace {

enum class Halves { ToEven, AwayFromZero };

std::string Fixed(double value) {
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return std::string(digits, result.ptr);
}

// Adds one in the last place of a run of decimal digits.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds the written digits, so that no binary error can tip a half.
double Round(double value, int places, Halves halves) {
    if (!std::isfinite(value)) return value;
    places = std::clamp(places, 0, 300);
    const bool negative = std::signbit(value);
    std::string text = Fixed(std::fabs(value));
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Nothing to cut off. Past this line `rest` has at least one character, which `rest[0]` needs.
    if (fraction.size() <= static_cast<size_t>(places)) return value;

    // The digits are kept without their point: 2.675 at two places gives "267" and the rest "5", a
    // half. As 7 is odd, both modes raise it to "268", read back as 2.68.
    std::string kept = whole + fraction.substr(0, places);
    const std::string_view rest = std::string_view(fraction).substr(places);
    const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool half = rest[0] == '5' && !aboveHalf;
    const bool oddBefore = (kept.back() - '0') % 2 == 1;
    if (aboveHalf || (half && (halves == Halves::AwayFromZero || oddBefore))) Increment(kept);

    // Counted from the end, since a carry may add a digit in front: 9.99 at one place goes from
    // "99" to "100" and so to "10.0".
    if (places > 0) kept.insert(kept.end() - places, '.');
    double rounded = 0;
    std::from_chars(kept.data(), kept.data() + kept.size(), rounded);
    return negative ? -rounded : rounded;
}

} // namespace

double RoundHalfToEven(double value, int places) {
    return Round(value, places, Halves::ToEven);
}

double RoundHalfAwayFromZero(double value, int places) {
    return Round(value, places, Halves::AwayFromZero);
}

std::string ShortestDecimal(double value) {
    // Catches negative zero as well, which would be written "-0".
    if (value == 0) return "0";
    return std::isfinite(value) ? Fixed(value) : "0";
}

int64_t DivideRoundingAway(int64_t numerator, int64_t denominator) {
    if (denominator == 0) throw std::domain_error("a division by zero");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t quotient = numerator / denominator;
    const int64_t remainder = numerator % denominator;
    // Twice the remainder is compared without overflowing.
    const bool halfOrMore = std::abs(remainder) >= denominator - std::abs(remainder);
    if (!halfOrMore || remainder == 0) return quotient;
    // The sign comes from the numerator because the quotient may be 0: -1 / 2 leaves the remainder
    // -1 and gives -1.
    return numerator < 0 ? quotient - 1 : quotient + 1;
}

int64_t Discounted(int64_t total, int percent) {
    // Multiplies first, so that rounding happens once: 15 percent off 50 is 4250 / 100, which
    // gives 43.
    return DivideRoundingAway(total * (100 - std::clamp(percent, 0, 100)), 100);
}

int SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamped before the cast, as casting a double beyond int's range is undefined.
    return static_cast<int>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}

} // namespace velmora
