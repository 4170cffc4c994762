/*
 * Checks the talent list and the rules for typed amounts. `TalentBook` is fed whole answers by
 * `ReadList` and single changes by `SetActive`; it merges them into the records it already has, so
 * several tests read twice and look at what was kept. `AmountRules` works on text and numbers
 * alone, and its tests pin the edges: empty input, leading zeros and the largest int.
 */
#include "guilds/talents/TalentBook.h"
#include "guilds/treasury/AmountRules.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using GuildTalentsTest = CoreTest;

// One running talent, one cooling down and one idle, followed by an entry that is not an object.
// Prices come as text, as numbers and as blanks, and the second "next_price" is a word.
const char* kList = R"({"talents": [
    {"talent": "1", "status": "1", "dollars": "500", "emeralds": "", "credits": 0, "time_left": 3600,
     "active_talent_duration": 86400, "started_on": "2026-12-28 10:00:00", "name_translated": "Glow",
     "next_price": {"dollars": 900, "emeralds": "5", "credits": ""}},
    {"talent": "2", "status": "2", "time_left": 60, "next_price": "False", "started_on": ""},
    {"talent": "3", "status": "0"}, "nothing"],
    "active_talent": {"talent": "1"}})";

TEST_F(GuildTalentsTest, TalentsReadTheirPricesAndANextPriceOnlyFromAnObject) {
    TalentBook book;
    book.ReadList(Json::Parse(kList));
    // Four entries were sent; the bare string is skipped without refusing the rest.
    ASSERT_EQ(book.Talents().size(), 3u);
    const GuildTalentData& glow = book.Talents()[0];
    EXPECT_EQ(glow.name, "Glow");
    EXPECT_EQ(glow.priceDollars, 500);
    EXPECT_EQ(glow.priceEmeralds, 0);
    EXPECT_EQ(glow.priceEmeraldsNext, 5);
    EXPECT_EQ(glow.secondsDuration, 86400);
    EXPECT_TRUE(glow.startedOn.has_value());
    const GuildTalentData& cooling = book.Talents()[1];
    EXPECT_TRUE(cooling.IsCoolingDown());
    EXPECT_EQ(cooling.priceDollarsNext + cooling.priceEmeraldsNext + cooling.priceDiamondsNext, 0);
    EXPECT_FALSE(cooling.startedOn.has_value());
    EXPECT_EQ(book.Active()->talentId, "1");
}

TEST_F(GuildTalentsTest, AnAnswerWithoutARunningTalentOffersActivationAgain) {
    TalentBook book;
    book.ReadList(Json::Parse(kList));
    // Talent 3 is idle, but talent 1 is still running, so no activation is offered.
    EXPECT_FALSE(book.ShowsActivate(book.Talents()[2]));
    // The running talent's time is up: the list comes back with "active_talent" false.
    book.ReadList(Json::Parse(R"({"talents": [{"talent": "1", "status": "2", "time_left": 0}],
                                   "active_talent": false})"));
    EXPECT_EQ(book.Active(), nullptr);
    EXPECT_TRUE(book.ShowsActivate(book.Talents()[0]));
    EXPECT_TRUE(book.ShowsActivate(book.Talents()[2]));
    // The second answer did not name talent 2, so its record from the first one still stands, with
    // 60 seconds of cooling left.
    EXPECT_FALSE(book.ShowsActivate(book.Talents()[1]));
    // Records keep the order in which their ids were first met.
    EXPECT_EQ(book.Talents()[0].talentId, "1");
}

TEST_F(GuildTalentsTest, ActivatingTakesTheNewStateAndKeepsTheTexts) {
    TalentBook book;
    book.ReadList(Json::Parse(kList));
    auto activated = GuildTalentData::Parse(Json::Parse(R"({"talent": "3", "status": "1", "time_left": 100,
                                                            "dollars": 7, "name_translated": ""})"));
    ASSERT_TRUE(book.SetActive(*activated));
    EXPECT_EQ(book.Active()->talentId, "3");
    EXPECT_EQ(book.Active()->priceDollars, 7);
    // Id 44 is not in the book, so the change is refused and the running talent stays as it was.
    EXPECT_FALSE(book.SetActive(*GuildTalentData::Parse(Json::Parse(R"({"talent": "44"})"))));
    EXPECT_EQ(book.Active()->talentId, "3");
}

TEST_F(GuildTalentsTest, ATalentWithoutAnIconOfItsOwnShowsTheFirst) {
    // Ids count from 1 and icons from 0, so talent 2 has icon 1. Ids outside 1 to 4, or not
    // numbers, fall back to icon 0.
    EXPECT_EQ(TalentBook::IconIndex("2", 4), 1u);
    EXPECT_EQ(TalentBook::IconIndex("5", 4), 0u);
    EXPECT_EQ(TalentBook::IconIndex("0", 4), 0u);
    EXPECT_EQ(TalentBook::IconIndex("x", 4), 0u);
}

TEST_F(GuildTalentsTest, AmountsTakeDigitsOnlyAndStepWithinAWholeNumber) {
    EXPECT_EQ(AmountRules::Digits("1a2-3"), "123");
    EXPECT_EQ(AmountRules::Digits("99999999999"), "999999999");
    EXPECT_EQ(AmountRules::Digits("005"), "5");
    EXPECT_EQ(AmountRules::Digits("000"), "0");
    // Leading zeros must go before the text is cut to nine digits; cutting first would leave only
    // zeros and lose the 12.
    EXPECT_EQ(AmountRules::Digits("0000000000012"), "12");
    EXPECT_EQ(AmountRules::StepUp(AmountRules::Digits("009")), "10");
    EXPECT_EQ(AmountRules::StepDown(""), "0");
    EXPECT_EQ(AmountRules::StepDown("0"), "0");
    EXPECT_EQ(AmountRules::StepDown("12"), "11");
    EXPECT_EQ(AmountRules::StepUp(""), "1");
    // The largest int stays where it is, as one more would overflow.
    EXPECT_EQ(AmountRules::StepUp("2147483647"), "2147483647");
    EXPECT_EQ(AmountRules::ToField("007"), "7");
    EXPECT_EQ(AmountRules::GetAmount(""), "0");
}

// Ten digits of tomatoes at a few diamonds each cost more than a whole number holds: the price stays at its top.
TEST_F(GuildTalentsTest, ALongAmountCostsAtMostTheLargestWholeNumber) {
    EXPECT_EQ(AmountRules::Cost(12, 5), 60);
    EXPECT_EQ(AmountRules::Cost(0, 5), 0);
    // The true product is 4999999995, above the int limit, so the multiplication has to be done in
    // a wider type before it is capped.
    EXPECT_EQ(AmountRules::Cost(999999999, 5), 2147483647);
    EXPECT_EQ(AmountRules::Cost(2147483647, 2147483647), 2147483647);
}

} // namespace
} // namespace velmora
