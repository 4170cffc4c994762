#include "events/prize_games/calendar/ChristmasCalendarRules.h"

#include <chrono>

#include "base/Dates.h"

namespace velmora::ChristmasCalendarRules {

int LeadingEmptyCells(int year) {
    using namespace std::chrono;
    const weekday first{sys_days{std::chrono::year{year} / December / 1}};
    return static_cast<int>(first.iso_encoding()) - 1;
}

std::optional<CalendarDay> ReadDay(std::string_view date) {
    using namespace std::chrono;
    // The calendar's dates come in the one form, with or without a time of day.
    std::optional<DateTime> moment = ParseExactDateTime(date, "%F");
    if (!moment) moment = ParseExactDateTime(date, "%F %T");
    if (!moment) return std::nullopt;
    const year_month_day day{floor<days>(*moment)};
    return CalendarDay{std::to_string(static_cast<unsigned>(day.day())), static_cast<int>(day.year())};
}

} // namespace velmora::ChristmasCalendarRules
