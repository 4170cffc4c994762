/*
 * Checks the GraphQL texts that the map event sends and the way a zone's JSON is read, with no
 * scene or server. The queries are compared by operation name, exact length and a few fragments,
 * so a changed space or line ending shows up. The zone test reads one record chosen for its nulls,
 * its repeated id and its left-out amounts.
 */
#include <gtest/gtest.h>

#include "events/map/EventMapStageData.h"
#include "events/map/EventMapsGraphQLQueries.h"

namespace velmora {
namespace {

using namespace EventMapsGraphQLQueries;

TEST(EventMapQueries, GoOutAsTheServerStoresThem) {
    // The lengths count characters, and a "\r\n" is two of them, so an editor that turns line
    // endings into "\n" would break these numbers.
    const struct {
        GraphQueryObject query;
        const char* name;
        size_t length;
    } cases[] = {
        {GetMapsZonesInitialData(7), "MapsEventData", 2045},
        {GetMapsZonesUpdateTimersData(7), "MapsEventData", 748},
        {GetUpdatedResourceTimers(7), "RefreshFreeTriesMutation", 228},
        {MapsEnterZone(7, 71), "MapsEnterZoneMutation", 208},
        {MapsExitZone(7, 71), "MapsExitZone", 156},
        {MapsUnlockZone(7, 71), "MapsUnlockZone", 170},
        {GetUpdateDiscountPerSquareTimerData(7, 71), "RefreshDiscountedPrices", 399},
        {MapOpenSquare(7, 71, 2, 3), "MapsOpenSquare", 2175},
    };
    for (const auto& [query, name, length] : cases) {
        EXPECT_EQ(query.OperationName, name);
        EXPECT_EQ(query.Query.size(), length) << name;
        EXPECT_NE(query.Query.back(), '\n') << name;
    }
    const std::string open = MapOpenSquare(7, 71, 2, 3).Query;
    EXPECT_NE(open.find("\r\n     open_square_price_info {\r\n"), std::string::npos);
    const auto count = [&open](std::string_view part) {
        size_t found = 0;
        // The search resumes one character further on, not behind the match, because two such
        // lines in a row share the "\r\n" between them.
        for (size_t at = open.find(part); at != std::string::npos; at = open.find(part, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("\r\n          item_type\r\n"), 4u) << "twice in each reward's item";
}

TEST(EventMapQueries, BodyNamesTheOperationThenItsTextThenIntegers) {
    const std::string body = MapOpenSquare(7, 71, 2, 3).GetSerializedObjToJson();
    EXPECT_EQ(body.find("{\"operationName\":\"MapsOpenSquare\",\"query\":\"mutation MapsOpenSquare("), 0u);
    // Inside the JSON body the line breaks are escaped, so backslashes are looked for here and not
    // real line ends.
    EXPECT_NE(body.find("{\\r\\n  maps {\\r\\n"), std::string::npos);
    // The variables close the body and are bare integers; quotes around 7 or 71 would fail this.
    EXPECT_NE(body.find(",\"variables\":{\"eventId\":7,\"zoneId\":71,\"positionX\":2,\"positionY\":3}}"),
              std::string::npos);
}

TEST(EventMapZones, ReadTheirRewardsAndPrices) {
    const Json zone = Json::Parse(R"({
        "id": 71, "name": "Harbour", "is_boyfriend_zone": false, "is_locked": true, "is_completed": false,
        "time_left_until_unlocked": 90, "total_rewards_count": {"total": 4, "owned": 1},
        "unlock_price": {"emeralds": null, "credits": 10, "dollars": null},
        "open_square_price_info": {"promo_time_left": 30, "price": {"credits": 0, "emeralds": 3},
                                   "old_price": {"credits": null, "emeralds": 5}},
        "rewards": {
            "regular": [{"id": 1, "type": "clothes", "default_color": 2, "total_amount": 2, "owned_amount": 1},
                        {"id": 1, "type": "clothes", "total_amount": 1},
                        {"id": 2, "type": "appearance", "default_color": 4, "fashion_points": 12}],
            "final": [{"id": 3, "type": "clothes", "default_color": null}]}})");
    const EventMapStageData data(zone, 2);
    EXPECT_EQ(data.id, "71");
    EXPECT_EQ(data.index, 2);
    // The id and the times arrive as numbers and are kept as text.
    EXPECT_EQ(data.timeLeftUntilUnlock, "90");
    EXPECT_EQ(data.zoneUnlockDiamondAmount, 10);
    EXPECT_EQ(data.zoneUnlockEmeraldAmount, 0) << "a null price asks for no emeralds";
    EXPECT_EQ(data.emeraldAmount, 3);
    EXPECT_EQ(data.oldEmeraldAmount, 5);
    EXPECT_EQ(data.regularRewards.size(), 2u) << "the second reward of id 1 replaces the first";
    // The total is 2 + 1 for the two records of id 1 and 1 for id 2, whose missing total_amount
    // reads as 1. The owned_amount of 1 is not taken off.
    EXPECT_EQ(data.regularNeededToCollect, 4) << "but both count";
    EXPECT_EQ(data.regularRewards.at("2")->color, 0) << "an appearance keeps no colour";
    EXPECT_EQ(data.regularRewards.at("2")->neededToCollect, 1);
    EXPECT_EQ(data.regularRewards.at("2")->fashionPoints, "12");
    EXPECT_EQ(data.finalRewards.at("3")->color, 0);
}

TEST(EventMapZones, HaveALayoutFromTwoToNine) {
    // There is no layout for a single zone, and the result is a null pointer, so it must be tested
    // before it is followed.
    EXPECT_EQ(EventMapLayout::TransformsFor(1), nullptr);
    EXPECT_EQ(EventMapLayout::TransformsFor(9)->at("9").positionX, 1322);
    EXPECT_EQ(EventMapLayout::ScrollingLimitFor(5), 1050);
}

} // namespace
} // namespace velmora
