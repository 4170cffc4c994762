#pragma once

#include <cstdint>

#include "base/Json.h"

namespace velmora {

/// A lady's six stat values, in the order the duels and the profile show them.
struct PopularityStats {
    /// Reads the six stats from an object keyed by their names, each followed by `suffix`; a stat that is missing is 0.
    static PopularityStats Parse(const Json& stats, std::string_view suffix = "");

    int32_t style = 0;
    int32_t creativity = 0;
    int32_t devotion = 0;
    int32_t beauty = 0;
    int32_t generosity = 0;
    int32_t loyalty = 0;

    bool operator==(const PopularityStats&) const = default;
};

} // namespace velmora
