#pragma once

#include <optional>
#include <vector>

#include "avatar/items/WearBase.h"
#include "notices/rewards/RewardData.h"

namespace velmora {

/// What a boy gives at each of his gift levels.
struct BoyfriendRewardData {
    /// Either half may be missing.
    struct Level {
        std::optional<RewardDataPopularity> popularityData;
        std::vector<WearPtr> itemsData;
    };

    static BoyfriendRewardData Parse(const Json& rewardsData);

    std::vector<Level> levels;
    /// The clothes of all levels, which make one outfit.
    std::vector<WearPtr> fullOutfitData;
};

} // namespace velmora
