#pragma once

#include <string>

#include "base/Dates.h"

namespace velmora {

/// "14 March 2024", with the month's name in the player's language.
std::string DayMonthYear(DateTime moment);

/// A day separator of the club log: "Thursday, 14 March 2024".
std::string DaySeparator(DateTime moment);

} // namespace velmora
