#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// The player's emerald dust, before and after a reward. At `target` it turns into emeralds.
struct RewardDataDust {
    int previous = 0;
    int current = 0;
    int target = 0;
};

/// A bonus to one popularity stat.
struct RewardDataPopularity {
    static RewardDataPopularity Parse(const Json& data) {
        return {.amount = data.TryGetInt("amount"), .type = data.TryGetString("bonus_type")};
    }

    int amount = 0;
    std::string type = {};
};

} // namespace velmora
