#pragma once

#include <cstdint>
#include <string_view>

#include "base/Json.h"
#include "core/state/records/AdRewardsType.h"

namespace velmora {

/// What one kind of rewarded video pays, and how often it may be watched.
struct AdData {
    /// As it stands until the server has sent its own.
    static AdData Default(AdRewardsType type);

    /// Takes over a record of "lady_ads".
    void Read(const Json& record);

    /// The kind as the server spells it.
    std::string_view ServerText() const;
    /// -1 when it may be watched now.
    int64_t TimeToNextWatch() const;
    int64_t CooldownLeft() const;
    void SetWatchedTimeByCooldownLeft(int cooldownLeft);

    AdRewardsType type = AdRewardsType::GenericReward;
    int rewardAmount = 1;
    /// Counts for dollars and emerald dust alone: the other kinds cool down after every watch.
    int maxWatchesPerCooldown = -1;
    int watchCooldown = -1;
    int currentWatchedCount = 0;
    int64_t watchedAtTimestamp = 0; ///< In server time; 0 for never.
};

} // namespace velmora
