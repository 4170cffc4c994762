#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::ChristmasCalendarRules {

/// The empty cells before 1 December of that year, in weeks that begin on Monday.
int LeadingEmptyCells(int year);

/// The day of the month of a date as the calendar keys it ("2025-12-03" gives "3"), and its year.
struct CalendarDay {
    std::string day;
    int year = 0;
};
std::optional<CalendarDay> ReadDay(std::string_view date);

} // namespace velmora::ChristmasCalendarRules
