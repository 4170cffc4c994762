/*
 * Turns one zone of the map's JSON answer into a record with its state, prices and rewards, and
 * holds the tables that lay zones out on the map. The constructor reads the plain fields, then
 * passes the price objects to the two update methods, which also work later on a fresh price
 * object, and the rewards to ParseRewards. The layout tables stand apart from the records: they
 * are looked up by the number of zones, and a place is then found under the zone's index written
 * as text.
 */
#include "events/map/EventMapStageData.h"

namespace velmora {
namespace {

/// Null, or missing, gives 0.
int Amount(const Json& value) {
    return value.HasValue() ? value.AsInt() : 0;
}

} // namespace

// In index(index) the outer name is the member and the inner one the parameter. The body runs
// after every member has its value, so ParseRewards can add to a regularNeededToCollect that is
// already 0.
EventMapStageData::EventMapStageData(const Json& zone, int index)
    : id(zone.At("id").Text()),
      completed(zone.At("is_completed").AsBool()),
      stageName(zone.At("name").Text()),
      isBoyfriendZone(zone.At("is_boyfriend_zone").AsBool()),
      isLocked(zone.At("is_locked").AsBool()),
      timeLeftUntilUnlock(zone.At("time_left_until_unlocked").Text()),
      ownedZoneItems(zone.At("total_rewards_count").At("owned").AsInt()),
      totalZoneItems(zone.At("total_rewards_count").At("total").AsInt()),
      index(index) {
    UpdateZoneUnlockPriceData(zone.At("unlock_price"));
    UpdatePricePerSquareData(zone.At("open_square_price_info"));
    EventMapRewards::ParseRewards(zone.At("rewards"), *this);
}

// Both amounts are overwritten on each call: after 50 credits and 3 emeralds, an object with 40
// credits and null emeralds leaves 40 and 0.
void EventMapStageData::UpdateZoneUnlockPriceData(const Json& pricePerSquare) {
    zoneUnlockDiamondAmount = Amount(pricePerSquare["credits"]);
    zoneUnlockEmeraldAmount = Amount(pricePerSquare["emeralds"]);
}

// The "credits" of the answer fill the diamond fields. A null promo time or old price writes 0
// over the former value, so an ended discount does not linger in the record.
void EventMapStageData::UpdatePricePerSquareData(const Json& pricePerSquare) {
    timeLeftTillPromoEnds = Amount(pricePerSquare["promo_time_left"]);
    diamondAmount = Amount(pricePerSquare["price"]["credits"]);
    emeraldAmount = Amount(pricePerSquare["price"]["emeralds"]);
    oldDiamondAmount = Amount(pricePerSquare["old_price"]["credits"]);
    oldEmeraldAmount = Amount(pricePerSquare["old_price"]["emeralds"]);
}

namespace EventMapRewards {

EventItemThumbData ParseRewardThumbData(const Json& rewardRawData) {
    // One piece is needed unless "total_amount" says otherwise further down, so a plain reward
    // still adds 1 to the zone's count.
    EventItemThumbData data{.id = rewardRawData.At("id").AsInt(),
                            .type = rewardRawData.TryGetString("type"),
                            .thumbUrl = rewardRawData.TryGetString("thumb"),
                            .neededToCollect = 1,
                            .rawData = rewardRawData};
    // An "appearance" keeps the default colour even when the answer has one. The cast keeps the
    // low eight bits, so 260 would become 4.
    if (const Json& color = rewardRawData["default_color"]; data.type != "appearance" && color.HasValue())
        data.color = static_cast<uint8_t>(color.AsInt());
    if (const Json& points = rewardRawData["fashion_points"]; points.HasValue()) data.fashionPoints = points.Text();
    if (rewardRawData.Has("owned_amount")) data.collected = rewardRawData["owned_amount"].AsInt();
    if (rewardRawData.Has("total_amount")) data.neededToCollect = rewardRawData["total_amount"].AsInt();
    return data;
}

// Adds to what the record already holds: a second call on the same record would count its regular
// rewards again. The keys are ids as text, so the maps run in text order, with "10" before "9".
void ParseRewards(const Json& rewards, EventMapStageData& zoneData) {
    for (const Json& reward : rewards.At("regular").Items()) {
        auto data = std::make_shared<EventItemThumbData>(ParseRewardThumbData(reward));
        zoneData.regularNeededToCollect += data->neededToCollect;
        // std::move by itself empties nothing; the pointer is taken in the assignment, after the
        // key has been built from data->id. The count above has to be added before this line,
        // since data is null afterwards.
        zoneData.regularRewards[std::to_string(data->id)] = std::move(data);
    }
    // Final rewards do not add to regularNeededToCollect.
    for (const Json& reward : rewards.At("final").Items()) {
        auto data = std::make_shared<EventItemThumbData>(ParseRewardThumbData(reward));
        zoneData.finalRewards[std::to_string(data->id)] = std::move(data);
    }
}

} // namespace EventMapRewards

namespace EventMapLayout {
namespace {

using Layout = std::map<std::string, ZonesTransforms>;

// The position in the list decides the key: the first place gets "1", the second "2".
Layout Zones(std::initializer_list<ZonesTransforms> places) {
    Layout layout;
    int index = 0;
    for (const ZonesTransforms& place : places) layout[std::to_string(++index)] = place;
    return layout;
}

// Built on the first call and kept until the program ends. Each key must equal the number of
// places in its list, and the order of the places is the order of the zone indexes.
const std::map<int, Layout>& Layouts() {
    static const std::map<int, Layout> layouts = {
        {2, Zones({{238, 600, 4}, {532, 479, -4}})},
        {3, Zones({{239, 708, 4}, {239, 368, 4}, {553, 565, -4}})},
        {4, Zones({{239, 708, 4}, {239, 368, 4}, {528, 665, -4}, {528, 338, 0}})},
        {5, Zones({{239, 708, 4}, {239, 368, 4}, {528, 665, -4}, {528, 338, 0}, {808, 467, 3}})},
        {6, Zones({{239, 708, 4}, {239, 368, 4}, {528, 665, -4}, {528, 338, 0}, {801, 665, 2}, {801, 340, -3}})},
        {7, Zones({{239, 708, 4},
                   {239, 368, 4},
                   {528, 665, -4},
                   {528, 338, 0},
                   {801, 665, 2},
                   {801, 340, -3},
                   {1064, 477, 3}})},
        {8, Zones({{239, 708, 4},
                   {239, 368, 4},
                   {528, 665, -4},
                   {528, 338, 0},
                   {801, 665, 2},
                   {801, 340, -3},
                   {1064, 665, 0},
                   {1064, 323, 3}})},
        {9, Zones({{239, 708, 4},
                   {239, 368, 4},
                   {528, 665, -4},
                   {528, 338, 0},
                   {801, 665, 2},
                   {801, 340, -3},
                   {1064, 665, 0},
                   {1064, 323, 3},
                   {1322, 473, 0}})},
    };
    return layouts;
}

} // namespace

// Counts from 2 to 9 have a layout; 1 or 10 gives null. The pointer leads into the static table,
// so the caller must not free it.
const Layout* TransformsFor(int zones) {
    const auto found = Layouts().find(zones);
    return found == Layouts().end() ? nullptr : &found->second;
}

// Covers the same counts as Layouts, and a new layout needs its width here too. Each width lies
// beyond the layout's largest x: five zones reach 808 and get 1050.
int ScrollingLimitFor(int zones) {
    static const std::map<int, int> widths = {{2, 750},  {3, 750},  {4, 750},  {5, 1050},
                                              {6, 1050}, {7, 1310}, {8, 1310}, {9, 1483}};
    const auto found = widths.find(zones);
    return found == widths.end() ? 0 : found->second;
}

} // namespace EventMapLayout
} // namespace velmora
