/*
 * Checks which categories and pieces the storage offers when some of them stand in the room.
 * Inventories are read from JSON, changes in the room are noted in a separate StorageUsedItems,
 * and what is offered follows from both together.
 */
#include <gtest/gtest.h>

#include "rooms/storage/StorageInventory.h"

namespace velmora {

namespace {

using enum FurnitureType;

std::vector<FurnitureType> Listed(const StorageInventory& inventory, const StorageUsedItems& used) {
    std::vector<FurnitureType> types;
    for (const StorageCategoryData& category : inventory.StoredCategories(used))
        types.push_back(category.furnitureType);
    return types;
}

TEST(StorageInventory, ListsACategoryWhileSomeOfItIsStored) {
    StorageInventory inventory;
    // The first category has 1 - 1 = 0 pieces left and is not listed. The second gives its type
    // and count as text and has no `used`, so its one piece is stored.
    inventory.ReadCategories(Json::Parse(R"({"a":{"type":15,"count":1,"used":1},"b":{"type":"13","count":"1"}})"),
                             true);
    EXPECT_EQ(Listed(inventory, {}), (std::vector{Pets, Lady, Boy}));

    StorageUsedItems used;
    // The removed sofa makes 0 + 1 = 1, so its category appears; the pet placed in the room takes
    // the last one, and its category goes.
    used.NoteRemoved({.id = 5, .item_type = Sofas});
    used.AddFurnitureToUsedItems({.id = 1, .item_type = Pet}, true);
    used.AddFurnitureToUsedItems({.item_type = Lady}, true);
    EXPECT_EQ(Listed(inventory, used), (std::vector{Sofas, Lady, Boy}));

    // MarkSaved works the changes into the inventory, so the same list now comes out with no used
    // items.
    inventory.MarkSaved(used);
    EXPECT_EQ(Listed(inventory, {}), (std::vector{Sofas, Lady, Boy}));
}

TEST(StorageInventory, OffersOnlyThePiecesThatAreNotInTheRoom) {
    StorageInventory inventory;
    inventory.ReadItems(Json::Parse(R"([{"type":"15","images":["a-$color.png"],"colors":{"2":[5],"3":[6,7,7,8]}},
                                        {"type":"15","images":["b.png"],"colors":{"2":["9"]}}])"));
    StorageUsedItems used;
    for (const int id : {5, 6, 9}) used.AddFurnitureToUsedItems({.id = id, .item_type = Sofas}, false);
    // Piece 7 is used as another type, so sofa 7 remains on offer. Colour 2 is used up, and of 6,
    // 7, 7, 8 there remain 7 and 8, with the repeated id counted once.
    used.AddFurnitureToUsedItems({.id = 7, .item_type = Pet}, false);

    const std::vector<StorageItemPtr> stored = inventory.StoredItems(Sofas, used);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]->colors, (StorageItemData::Pieces{{3, {"7", "8"}}}));
    // The first piece left in the colour is handed out, and the colour replaces `$color` in the
    // image name.
    EXPECT_EQ(stored[0]->ToFurniture(3).id, 7);
    EXPECT_EQ(stored[0]->ToFurniture(3).img_url[0], "a-3.png");
}

TEST(StorageInventory, OffersAnItemListedTwiceOnceAsItsLaterEntryHasIt) {
    StorageInventory inventory;
    inventory.ReadItems(Json::Parse(R"([{"item_id":4,"type":"15","images":["a.png"],"colors":{"2":[5]}},
                                        {"item_id":6,"type":"15","images":["b.png"],"colors":{"2":[8]}},
                                        {"item_id":4,"type":"15","images":["a.png"],"colors":{"3":[7]}}])"));
    const std::vector<StorageItemPtr> stored = inventory.StoredItems(Sofas, {});
    ASSERT_EQ(stored.size(), 2);
    // The later entry for item 4 replaces the earlier one whole: it stands after item 6, and its
    // colours are not merged.
    EXPECT_EQ(stored[0]->item_id, 6);
    EXPECT_EQ(stored[1]->colors, (StorageItemData::Pieces{{3, {"7"}}}));
}

TEST(StorageInventory, GivesViewsTheIdsThatTheServerTakesBack) {
    const auto common = StorageItemData::Parse(Json::Parse(R"({"type":22,"id":0,"colors":{"1":[0,4],"2":[0]}})"));
    // A view's piece id of 0 turns into 1, in both colours here.
    EXPECT_EQ(common.colorsDictionary, (StorageItemData::Pieces{{1, {"1", "4"}}, {2, {"1"}}}));
    // Without an id of its own, the item takes that of its first piece, passing over the empty
    // colour.
    EXPECT_EQ(StorageItemData::Parse(Json::Parse(R"({"type":22,"colors":{"1":[],"2":[6]}})")).id, 6);
}

} // namespace

} // namespace velmora
