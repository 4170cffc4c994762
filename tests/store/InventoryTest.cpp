/*
 * Checks how the inventory's JSON, an object keyed by item id, becomes an ordered list, and what
 * caption and remaining time an item gives.
 */
#include "store/inventory/InventoryItemData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using InventoryTest = CoreTest;
using Type = InventoryItemData::Type;

TEST_F(InventoryTest, ListsGiftsThenBoostersThenEnergyPacksAndNothingElse) {
    const auto items = InventoryItemData::ParseList(Json::Parse(R"({
        "20": {"id": "20", "type": "2", "value": "50"}, "21": {"id": "21", "type": "2", "value": "9"},
        "7": {"id": "7", "type": "5", "thumb": "a.jpg"}, "3": {"id": "3", "type": "3", "thumb": "b.jpg"},
        "12": {"id": "12", "type": "5"}, "6": {"id": "6", "type": "6"}, "1": {"id": "1", "type": "1"}})"));
    std::string order;
    for (const InventoryItemData& item : items) order += item.itemId + item.thumbUrl + " ";
    // Types 6 and 1 are left out. A gift's .jpg picture becomes .png, while the booster's address
    // keeps its ending.
    EXPECT_EQ(order, "12 7a.png 3b.jpg 20 21 ");
}

TEST_F(InventoryTest, TheCaptionComesFromAGiftsNameOrAnotherItemsTooltip) {
    // A gift's name ends at " - ", and its description loses what follows the colon and gains a
    // capital. "--" has no such separator and stays whole. A tooltip gives its first two parts and
    // drops the third.
    const struct {
        Type type;
        std::string itemName, tooltip, name, description;
    } cases[] = {
        {Type::EventGift, "Rose Box - a keepsake: rare", "", "Rose Box", "A keepsake"},
        {Type::EventGift, "Rose Box - ", "", "Rose Box", ""},
        {Type::EventGift, "--", "", "--", ""},
        {Type::Booster, "b1", "Perfume | +5 style | more", "Perfume", "+5 style"},
        {Type::EnergyPack, "Espresso", "", "Espresso", ""},
    };
    for (const auto& [type, itemName, tooltip, name, description] : cases) {
        const auto caption = InventoryItemData{.type = type, .itemName = itemName, .tooltipText = tooltip}.GetCaption();
        EXPECT_EQ(caption.name, name) << itemName;
        EXPECT_EQ(caption.description, description) << itemName;
    }
}

TEST_F(InventoryTest, ABoosterRunsOutFromWhenItsRecordWasRead) {
    const auto items = InventoryItemData::ParseList(Json::Parse(R"({"3": {"type": "3", "expire_time": "3725.4"}})"));
    // The time runs from parsing: 3725.4 - 25 leaves 3700 whole seconds, and past the end it stays
    // at 0.
    clock.Advance(25);
    EXPECT_EQ(items.at(0).SecondsLeft(), 3700);
    clock.Advance(4000);
    EXPECT_EQ(items.at(0).SecondsLeft(), 0);
}

} // namespace
} // namespace velmora
