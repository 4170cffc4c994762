#pragma once

#include <string>
#include <vector>

#include "events/seasons/records/FashionSeasonsRewardData.h"
#include "events/seasons/records/SeasonEnums.h"

namespace velmora {

/// One chest of the season's ladder or of the day. Its state is read and written through the predicates below,
/// whose numbers depend on its type.
struct ChestData {
    static ChestData Parse(const Json& record, bool isPastChest);

    bool IsClosed() const;
    bool IsReached() const;
    bool IsClaimed() const;
    // Setting false writes nothing.
    void SetClosed(bool value);
    void SetReached(bool value);
    void SetClaimed(bool value);

    std::string id;
    ChestType type = ChestType::None;
    /// A `ChestStatus`, or a `DailyChestStatus` for a daily chest.
    int status = 0;
    int requiredKeys = 0;
    bool isBonusChest = false;
    bool isPastChest = false;
    bool hasMysteryItem = false;
    std::vector<FashionSeasonsRewardData> rewardsData;
};

} // namespace velmora
