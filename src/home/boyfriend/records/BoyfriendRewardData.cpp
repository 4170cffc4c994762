/*
 * Builds one level for each record, and gathers the clothes of all levels into the full outfit as
 * it goes.
 */
#include "home/boyfriend/records/BoyfriendRewardData.h"

#include "core/analytics/AnalyticsManager.h"

namespace velmora {
namespace {

BoyfriendRewardData::Level ParseLevel(const Json& record) {
    BoyfriendRewardData::Level level;
    if (const Json& stats = record["popularity_stats"]; stats.IsObject())
        level.popularityData = RewardDataPopularity::Parse(stats);
    for (const Json& item : record["items"].Items()) {
        // An object without a type is logged and left out; anything else that is no item is
        // skipped silently.
        if (item.Has("type")) {
            level.itemsData.push_back(std::make_shared<WearBase>(item, true));
        } else if (item.IsObject()) {
            AnalyticsManager::LogError("Incorrect boyfriend reward data.");
        }
    }
    return level;
}

} // namespace

BoyfriendRewardData BoyfriendRewardData::Parse(const Json& rewardsData) {
    BoyfriendRewardData rewards;
    for (const auto& [key, record] : rewardsData.Members()) {
        // A level with neither half is still added, so that the indices keep matching the records.
        const Level& level = rewards.levels.emplace_back(ParseLevel(record));
        // Copies pointers, so a level and the outfit share the same items.
        std::ranges::copy(level.itemsData, std::back_inserter(rewards.fullOutfitData));
    }
    return rewards;
}

} // namespace velmora
