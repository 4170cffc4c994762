/*
 * Copies the income figures out of a server answer and turns the time left into a bar fraction.
 */
#include "home/apartment/income/IncomeData.h"

#include <algorithm>

namespace velmora {

void IncomeData::ParseIncomeInfo(const Json& answer) {
    const auto read = [&](std::string_view key, int& field) {
        if (answer.Has(key)) field = answer.TryGetInt(key);
    };
    read("current_income", CurrentIncome);
    read("current_level_income", CurrentHourlyIncome);
    read("next_level_income", NextIncome);
    read("time_until_max_income", timeLeftToMaxIncome);
    read("time_until_next_income", timeLeftToHourIncome);
}

float IncomeData::Progress() const {
    // 21600 seconds left give 1 - 0.25 = 0.75; 86400 left give 0, which is raised to 0.1.
    return std::clamp(1 - static_cast<float>(timeLeftToMaxIncome) / maxIncomeTime, 0.1f, 1.0f);
}

} // namespace velmora
