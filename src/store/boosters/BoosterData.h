#pragma once

#include <string>

#include "core/state/records/Resource.h"

namespace velmora {

/// What the VIP shop's timed offers have in common: popularity boosters, energy and talents.
struct BoosterData {
    std::string id;
    std::string name;
    int price = 0;
    Resource currency = Resource::Diamonds;
    int boosterAmount = 0; ///< How many the player owns.
    int secondsLeft = 0;   ///< A duration or a time left, as each kind says.
};

} // namespace velmora
