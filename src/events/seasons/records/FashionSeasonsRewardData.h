#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/ChestRewardType.h"

namespace velmora {

/// One reward of a chest or a quest.
struct FashionSeasonsRewardData {
    static FashionSeasonsRewardData Parse(const Json& record);
    /// Every object of the list, in its order.
    static std::vector<FashionSeasonsRewardData> ParseList(const Json& list);

    ChestRewardType type = ChestRewardType::None;
    /// A preview shows the range of a reward whose amount is drawn when it is opened.
    bool hasEdgeAmounts = false;
    int minAmount = 0;
    int maxAmount = 0;
    int amount = 0;
    std::string tooltip;
    /// The thumbnail and the tooltip read further keys of it.
    Json rawData;
};

} // namespace velmora
