/*
 * Pins down the plain rules of the prize games: which board cells light up, what a spin, an offer
 * or a card costs, and what a collection still lacks. Most tests feed a small JSON answer to a
 * reader such as Read or Parse and compare the fields or decisions that come out, while the others
 * call a rule on values built in place. Numbers arrive both as text and as plain numbers, and both
 * forms are expected to read alike. The tests share no state, so each can be changed alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "events/prize_games/fashion_machine/board/BoardRules.h"
#include "events/prize_games/fashion_machine/components/ComponentItemData.h"
#include "events/prize_games/fashion_machine/components/FMVipShopBoosterData.h"
#include "events/prize_games/lucky_cards/LuckyCardsData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using CarnivalRules = CoreTest;
using enum CellLook;

/// A board whose column c holds 10c + 1 ... 10c + 5 from the top, with the cells of `collected` taken.
std::array<int, cellCount> Board(std::initializer_list<int> collected = {}) {
    std::array<int, cellCount> cells{};
    // Cells lie row by row, so the remainder by gridSize is the column and the quotient the row.
    // On the five-wide board, index 18 is column 3, row 3 and holds 10 * 3 + 3 + 1 = 34.
    for (int i = 0; i < cellCount; ++i) cells[i] = 10 * (i % gridSize) + i / gridSize + 1;
    // Zero is what stands for a taken cell, and it must come after the fill, which would overwrite
    // it.
    for (int index : collected) cells[index] = 0;
    return cells;
}

TEST_F(CarnivalRules, AReelsNumberHoldsSteadyWhereAJokerMakesTheRestBlink) {
    std::array cells = Board({0});
    cells[6] = 3; // column 1 holds a 3 in its second row
    // One entry for each column: a number is looked for in that column, 0 finds nothing, -1 is a
    // joker for its own column and -2 for the whole board.
    const auto looks = HighlightCells(cells, {-1, 3, 0, 34, -2});
    // Index 0 lies under both the -1 of its column and the -2, yet a taken cell stays Collected.
    EXPECT_EQ(looks[0], Collected);
    EXPECT_EQ(looks[5], Blinking) << "the super joker covers every numbered cell";
    // The -2 reaches this cell too, but an exact hit by its own reel outranks the joker's
    // blinking, so the order in which the looks are decided matters.
    EXPECT_EQ(looks[6], Marked);
    EXPECT_EQ(looks[18], Marked) << "34 stands in column 3, fourth row";
    EXPECT_EQ(looks[13], Blinking);
}

TEST_F(CarnivalRules, AReelsNumberMarksOnlyItsOwnColumn) {
    std::array cells = Board();
    // Index 7 is row 1 of column 2, which held 22. Now 12 stands on the board twice, at index 6
    // and index 7, and only the column can tell them apart.
    cells[7] = 12; // a 12 in column 2, and the 12 of column 1 stays
    const auto looks = HighlightCells(cells, {0, 0, 12, 0, 0});
    EXPECT_EQ(looks[7], Marked);
    EXPECT_EQ(looks[6], Plain);
    // The rest of column 2 holds 21, 23, 24 and 25, so a reel number must light the equal cell and
    // not its whole column.
    for (int index : {2, 12, 17, 22}) EXPECT_EQ(looks[index], Plain);
}

TEST_F(CarnivalRules, AMiniJokerLightsItsColumnAlone) {
    const auto looks = HighlightCells(Board({3}), {0, 0, 0, -1, 0});
    for (int index = 0; index < cellCount; ++index) {
        // Column 3 is made of the indexes 3, 8, 13, 18 and 23. The first was taken and keeps its
        // look, the other four blink, and the remaining twenty stay Plain.
        const CellLook expected = index == 3 ? Collected : index % gridSize == 3 ? Blinking : Plain;
        EXPECT_EQ(looks[index], expected) << index;
    }
}

TEST_F(CarnivalRules, FreeSpinsHideThePaidOnesAndDiamondsAreAlwaysOffered) {
    // One free spin leaves only the free button, although dollars and energy are both at 5.
    // Without a free spin, dollars and energy bring their buttons when above zero, and diamonds
    // appear even when all three counts are zero.
    for (const auto& [free, dollars, energy, shown] : {std::tuple{1, 5, 5, SpinButtonsShown{.free = true}},
                                                       {0, 0, 3, SpinButtonsShown{.energy = true, .diamonds = true}},
                                                       {0, 2, 0, SpinButtonsShown{.dollars = true, .diamonds = true}},
                                                       {0, 0, 0, SpinButtonsShown{.diamonds = true}}})
        EXPECT_EQ(ChooseSpinButtons(free, dollars, energy), shown) << free << dollars << energy;
}

TEST_F(CarnivalRules, ANewGameIsPaidOnlyWhenItIsNotFreeAndHasAPrice) {
    EXPECT_FALSE(IsNewGamePaid(true, 15));
    EXPECT_FALSE(IsNewGamePaid(false, 0));
    EXPECT_TRUE(IsNewGamePaid(false, 15));
}

TEST_F(CarnivalRules, TheComponentsRowsKeepTheirOrderWhateverTheAnswersOrder) {
    ComponentRepository repository;
    EXPECT_TRUE(repository.Read(Json::Parse(R"({"type": "4", "components": {"component_2": "25"}})")));
    EXPECT_TRUE(repository.Read(Json::Parse(R"({"type": "2", "name_translated": "Home", "components": {}})")));
    // An answer without "components" is refused, and the row it names still appears in the list
    // below.
    EXPECT_FALSE(repository.Read(Json::Parse(R"({"type": "1"})")));
    std::vector<std::string> titles;
    for (const auto& [type, record] : repository) titles.push_back(record.Title());
    // The rows do not depend on what was read: Lady and Pet are listed although no accepted answer
    // named them. Vip was answered first and still comes last.
    EXPECT_EQ(titles, (std::vector<std::string>{"Lady", "Pet", "Home", "Vip"}));
    EXPECT_EQ(repository.Find(MachineComponentType::Vip)->totalComponentsData.at("component_2"), 25);
}

// An offer asks for all five keys, the client's zeros among them, and the server sends only the keys she has.
TEST_F(CarnivalRules, AKeyThatTheServerLeftOutCountsAsNoneOwned) {
    FMVipShopBoosterData offer;
    offer.Read(Json::Parse(R"({"id": "3", "components": {"component_2": "10"}})"));
    const ComponentCounts owned{{"component_2", 25}};
    // Only component_2 is in the map, so the other two keys exercise the lookup of a missing key,
    // which must give 0 rather than fail.
    for (const auto& [key, count] : {std::pair{"component_1", 0}, {"component_2", 25}, {"component_5", 0}})
        EXPECT_EQ(OwnedOf(owned, key), count) << key;
    // Each key of the price is compared by itself: 25 covers the 10 asked, while below 9 does not,
    // and a key that is not owned cannot cover even 1.
    EXPECT_TRUE(IsThereEnoughMaterial(owned, offer.priceInMaterials));
    EXPECT_FALSE(IsThereEnoughMaterial(owned, {{"component_4", 1}}));
    EXPECT_FALSE(IsThereEnoughMaterial({{"component_2", 9}}, offer.priceInMaterials));
}

TEST_F(CarnivalRules, APaidPriceComesOffTheKeysSheHasAndNeverBelowNone) {
    ComponentCounts owned{{"component_2", 25}, {"component_3", 0}, {"component_4", 2}};
    // Key by key: 25 - 10 leaves 15, while 0 - 4 and 2 - 3 stop at 0. The zero price of
    // component_1 must not add that key to the owned map, or the comparison of whole maps would
    // fail.
    SubtractPrice(owned, {{"component_1", 0}, {"component_2", 10}, {"component_3", 4}, {"component_4", 3}});
    EXPECT_EQ(owned, (ComponentCounts{{"component_2", 15}, {"component_3", 0}, {"component_4", 0}}));
}

TEST_F(CarnivalRules, AnOfferIsABoosterOrAnEnergyPackByItsGroup) {
    FMVipShopBoosterData booster;
    // The group decides which field Amount takes: here the bonus of 5 and not the energy of 7. A
    // "time" that is no number reads as 0 seconds.
    booster.Read(Json::Parse(R"({"booster_group": "3", "booster_bonus": "5", "energy": "7", "time": "nothing"})"));
    EXPECT_TRUE(booster.IsPopularityBooster());
    EXPECT_EQ(booster.Amount(), 5);
    EXPECT_EQ(booster.durationSeconds, 0);
    FMVipShopBoosterData pack;
    pack.Read(Json::Parse(R"({"booster_group": 0, "energy": 2, "energy_type": 1})"));
    EXPECT_FALSE(pack.IsPopularityBooster());
    EXPECT_TRUE(pack.IsArenaEnergy());
    EXPECT_EQ(pack.Amount(), 2);
}

TEST_F(CarnivalRules, TheCardPriceTakesTheFirstCurrencyNamedAndIsFreeWithoutOne) {
    using enum Resource;
    // Dollars win over credits although credits come first in the answer, so the order is the
    // rule's own and not the JSON's. Credits are paid as Diamonds. An empty object and an empty
    // array both give the default Price, which means free.
    for (const auto& [answer, price] : {std::pair{R"({"credits": "9", "dollars": "150"})", Price{Dollars, 150}},
                                        {R"({"emeralds": 3})", Price{Emeralds, 3}},
                                        {R"({"credits": "5"})", Price{Diamonds, 5}},
                                        {R"({})", Price{}},
                                        {R"([])", Price{}}})
        EXPECT_EQ(ParseCardPrice(Json::Parse(answer)), price) << answer;
}

TEST_F(CarnivalRules, ALimitedDeckCountsDownAndIsLeftOutWhileLocked) {
    const DeckData limited = DeckData::Parse(Json::Parse(R"({"id": "101", "cooldown": "90", "locked": false})"), 10.6);
    EXPECT_TRUE(limited.isLimited);
    // The cooldown of 90 runs from the time handed to Parse, so it ends at 100.6. At 20.2 there
    // are 80.4 seconds left, shown as 80, not rounded up.
    EXPECT_EQ(limited.SecondsLeft(20.2), 80);
    EXPECT_TRUE(limited.IsListed());
    EXPECT_FALSE(DeckData::Parse(Json::Parse(R"({"cooldown": 5, "locked": true})"), 0).IsListed());
    // With a cooldown of 0 the deck is not limited, and then its lock does not keep it out of the
    // list.
    const DeckData ordinary = DeckData::Parse(Json::Parse(R"({"id": "1", "cooldown": 0, "locked": true})"), 0);
    EXPECT_FALSE(ordinary.isLimited);
    EXPECT_TRUE(ordinary.IsListed());
}

TEST_F(CarnivalRules, ADecksIdIsEscapedInThePathsOfItsPictures) {
    const DeckData deck = DeckData::Parse(Json::Parse(R"({"id": "../7?x", "cooldown": 5})"), 0);
    const std::string path = deck.PicturePath("cards.png");
    // The four slashes belong to the path itself. The slash inside the id must be escaped, or it
    // would be a fifth and lead to another folder.
    EXPECT_EQ(std::ranges::count(path, '/'), 4) << path;
    EXPECT_EQ(path.find('?'), std::string::npos) << path;
}

// A surplus of one item never makes up for another that is missing.
TEST_F(CarnivalRules, TheCollectionLacksWhatEachItemLacks) {
    const auto item = [](int total, int owned) { return LuckyCardsItemData{.total = total, .owned = owned}; };
    EXPECT_EQ(MissingItems({item(2, 0), item(1, 1)}), 2);
    // Owning 3 of 1 counts as lacking 0, not -2, so the sum stays at the 1 that the second item
    // lacks.
    EXPECT_EQ(MissingItems({item(1, 3), item(2, 1)}), 1);
    EXPECT_EQ(MissingItems({item(1, 3), item(2, 2)}), 0);
    EXPECT_EQ(MissingItems({}), 0);
}

TEST_F(CarnivalRules, ACardRewardOfAnItemCountsForTheCollection) {
    // The picture and the fashion points are read from the nested "item", not from the top level
    // where the type and amount stand.
    const CardReward item = CardReward::Parse(Json::Parse(
        R"({"id": "10901", "type": "1", "amount": "1", "awarded": true, "item": {"thumb": "t.png", "fashion_points": "13"}})"));
    EXPECT_TRUE(item.CountsForCollection());
    EXPECT_EQ(item.fashionPoints, 13);
    EXPECT_EQ(item.thumbUrl, "t.png");
    EXPECT_FALSE(CardReward::Parse(Json::Parse(R"({"type": 4, "amount": 250})")).CountsForCollection());
}

} // namespace
} // namespace velmora
