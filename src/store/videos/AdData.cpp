/*
 * Keeps the limits of one kind of video and works out the wait until the next. Default supplies
 * values until Read overlays the server's, and the wait follows from the last watch, the cooldown
 * and the server's clock.
 */
#include "store/videos/AdData.h"

#include "base/EnumNames.h"
#include "core/state/ServerTime.h"

namespace velmora {

AdData AdData::Default(AdRewardsType type) {
    constexpr int kHour = 60 * 60;
    using enum AdRewardsType;
    switch (type) {
        case dollars: return {type, 300, 100, 24 * kHour};
        case diamonds:
        case emeralds: return {type, 1, 1, 24 * kHour};
        case EmeraldDust: return {type, 1, 10, 6 * kHour};
        case ArenaEnergy:
        case BeautyPageantEnergy: return {type, 1, 1, kHour};
        default: return {type};
    }
}

void AdData::Read(const Json& record) {
    // A limit that the record lacks keeps its present value; the watch count and time below have
    // no such fallback.
    rewardAmount = record.TryGetInt("rewards", rewardAmount);
    maxWatchesPerCooldown = record.TryGetInt("maximum_watches", maxWatchesPerCooldown);
    watchCooldown = record.TryGetInt("cooldown", watchCooldown);
    currentWatchedCount = record.TryGetInt("total_watches");
    watchedAtTimestamp = record.TryGetInt("watched_at");
}

std::string_view AdData::ServerText() const {
    switch (type) {
        case AdRewardsType::EmeraldDust: return "emerald-dust";
        case AdRewardsType::ArenaEnergy: return "energy-orange";
        case AdRewardsType::BeautyPageantEnergy: return "energy-blue";
        default: return EnumName(type);
    }
}

int64_t AdData::TimeToNextWatch() const {
    const bool isCounted = type == AdRewardsType::dollars || type == AdRewardsType::EmeraldDust;
    // A counted kind waits only once its quota is used up: by default the 100th dollar video
    // starts the wait, the 99th doesn't.
    if (type == AdRewardsType::dailywheelspin || (isCounted && currentWatchedCount < maxWatchesPerCooldown)) return -1;
    // A result of 0 still means waiting. With a watch at 1000 and a cooldown of 3600, time 4600
    // gives 0 and 4601 gives -1.
    return std::max<int64_t>(CooldownLeft(), -1);
}

int64_t AdData::CooldownLeft() const {
    return watchedAtTimestamp + watchCooldown - ServerTime::GetTime();
}

void AdData::SetWatchedTimeByCooldownLeft(int cooldownLeft) {
    // The inverse of CooldownLeft: with 600 left of 3600 at time 10000 the watch is put at 7000,
    // and 7000 + 3600 - 10000 gives 600 again.
    watchedAtTimestamp = int64_t{cooldownLeft} + ServerTime::GetTime() - watchCooldown;
}

} // namespace velmora
