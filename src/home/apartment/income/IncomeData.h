#pragma once

#include "base/Json.h"

namespace velmora {

/// The rent that an apartment earns, in dollars, as the server last told it.
struct IncomeData {
    static constexpr int maxIncomeTime = 86400;

    /// Takes the figures that the answer has, and keeps the others.
    void ParseIncomeInfo(const Json& answer);
    bool IsAtMaximum() const { return timeLeftToMaxIncome < 1; }
    /// How far it is to the maximum, never so little that the bar looks empty.
    float Progress() const;

    /// Ready to collect.
    int CurrentIncome = 0;
    int CurrentHourlyIncome = 0;
    /// Per hour, at the next level.
    int NextIncome = 0;
    // In seconds.
    int timeLeftToMaxIncome = 0;
    int timeLeftToHourIncome = 0;
};

} // namespace velmora
