/*
 * Checks small rules about boyfriends, pets, cars and the club's swipe without loading a screen.
 * The tests either call a rule with plain numbers or parse a short JSON answer and look at the
 * record that results. Much of that JSON is incomplete or oddly typed on purpose, to pin down what
 * is dropped, what gets a default and what keeps its place.
 */
#include <gtest/gtest.h>

#include "avatar/companions/Car.h"
#include "avatar/companions/LadyPet.h"
#include "home/boyfriend/records/BoyfriendActionData.h"
#include "home/boyfriend/records/BoyfriendData.h"
#include "home/boyfriend/records/BoyfriendRewardData.h"
#include "home/club/ClubSnap.h"
#include "home/pets/PetsInfo.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using CompanionRulesTest = CoreTest;

TEST_F(CompanionRulesTest, AHalfSmileGoesToTheEvenFace) {
    // Five faces lie 25 apart. 62.5 is 2.5 steps and goes down to 2, 87.5 is 3.5 steps and goes up
    // to 4, and values outside 0 to 100 stop at the first or last face.
    for (const auto& [progress, index] : {std::pair{0.0f, 0}, {62.5f, 2}, {87.5f, 4}, {250.0f, 4}, {-5.0f, 0}}) {
        BoyfriendData boyfriend;
        boyfriend.HappinessProgress = progress;
        EXPECT_EQ(boyfriend.SmileIndex(5), index) << progress;
    }
}

TEST_F(CompanionRulesTest, ADurationIsToldInItsLargestWholeUnit) {
    // Smaller units are cut off, not rounded up: 90000 seconds are a day and an hour, told as 1
    // day. Zero is told as 1 second, so the count does not reach 0 here.
    for (const auto& [seconds, count, tag] : {std::tuple{90000, 1, "global_time_days"},
                                              {3600, 1, "global_time_hours"},
                                              {3599, 59, "global_time_minutes"},
                                              {59, 59, "global_time_seconds"},
                                              {0, 1, "global_time_seconds"}}) {
        EXPECT_EQ(RoundedDuration::Of(seconds).count, count);
        EXPECT_EQ(RoundedDuration::Of(seconds).unitTag, tag);
    }
    EXPECT_EQ(RoundedDuration::Of(90000).SingleUnitTag(), "global_time_day");
    EXPECT_EQ(RoundedDuration::Of(1).SingleUnitTag(), "global_time_second");
}

TEST_F(CompanionRulesTest, AnUnreadableActionIsLeftOut) {
    const BoyfriendActionMap actions = ParseBoyfriendActions(Json::Parse(R"({
        "1": {"action": "1", "action_name": "kiss", "price": "much"}, "2": {"action": "2", "price": "1"},
        "3": {"action": "3", "action_name": "date", "price": "100", "credits": "5"},
        "4": {"action_name": "call", "price": "1"}})"));
    // The first has an unreadable price, the second no name and the fourth no action number. The
    // third remains, filed under its name, and its dollar price wins over its credits.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.at("date").GetPrice(), (Price{Resource::Dollars, 100}));
}

TEST_F(CompanionRulesTest, AGiftLevelWithAHalfMissingKeepsItsPlace) {
    const auto rewards = BoyfriendRewardData::Parse(Json::Parse(R"({
        "1": {"items": [{"id": "no type"}, 4]}, "2": {"popularity_stats": {"amount": "10", "bonus_type": "style"}}})"));
    // The first level has no readable item and no popularity bonus, yet it still takes index 0. If
    // it were dropped, the second level's bonus would move to the wrong place.
    ASSERT_EQ(rewards.levels.size(), 2u);
    EXPECT_FALSE(rewards.levels[0].popularityData);
    EXPECT_TRUE(rewards.fullOutfitData.empty());
    EXPECT_EQ(rewards.levels[1].popularityData->amount, 10);
}

TEST_F(CompanionRulesTest, ASwipeOfAFifthReachesTheNextBoy) {
    for (const auto& [swipe, index] : {std::pair{-25.0f, 0}, {-15.0f, 1}, {25.0f, 2}, {160.0f, 2}, {0.0f, 1}}) {
        // The boys lie 100 apart and the middle one is current. A swipe of 15 falls back to him,
        // 25 is enough to move on, and 160 still stops at the last.
        const std::array offsets{100 + swipe, swipe, -100 + swipe};
        EXPECT_EQ(SnapIndex(offsets, 1, swipe), index) << swipe;
    }
}

TEST_F(CompanionRulesTest, ThePetsPanelOpensOnAPetThatCanBeTrainedNow) {
    const auto firstChoice = [](const std::string& secondLoyalty, const std::string& training) {
        const Json answer = Json::Parse(R"({"training": )" + training + R"(, "pets": {
            "1": {"pet_id": "1", "loyalty": "5", "max_loyalty": "5"},
            "2": {"pet_id": "2", "max_loyalty": "5", "loyalty": )" +
                                        secondLoyalty + R"(}, "3": {"pet_id": "3"}}})");
        return PetsInfo::Parse(answer).FirstChoice("3")->petId;
    };
    EXPECT_EQ(firstChoice("4", "false"), "2");
    EXPECT_EQ(firstChoice("5", "false"), "3");
    EXPECT_EQ(firstChoice("4", R"({"totalTime": "60,5", "timeLeft": "30"})"), "3");
}

TEST_F(CompanionRulesTest, ACarKeepsItsFirstAndItsLastBoost) {
    const Car car = Car::Parse(Json::Parse(R"({"id": "1", "car_id": "7", "colors": ["", "3"], "time_left": "FALSE",
        "boost_style_percent": "5", "boost_loyalty_percent": "2", "boost_beauty_percent": "10"})"),
                               false);
    // The car is known by its car_id, not by the record's id.
    EXPECT_EQ(car.Id, "7");
    EXPECT_EQ(car.carAvailableColors.size(), 1u);
    EXPECT_EQ(car.CoolDownLeft(), 0);
    // Of three boosts only two are shown, and not in the order of the answer: beauty goes left,
    // style right, and loyalty is left out.
    EXPECT_EQ(car.leftBonus.spriteName, "beauty");
    EXPECT_EQ(car.rightBonus.spriteName, "style");
}

// A name is decoded once, as it is read; the screens show it as it stands.
TEST_F(CompanionRulesTest, ACompanionsNameIsDecodedAsItIsRead) {
    // The less-than sign is escaped twice, its ampersand included, and all three readers must
    // still arrive at the bare sign.
    const Json record = Json::Parse(R"({"name": "Rex &amp;lt;3 &#039;n&#039; Co"})");
    EXPECT_EQ(LadyPet(record).petName, "Rex <3 'n' Co");
    EXPECT_EQ(Car::Parse(record, false).Name, "Rex <3 'n' Co");
    EXPECT_EQ(BoyfriendData::Parse(record).Name, "Rex <3 'n' Co");
}

} // namespace
} // namespace velmora
