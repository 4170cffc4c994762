/*
 * Feeds small JSON answers to the duel records and checks what they hold afterwards. A popularity
 * standing is parsed whole in one call, while a duel is built first and then given its rounds,
 * from which its stars are counted. Numbers arrive mostly as quoted text, and parts that are
 * missing or of the wrong kind must end in neutral values.
 */
#include "competitions/arena/records/DuelData.h"
#include "competitions/arena/records/DuelPopularityData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using DuelRecordsTest = CoreTest;

TEST_F(DuelRecordsTest, TheStandingCountsBoostersAndTakesOnlyTheStatsThatHerCarBoosts) {
    const auto data = DuelPopularityData::Parse(Json::Parse(R"({
        "base_average_popularity": {"level": "25", "style_basic_average": "58", "loyalty_basic_average": "40"},
        "popularity_stat_flags": {"weak": "1", "style": "up", "creativity": "down", "devotion": "even",
                                  "beauty": "UP", "generosity": "sideways"},
        "total_popularity": {"style": "63", "beauty": "70"},
        "lady_boosters_info": [{"stats": "style"}, {"stats": "style"}, {"stats": "loyalty"}, {"stats": "nothing"}, {}],
        "lady_car_active": {"boost_style_percent": "0", "boost_beauty_percent": 15, "boost_creativity_percent": "0",
                            "boost_devotion_percent": "0", "boost_generosity_percent": "0"}})"));
    EXPECT_EQ(data.popularityBaseAveragesLevel, 25);
    EXPECT_EQ(data.baseAverages, (PopularityStats{58, 0, 0, 0, 0, 40}));
    EXPECT_TRUE(data.isWeak);
    // Only the exact words "up" and "down" count, as 1 and -1; "UP" and "sideways" both stay 0.
    // Style comes first in the braces, creativity second, beauty fourth and loyalty last.
    EXPECT_EQ(data.flags, (PopularityStats{1, -1, 0, 0, 0, 0}));
    EXPECT_EQ(data.totals, (PopularityStats{63, 0, 0, 70, 0, 0}));
    // Two style entries add up to 2, while the unknown stat and the empty entry add nothing.
    EXPECT_EQ(data.boosters, (PopularityStats{2, 0, 0, 0, 0, 1}));
    // A stat that the car does not name at all boosts nothing either.
    ASSERT_EQ(data.carBoosters.size(), 1u);
    EXPECT_EQ(data.carBoosters.at("beauty"), "15");
}

TEST_F(DuelRecordsTest, AStandingWithoutItsPartsIsEven) {
    const auto data =
        DuelPopularityData::Parse(Json::Parse(R"({"popularity_stat_flags": "up", "lady_boosters_info": {}})"));
    EXPECT_FALSE(data.isWeak);
    EXPECT_EQ(data.flags, PopularityStats{});
    EXPECT_TRUE(data.carBoosters.empty());
}

TEST_F(DuelRecordsTest, RoundsGiveEachSideItsStarsAndKeepTheirStatsInOrder) {
    DuelData duel(1, "Vivienne", "Delphine", false, false);
    // Results 1, -1 and 1 give the attacker two stars and the victim one.
    duel.SetRounds(Json::Parse(R"([
        {"round": "1", "result": "1", "stats": [{"stat": "Elegance", "statName": "style", "attacker": "63", "victim": "42"},
                                               {"stat": "Grace", "attacker": "7", "victim": "7"}]},
        {"round": "2", "result": "-1"},
        {"round": "3", "result": "1", "stats": []}])"));
    EXPECT_EQ(duel.attackerStarsCount, 2);
    EXPECT_EQ(duel.victimStarsCount, 1);
    EXPECT_EQ(duel.WinnerStars(), 2);
    const RoundData* first = duel.Round(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->roundStats.size(), 2u);
    EXPECT_EQ(first->roundStats[0].GetWinner(), 1);
    EXPECT_EQ(first->roundStats[1].statName, "");
    // Equal values, 7 against 7, have no winner, whereas 63 against 42 gives 1.
    EXPECT_EQ(first->roundStats[1].GetWinner(), 0);
    EXPECT_TRUE(duel.Round(2)->roundStats.empty());
    // Rounds are looked up by their number, counted from 1, and an unknown number gives null.
    EXPECT_EQ(duel.Round(4), nullptr);
}

} // namespace
} // namespace velmora
