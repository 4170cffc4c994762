/*
 * Checks how text becomes a DateTime, both by an exact pattern and by the lenient reader, and how
 * the lowest date compares with others. Written turns a result back into text and a failed reading
 * into "none", so one table can hold successes and failures alike.
 */
#include <gtest/gtest.h>

#include "base/Dates.h"

#include <limits>

namespace velmora {
namespace {

std::string Written(std::optional<DateTime> moment) {
    return moment ? FormatDateTime(*moment, "%F %T") : "none";
}

TEST(Dates, ReadExactlyByAPattern) {
    struct Case {
        std::string_view text;
        std::string_view pattern;
        std::string_view read;
    };
    // Text and pattern must end together: seconds left over after "%F %R" fail, and so does a time
    // missing for "%F %T". Fields need their full width, so "9:05:07" is refused. The calendar
    // counts too: February 29 exists in 2024 but not in 2025. Parts the pattern does not name
    // become zero.
    for (const Case& c :
         std::initializer_list<Case>{{"2026-12-26 09:05:07", "%Y-%m-%d %H:%M:%S", "2026-12-26 09:05:07"},
                                     {"2026-12-26 09:05", "%F %R", "2026-12-26 09:05:00"},
                                     {"2024-02-29", "%F", "2024-02-29 00:00:00"},
                                     {"0001-01-01 00:00:00", "%F %T", "0001-01-01 00:00:00"},
                                     {"2026-12-26 9:05:07", "%F %T", "none"},
                                     {" 2026-12-26", "%F", "none"},
                                     {"2026-12-26 09:05:07", "%F %R", "none"},
                                     {"2026-12-26", "%F %T", "none"},
                                     {"2025-02-29", "%F", "none"},
                                     {"2026-13-01", "%F", "none"},
                                     {"2026-12-26 24:00:00", "%F %T", "none"},
                                     {"2026-12-26 23:60:00", "%F %T", "none"},
                                     {"0000-01-01", "%F", "none"},
                                     {"2026-1a-01", "%F", "none"},
                                     {"", "%F", "none"}}) {
        EXPECT_EQ(Written(ParseExactDateTime(c.text, c.pattern)), c.read) << c.text << " by " << c.pattern;
    }
    EXPECT_EQ(Written(ParseExactDateTime("26% 12 2026", "%d%% %m %Y")), "2026-12-26 00:00:00");
    // An unsupported pattern is a mistake in the calling code, so it throws, while bad text only
    // gives an empty result.
    EXPECT_THROW(ParseExactDateTime("2026", "%y"), std::logic_error);
}

TEST(Dates, ReadLeniently) {
    // An offset is taken off to reach UTC: 11:05:07+02:00 is 09:05:07. Fractions are dropped, not
    // rounded, so 07.950 stays 07. With AM or PM, 12 AM is hour 0, 12 PM is hour 12 and 13 is
    // refused. Slashes mean month first.
    for (const auto& [text, read] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"2026-12-26T09:05:07Z", "2026-12-26 09:05:07"},
             {"2026-12-26T11:05:07+02:00", "2026-12-26 09:05:07"},
             {" 2026-12-26 09:05:07.950 ", "2026-12-26 09:05:07"},
             {"2026-12-26 9:05", "2026-12-26 09:05:00"},
             {"12/26/2026 9:05:07 PM", "2026-12-26 21:05:07"},
             {"12/26/2026 12:05 AM", "2026-12-26 00:05:00"},
             {"2026-12-26 12:30 pm", "2026-12-26 12:30:00"},
             {"12/26/2026 13:05 PM", "none"},
             {"2026-12-26", "2026-12-26 00:00:00"},
             {"12/26/2026", "2026-12-26 00:00:00"},
             {"26.12.2026", "none"},
             {"2026-12-26 noon", "none"},
             {"", "none"}}) {
        EXPECT_EQ(Written(ParseDateTime(text)), read) << text;
    }
}

/// Leaves the stack below it full of what is no number, as a busy frame of the game may leave it. Where the address
/// sanitizer gives each frame a stack of its own, as it does here by default, this reaches the reader's frames only
/// with ASAN_OPTIONS=detect_stack_use_after_return=0.
[[gnu::noinline]] void LitterTheStack() {
    // Volatile keeps the compiler from dropping writes that nothing reads. Without it the array
    // could vanish and the test would prove nothing.
    volatile long double litter[4096];
    for (volatile long double& each : litter) each = std::numeric_limits<long double>::quiet_NaN();
}

// A time without its seconds is read without reading seconds that are not there, whatever the stack holds.
TEST(Dates, ReadATimeWithoutSecondsWhateverTheStackHolds) {
    for (const std::string_view text : {"2025-06-02 18:00", "06/02/2025 18:00", "06/02/2025 6:00 PM"}) {
        // Repeated before each reading, because the calls of the previous round have written over
        // the same stack.
        LitterTheStack();
        EXPECT_EQ(Written(ParseDateTime(text)), "2025-06-02 18:00:00") << text;
    }
}

// The minimum serves as the fallback for a failed reading. It is the first second of year 1, so
// even one second later compares as greater.
TEST(Dates, KeepTheMinimumBelowEveryRealDate) {
    EXPECT_EQ(FormatDateTime(kMinDateTime, "%F %T"), "0001-01-01 00:00:00");
    EXPECT_LT(kMinDateTime, ParseExactDateTime("0001-01-01 00:00:01", "%F %T").value());
    EXPECT_EQ(ParseExactDateTime("junk", "%F").value_or(kMinDateTime), kMinDateTime);
}

} // namespace
} // namespace velmora
