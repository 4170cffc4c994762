#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Json.h"
#include "ui_kit/thumbs/EventItemThumbData.h"

namespace velmora {

/// One zone of the event map, shared by the map, its grid and the reward panels, which all see its changes.
struct EventMapStageData {
    using Rewards = std::map<std::string, std::shared_ptr<EventItemThumbData>>;

    /// An element of "ZonesInfo", the `index`-th from 1.
    EventMapStageData(const Json& zone, int index);

    /// Both take a price object member by member, after setting every field to 0; null members stay 0.
    void UpdateZoneUnlockPriceData(const Json& pricePerSquare);
    void UpdatePricePerSquareData(const Json& pricePerSquare);

    std::string id;
    bool completed = false;
    std::string stageName;
    bool isBoyfriendZone = false;
    bool isLocked = false;
    /// Read as whole seconds where a locked zone is shown.
    std::string timeLeftUntilUnlock;
    int ownedZoneItems = 0;
    int totalZoneItems = 0;
    int zoneUnlockDiamondAmount = 0;
    int zoneUnlockEmeraldAmount = 0;
    int timeLeftTillPromoEnds = 0;
    int diamondAmount = 0;
    int emeraldAmount = 0;
    int oldDiamondAmount = 0;
    int oldEmeraldAmount = 0;
    int index = 0;
    // Where the map places it, from its layout for this many zones.
    float positionX = 0;
    float positionY = 0;
    float rotationZ = 0;
    Rewards regularRewards;
    Rewards finalRewards;
    int regularNeededToCollect = 0;
};

using EventMapStagePtr = std::shared_ptr<EventMapStageData>;

namespace EventMapRewards {

/// A reward of a zone, for its thumb.
EventItemThumbData ParseRewardThumbData(const Json& rewardRawData);
/// Reads "regular" and then "final"; a later reward of the same id replaces an earlier one, and every regular
/// reward counts towards those needed.
void ParseRewards(const Json& rewards, EventMapStageData& zoneData);

} // namespace EventMapRewards

/// A zone's place on the map.
struct ZonesTransforms {
    int positionX = 0;
    int positionY = 0;
    int rotationZ = 0;
};

namespace EventMapLayout {

/// The place of each zone, by its index from 1, on a map of that many zones; none for a count without a layout.
const std::map<std::string, ZonesTransforms>* TransformsFor(int zones);
/// The width of the map's scroll content for that many zones; 0 without a layout.
int ScrollingLimitFor(int zones);

} // namespace EventMapLayout
} // namespace velmora
