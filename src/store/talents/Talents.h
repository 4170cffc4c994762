#pragma once

#include <string>

#include "base/Json.h"
#include "store/boosters/BoosterData.h"

namespace velmora {

/// A perk that is bought by the day, and still runs for `secondsLeft`. Its texts arrive translated.
struct Talents : BoosterData {
    static Talents Parse(const Json& record);

    std::string description;
    int days = 0;
    int maxBonusValue = 0; ///< Of the charisma talent.
};

} // namespace velmora
