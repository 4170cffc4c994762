#pragma once

#include "base/Json.h"

namespace velmora {

/// One season as the panel holds it: the server's numbers, brought up to date after each claim until the next load.
struct FashionSeasonsSeasonData {
    /// An answer of "battlepass/season/data". Absent numbers count 0; `nextLevel` is 0 when the answer has none.
    static FashionSeasonsSeasonData Parse(const Json& answer);
    /// Takes "current_progress" and "next_chest_progress" of a "next_chest_requirements".
    void SetNextChestRequirements(const Json& requirements);

    bool isPremiumBought = false;
    /// The 1-based row whose chest is the next to reach; the row count at the bonus row.
    int nextLevel = 0;
    int unclaimedFreeBonusChests = 0;
    int unclaimedPremiumBonusChests = 0;
    /// Past season only: the premium bonus chests that the pass would have given.
    int unclaimedPremiumBonusChestsIfPremiumBought = 0;
    float totalUnclaimedChests = 0;
    float keys = 0;
    // Toward the next chest, within its level.
    float currentProgress = 0;
    float nextChestProgress = 0;
};

} // namespace velmora
