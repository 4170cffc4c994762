/*
 * Checks the sums and rules behind the shops: discounts and cart totals, the sorting of goods,
 * what leaves and rejoins a mall page, and how cart and category answers are parsed. Items are
 * either built by hand with Priced and InColor or parsed from short JSON. Prices and sorting also
 * depend on the player's balance, level and current store, so those tests write to the shared
 * PlayerData and StaticData before they call the shop code. Results are mostly compared as lists
 * of ids, which checks content and order together.
 */
#include <gtest/gtest.h>

#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "shops/cart/CartProtocol.h"
#include "shops/cart/CartTotals.h"
#include "shops/mall/MallCategoriesData.h"
#include "shops/shelf/MallPage.h"
#include "shops/shelf/SortMallItems.h"
#include "shops/shelf/StoreItems.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using enum Resource;
using Ids = std::vector<std::string>;

class Shops : public CoreTest {};

ItemPtr Priced(Price price, std::string id = "", int unlockLevel = 0) {
    const ItemPtr item = std::make_shared<ItemBase>();
    item->id = std::move(id);
    item->price = price.amount;
    item->currencyType = price.currency;
    item->unlockLevel = unlockLevel;
    return item;
}

// Works on a clone, so one item on a page can yield several cart entries that differ only in
// colour. The assignment replaces the whole selectedColor, so its fields other than the id fall
// back to their defaults.
ItemPtr InColor(const ItemPtr& item, uint8_t colorId) {
    const ItemPtr entry = item->Clone();
    entry->selectedColor = {.id = colorId};
    return entry;
}

Ids IdsOf(const std::vector<ItemPtr>& items) {
    Ids ids;
    for (const ItemPtr& item : items) ids.push_back(item->id);
    return ids;
}

TEST_F(Shops, ADiscountRoundsHalvesUp) {
    // At 15 percent off, 10 becomes 8.5 and rounds up to 9, 7 becomes 5.95 and gives 6, and 5
    // becomes 4.25 and gives 4. The last case guards against overflow: the result fits in 32 bits,
    // but INT32_MAX times 85 does not.
    for (const auto [total, expected] : {std::pair{10, 9}, {7, 6}, {5, 4}, {INT32_MAX, 1825361100}})
        EXPECT_EQ(CartTotals::Discounted(total, 15), expected);
}

TEST_F(Shops, DiamondsCoverMissingEmeraldsAfterTheDiscount) {
    PlayerData.emeralds = 30;
    // She has 30 of the 50 emeralds, and the missing 20 are charged as diamonds, one for one.
    const std::vector items{Priced({Emeralds, 50})};
    EXPECT_EQ(CartTotals::Of(items).totalDiamonds, 20);

    PlayerData.isLoyaltyCardAvailable = true;
    PlayerData.loyaltyCardDiscount = 10;
    // The discount comes first: 50 becomes 45, her 30 emeralds are used up and 15 are left for
    // diamonds. Discounting only the shortfall of 20 would give 18 instead.
    const CartTotals totals = CartTotals::Of(items);
    EXPECT_EQ(totals.totalEmeralds, 30);
    EXPECT_EQ(totals.totalDiamonds, 15);
    EXPECT_TRUE(totals.diamondsCoverEmeralds);
}

TEST_F(Shops, TheShortfallNamesDollarsFirst) {
    const std::vector items{Priced({Dollars, 100}), Priced({Emeralds, 10}), Priced({Diamonds, 5})};
    // Columns are her dollars, emeralds and diamonds, then the expected shortfall. In the first
    // row all three run short, yet only the 60 dollars are named. In the second, 6 missing
    // emeralds and the 5 diamonds of the goods make 11, of which she has 8. In the last, 15
    // diamonds cover 10 emeralds and 5 diamonds exactly.
    const std::tuple<int, int, int, std::optional<Price>> cases[] = {
        {40, 0, 0, Price{Dollars, 60}},
        {100, 4, 8, Price{Diamonds, 3}},
        {100, 99, 4, Price{Diamonds, 1}},
        // Her two spare emeralds buy none of the diamond goods, so they do not lessen the diamonds that she lacks.
        {100, 12, 0, Price{Diamonds, 5}},
        {100, 0, 15, std::nullopt},
    };
    for (const auto& [dollars, emeralds, diamonds, missing] : cases) {
        PlayerData.dollars = dollars;
        PlayerData.emeralds = emeralds;
        PlayerData.diamonds = diamonds;
        EXPECT_EQ(CartTotals::Of(items).Shortfall(), missing);
    }
}

TEST_F(Shops, WhatSheCannotBuySortsLastInBothDirections) {
    PlayerData.level = 10;
    for (const StoreType store : {StoreType::Pet, StoreType::Furniture}) {
        StaticData.storeType = store;
        // Currency outranks amount: 900 dollars sort below 5 diamonds. The item "out" costs one
        // emerald, so by price alone it would stand between the dollars and the diamonds and not
        // at the end.
        std::vector items{Priced({Emeralds, 1}, "out", 12), Priced({Diamonds, 5}, "gems"),
                          Priced({Dollars, 900}, "dear"), Priced({Dollars, 20}, "cheap")};
        // In the Pet pass only level 12 against her 10 bars the item; in the Furniture pass it is
        // also bought out.
        items[0]->IsBoughtOut = store == StoreType::Furniture;
        SortMallItems::Sort(items, true);
        EXPECT_EQ(IdsOf(items), (Ids{"cheap", "dear", "gems", "out"}));
        SortMallItems::Sort(items, false);
        EXPECT_EQ(IdsOf(items), (Ids{"gems", "dear", "cheap", "out"}));
    }
}

TEST_F(Shops, AGarmentComesBackToItsPlaceInTheColourThatWasRemoved) {
    MallPage page({.categoryId = "1"}, Json::Parse(R"([
        {"id": "a", "type": 1, "html_indexes": [150], "colors": [1, 2]},
        {"id": "b", "type": 1, "html_indexes": [150], "colors": [1]}])"));
    const ItemPtr entry = InColor(page.items[0], 2);
    // Taking colour 2 removes the whole garment, although colour 1 was on offer too.
    page.Take(entry, false);
    EXPECT_EQ(IdsOf(page.items), Ids{"b"});

    const Json hisShirt = Json::Parse(R"({"id": "c", "type": 1, "html_indexes": [150]})");
    // An item of another store is refused and leaves the page as it was.
    EXPECT_FALSE(page.PutBack(ParseStoreItem(hisShirt, StoreType::Boy)));

    // The garment returns ahead of "b", where it stood before, but offers only the colour that
    // came back.
    EXPECT_TRUE(page.PutBack(entry));
    EXPECT_EQ(IdsOf(page.items), (Ids{"a", "b"}));
    ASSERT_EQ(page.items[0]->availableColors.size(), 1u);
    EXPECT_EQ(page.items[0]->availableColors[0].id, 2);
}

TEST_F(Shops, FurnitureThatLeavesTheCartKeepsTheColoursSheOwns) {
    MallPage page({.store = StoreType::Furniture},
                  Json::Parse(R"([{"id": "sofa", "colors": [1, 2], "owned_colors": [1]}])"));
    // Shares the item with the page, so the checks below see what Take and PutBack do to it.
    const ItemPtr sofa = page.items[0];
    const std::vector entries{InColor(sofa, 1), InColor(sofa, 2)};
    for (const ItemPtr& entry : entries) page.Take(entry, true);
    EXPECT_TRUE(sofa->IsBoughtOut);

    for (const ItemPtr& entry : entries) page.PutBack(entry);
    // This colour goes back once more than it was taken. Colour 1 must still be listed as owned
    // just once, and colour 2, which she never owned, must not be listed.
    page.PutBack(InColor(sofa, 1)); // Left in the cart on an earlier visit.
    EXPECT_FALSE(sofa->IsBoughtOut);
    EXPECT_EQ(sofa->ownedColorsIds, std::vector{1});
}

TEST_F(Shops, TheCartHasAnEntryForEachColourInTheOrderOfTheStores) {
    // The stores are written as 3, 1, 2 but come out in numeric order. Store 1 is an empty array
    // where the others are objects, and adds nothing. The tie has two colours in the cart and so
    // becomes two entries.
    const auto entries = CartProtocol::Of(StoreType::Lady).parseEntries(Json::Parse(R"({"cartData": {"items": {
        "3": {"x": {"colorsInCart": [7], "item": {"id": "sofa"}}},
        "1": [],
        "2": {"y": {"colorsInCart": [4, 5], "item": {"id": "tie", "html_indexes": [150]}}}}}})"));
    ASSERT_EQ(IdsOf(entries), (Ids{"tie", "tie", "sofa"}));
    EXPECT_EQ(entries[1]->selectedColor.id, 5);
    EXPECT_EQ(StoreOf(*entries[1]), StoreType::Boy);
    EXPECT_EQ(StoreOf(*entries[2]), StoreType::Furniture);
}

TEST_F(Shops, ARepeatedCategoryKeepsItsFirstPlaceAndItsLastRecord) {
    // Category 9 comes twice: it stays ahead of 2 but takes the count of 5 and the "0" of its
    // second record. That flag is text, and "0" must read as false.
    const auto data = MallCategoriesData::Parse(Json::Parse(R"({"categories": [
        {"id": 9, "itemsCount": 1, "hasNewItems": "1"}, {"id": 2}, {"id": 9, "itemsCount": 5, "hasNewItems": "0"}]})"));
    ASSERT_EQ(data.categoriesData.size(), 2u);
    EXPECT_EQ(data.categoriesData[0].itemCount, 5);
    EXPECT_FALSE(data.categoriesData[0].hasNewItems);
    EXPECT_FALSE(data.HasLockedLevel());
}

} // namespace
} // namespace velmora
