/*
 * Checks the parsing of season records and the arithmetic of the season ladder, with no scene or
 * frames involved. The record tests feed JSON in the different shapes a field may take, such as a
 * number, a numeric string, an object or nothing. The ladder tests share one list of goals, in
 * which the regular entries are running totals and the last is the length of a span that repeats.
 */
#include <gtest/gtest.h>

#include "events/seasons/SeasonLadder.h"
#include "events/seasons/records/ChestData.h"
#include "events/seasons/records/DailyQuestData.h"
#include "events/seasons/records/FashionSeasonsSeasonData.h"

namespace velmora {
namespace {

using namespace SeasonLadder;

TEST(SeasonRecordsTest, AChestReadsItsGoalEitherWayAndItsMysteryItemFromEitherRewardList) {
    const ChestData plain = ChestData::Parse(Json::Parse(R"({"id":"7","type":1,"status":"1","progress":30,
        "rewards":[{"type":28}]})"),
                                             false);
    EXPECT_EQ(plain.requiredKeys, 30);
    EXPECT_TRUE(plain.hasMysteryItem);
    EXPECT_TRUE(plain.IsReached());

    // Here the goal sits in an object and is a string, where the first chest had a plain number.
    // With both reward lists present only the prepared one is read, so the type 28 entry in the
    // other does not count as a mystery item.
    const ChestData daily = ChestData::Parse(Json::Parse(R"({"id":"d1","type":12,"status":4,
        "progress":{"required":"20"},"is_chest_repeatable":true,"prepared_rewards":[{"type":24,"amount":"3"}],
        "rewards":[{"type":28}]})"),
                                             true);
    EXPECT_EQ(daily.requiredKeys, 20);
    EXPECT_FALSE(daily.hasMysteryItem) << "the prepared rewards come first";
    EXPECT_TRUE(daily.isBonusChest && daily.isPastChest);
    ASSERT_EQ(daily.rewardsData.size(), 1u);
    EXPECT_EQ(daily.rewardsData[0].amount, 3);
}

TEST(SeasonRecordsTest, TheStateOfAChestIsNumberedByItsType) {
    const struct {
        ChestType type;
        int closed, reached, claimed;
    } cases[] = {{ChestType::Free, 0, 1, 2}, {ChestType::Premium, 0, 1, 2}, {ChestType::Daily, 1, 4, 5}};
    for (const auto& [type, closed, reached, claimed] : cases) {
        // Status 3 is none of the numbers in the table, so a write made by SetClosed(false) would
        // be noticed. The same number can mean different states: 1 is reached for a free chest but
        // closed for a daily one.
        ChestData chest{.type = type, .status = 3};
        chest.SetClosed(false);
        EXPECT_EQ(chest.status, 3) << "false writes nothing";
        chest.SetClosed(true);
        EXPECT_EQ(chest.status, closed);
        chest.SetReached(true);
        EXPECT_EQ(chest.status, reached);
        EXPECT_TRUE(chest.IsReached() && !chest.IsClosed());
        chest.SetClaimed(true);
        EXPECT_EQ(chest.status, claimed);
    }
}

TEST(SeasonRecordsTest, ARewardReadsItsRangeOnlyFromANonEmptyObject) {
    const auto ranged = FashionSeasonsRewardData::Parse(Json::Parse(R"({"type":"4","amount":"50",
        "edge_amounts":{"min":"10","max":"90"},"tooltip":{"title":"Dollars"}})"));
    EXPECT_EQ(ranged.type, ChestRewardType::Dollars);
    EXPECT_TRUE(ranged.hasEdgeAmounts);
    EXPECT_EQ(ranged.minAmount, 10);
    EXPECT_EQ(ranged.maxAmount, 90);
    EXPECT_EQ(ranged.tooltip, "Dollars");
    // An empty range object counts as no range, and a type that is not a number becomes None.
    const auto plain = FashionSeasonsRewardData::Parse(Json::Parse(R"({"type":"x","edge_amounts":{}})"));
    EXPECT_EQ(plain.type, ChestRewardType::None);
    EXPECT_FALSE(plain.hasEdgeAmounts);
}

TEST(SeasonRecordsTest, ASeasonWithoutNumbersCountsThemZero) {
    // The empty next level and the absent next chest goal must both come out as 0, while numeric
    // strings keep their fractions.
    const auto season = FashionSeasonsSeasonData::Parse(Json::Parse(R"({"is_premium_active":true,"lady_progress":"42.5",
        "season_chests_data":{"next_level":"","total_unclaimed_count":"2.5",
        "next_chest_requirements":{"current_progress":"12"}}})"));
    EXPECT_TRUE(season.isPremiumBought);
    EXPECT_FLOAT_EQ(season.keys, 42.5f);
    EXPECT_EQ(season.nextLevel, 0);
    EXPECT_FLOAT_EQ(season.currentProgress, 12);
    EXPECT_FLOAT_EQ(season.nextChestProgress, 0);
    EXPECT_EQ(Decimal(season.totalUnclaimedChests), "2.5");
    EXPECT_EQ(Decimal(3), "3");
}

TEST(SeasonRecordsTest, AQuestTakesItsKeysFromItsFirstPreparedReward) {
    // The second prepared reward has 9, so a result of 5 shows that the first entry is taken and
    // the amounts are not added up.
    const auto quest = DailyQuestData::Parse(Json::Parse(R"({"id":"400001","type":"13","status":"4","title":"Win",
        "progress":{"score":"2","required":"3"},"prepared_rewards":[{"type":"24","amount":"5"},{"amount":"9"}]})"));
    EXPECT_EQ(quest.status, DailyQuestStatus::Completed);
    EXPECT_EQ(quest.currentScore, 2);
    EXPECT_EQ(quest.requiredScore, 3);
    EXPECT_EQ(quest.rewardData.amount, 5);
}

// Goals of a five-row season: four regular rows, then 15 keys for each bonus chest.
const std::vector<float> kGoals{10, 30, 60, 100, 15};

TEST(SeasonLadderTest, TheNextLevelIsTheFirstGoalNotReached) {
    EXPECT_EQ(GetNextLevel(0, kGoals, 5), 1);
    // Having exactly the goal counts as reaching it: 30 keys complete level 2, so level 3 is next.
    // Past 100 the answer stays at 5, the bonus row, and a season without rows gives 0.
    EXPECT_EQ(GetNextLevel(30, kGoals, 5), 3);
    EXPECT_EQ(GetNextLevel(120, kGoals, 5), 5);
    EXPECT_EQ(GetNextLevel(5, {}, 0), 0);
}

TEST(SeasonLadderTest, TheSmallSliderCountsWithinTheLevelAndModuloTheBonusSpan) {
    const struct {
        float keys;
        // At 42 keys the level runs from 30 to 60, giving 42 - 30 = 12 of 30. At 122 the keys
        // beyond 100 are 22, and 22 modulo 15 leaves 7. At exactly 100 a new span begins at 0.
        const char* text;
    } cases[] = {{4, "4/10"}, {42, "12/30"}, {122, "7/15"}, {100, "0/15"}};
    for (const auto& [keys, text] : cases)
        EXPECT_EQ(SmallSlider(GetNextLevel(keys, kGoals, 5), keys, kGoals, 5).Text(), text) << keys;
}

TEST(SeasonLadderTest, BonusChestsCountWholeSpansBeyondTheLastRegularGoal) {
    EXPECT_EQ(CompletedBonusSpans(99, kGoals, 5), 0);
    // 14.9 keys beyond 100 do not complete a span of 15, while 30 keys complete two. A span of 0
    // must give 0, not a division by zero.
    EXPECT_EQ(CompletedBonusSpans(114.9f, kGoals, 5), 0);
    EXPECT_EQ(CompletedBonusSpans(130, kGoals, 5), 2);
    EXPECT_EQ(CompletedBonusSpans(130, {10, 0}, 2), 0) << "a span of no keys";
}

TEST(SeasonLadderTest, TheBigSliderFillsTowardTheNextChestAndStaysANumberWithoutAGoal) {
    const BigSliderShape shape{.rowHeight = 100, .bonusRowHeight = 200, .bottomOffset = 0};
    // T = 100 * 4 + 200 = 600; a row is 1/6.
    EXPECT_FLOAT_EQ(BigSliderValue(shape, 5, 1, 0, 10), -1.f / 12);
    EXPECT_FLOAT_EQ(BigSliderValue(shape, 5, 3, 15, 30), 2.f / 6 - 1.f / 12 + 0.5f / 6);
    // Four rows lie below the bonus row, less the half row (1/12) by which the scale is shifted
    // down. The bonus row is 200 of 600 high, so 5 of 15 keys add a third of 2/6.
    EXPECT_FLOAT_EQ(BigSliderValue(shape, 5, 5, 5, 15), 4.f / 6 - 1.f / 12 + (1.f / 3) * (2.f / 6));
    // Without a goal the fraction within the row is dropped, and the slider stays at the start of
    // row 3.
    EXPECT_FLOAT_EQ(BigSliderValue(shape, 5, 3, 15, 0), 2.f / 6 - 1.f / 12);
}

} // namespace
} // namespace velmora
