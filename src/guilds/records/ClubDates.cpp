/*
 * Writes a moment as a date with translated month and weekday names. Both functions first floor
 * the moment to a whole day, then build translation keys from the calendar numbers.
 */
#include "guilds/records/ClubDates.h"

#include <fmt/format.h>

#include "core/text/Translation.h"

namespace velmora {
namespace {

// The month is padded to two digits to match its key: March gives "global_month_03".
std::string MonthName(const std::chrono::year_month_day& day) {
    return Translate(fmt::format("global_month_{:02}", static_cast<unsigned>(day.month())));
}

} // namespace

std::string DayMonthYear(DateTime moment) {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(moment)};
    return fmt::format("{} {} {}", static_cast<unsigned>(day.day()), MonthName(day), static_cast<int>(day.year()));
}

std::string DaySeparator(DateTime moment) {
    const std::chrono::sys_days days = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day day{days};
    // Monday is 1 and Sunday 7.
    const unsigned weekday = std::chrono::weekday{days}.iso_encoding();
    // The weekday key has no padding, so Thursday is "global_day_4".
    return Format("{0}, {1} {2} {3}", Translate("global_day_" + std::to_string(weekday)),
                  static_cast<unsigned>(day.day()), MonthName(day), static_cast<int>(day.year()));
}

} // namespace velmora
