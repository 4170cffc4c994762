/*
 * Checks how price records become stat rows, how their amounts are written and when the improve
 * button can be tapped again.
 */
#include "guilds/treasury/ClubStats.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using ClubStatsTest = CoreTest;

TEST_F(ClubStatsTest, RowsTakeTheClubsValuesAndOnlyAnObjectPriceMakesAStatImprovable) {
    // The callback supplies each row's value as ten times its enum number, so a wrong type shows
    // up as a wrong value: 40 below means enum number 4.
    const auto rows = ClubStats::Read(Json::Parse(R"({
        "members": {"final_price": {"dollars": "6000", "emeralds": "15", "credits": "0"}},
        "boost_beauty": {"final_price": null},
        "boost_loyalty": {"final_price": false}})"),
                                      [](GuildStatType type) { return static_cast<int>(type) * 10; });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].type, GuildStatType::Hospitality);
    EXPECT_TRUE(rows[0].isImprovable);
    EXPECT_EQ(rows[0].priceData.statEmeraldsPrice, "15");
    EXPECT_EQ(rows[1].value, 40);
    EXPECT_FALSE(rows[1].isImprovable);
    EXPECT_FALSE(rows[2].isImprovable);
    EXPECT_EQ(ClubStats::Amount(rows[0], 21), "21");
    EXPECT_EQ(ClubStats::Amount(rows[1], 41), "41%");
}

TEST_F(ClubStatsTest, AnUnknownKeyIsLoggedAndReadsAsHospitalityAtZero) {
    // The callback would give 9, so the zero below shows that an unknown key does not take its
    // value from there.
    const auto rows = ClubStats::Read(Json::Parse(R"({"boost_luck": {}})"), [](GuildStatType) { return 9; });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, GuildStatType::Hospitality);
    EXPECT_EQ(rows[0].value, 0);
}

TEST_F(ClubStatsTest, OnlyASuccessfulLastStepKeepsTheImproveButtonShut) {
    struct Case {
        bool succeeded;
        int before;
        bool tappable;
    };
    // With a maximum of 50, a success at 49 reaches the top and shuts the button; a success at 12
    // only reaches 13.
    for (const Case& c : {Case{true, 49, false}, Case{false, 49, true}, Case{true, 12, true}, Case{false, 12, true}})
        EXPECT_EQ(ClubStats::ImproveTappableAfter(c.succeeded, c.before, 50), c.tappable) << c.succeeded << c.before;
}

} // namespace
} // namespace velmora
