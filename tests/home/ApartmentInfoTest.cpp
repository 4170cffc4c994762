/*
 * Checks that apartment and income answers are read even when their values come in mixed types,
 * and that fields missing from an income answer keep their old values.
 */
#include <gtest/gtest.h>

#include "home/apartment/ApartmentInfo.h"
#include "home/apartment/income/IncomeData.h"

namespace velmora {

namespace {

TEST(ApartmentInfo, ReadsRoomsInTheServersLooseForms) {
    const auto info = ApartmentInfo::Parse(Json::Parse(R"({"default_floor":" ","default_room":2,"floors":{
        "1":[{"room":0,"level":"8","price":"1,500","currency":"dollars","owned":2}],
        "2":[{"room":"0","level":30,"price":60,"currency":"credits","owned":"FALSE"},{"room":1,"owned":"True"}]}})"));
    // A blank default floor falls back to "1", and the room number 2 becomes the text "2".
    EXPECT_EQ(info.defaultRoom, (RoomAddress{"1", "2"}));
    const RoomData& garden = info.floorsData.at("1").at(0);
    EXPECT_TRUE(garden.isOwned);
    EXPECT_EQ(garden.levelRequirement, 8);
    EXPECT_EQ(garden.price, (Price{Resource::Dollars, 1500}));
    const std::vector<RoomData>& upstairs = info.floorsData.at("2");
    EXPECT_FALSE(upstairs.at(0).isOwned);
    EXPECT_EQ(upstairs.at(0).levelRequirement, 0);
    EXPECT_EQ(upstairs.at(0).price, (Price{Resource::Diamonds, 60}));
    EXPECT_TRUE(upstairs.at(1).isOwned);
}

TEST(IncomeData, KeepsWhatAnAnswerLeavesOut) {
    IncomeData income{.CurrentIncome = 5, .NextIncome = 7};
    income.ParseIncomeInfo(Json::Parse(R"({"current_income":"many","time_until_max_income":43200})"));
    // A value that is present but unreadable replaces the 5 with 0, while the missing next income
    // leaves the 7 alone.
    EXPECT_EQ(income.CurrentIncome, 0);
    EXPECT_EQ(income.NextIncome, 7);
    EXPECT_FLOAT_EQ(income.Progress(), 0.5f);
}

} // namespace

} // namespace velmora
