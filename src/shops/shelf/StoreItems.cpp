/*
 * Makes an item of the right class from a store's record, and later tells from that class which
 * store sells the item. The colour functions keep two lists of a piece of furniture in step while
 * it is in the cart. Each reservation adds an entry to the owned colours, while the used colours
 * take a colour only once.
 */
#include "shops/shelf/StoreItems.h"

#include <algorithm>

#include "avatar/items/PetWear.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"

namespace velmora {
namespace {

void EraseOne(std::vector<int>& colorIds, int colorId) {
    if (const auto found = std::ranges::find(colorIds, colorId); found != colorIds.end()) colorIds.erase(found);
}

} // namespace

ItemPtr ParseStoreItem(const Json& record, StoreType store) {
    if (store == StoreType::Pet) return std::make_shared<PetWear>(record, true);
    if (store == StoreType::Furniture) return std::make_shared<ItemBase>(record, true);

    // StoreOf tells the two clothes stores apart by the type alone, so a garment from the boy's
    // store with type 0 would pass for a lady's.
    const ItemPtr garment = std::make_shared<WearBase>(record, true);
    if (garment->itemType == 0 && store == StoreType::Boy) garment->itemType = static_cast<int>(ItemType::Boy);
    return garment;
}

StoreType StoreOf(const ItemBase& item) {
    if (dynamic_cast<const PetWear*>(&item)) return StoreType::Pet;
    if (!dynamic_cast<const WearBase*>(&item)) return StoreType::Furniture;
    return item.itemType == static_cast<int>(ItemType::Boy) ? StoreType::Boy : StoreType::Lady;
}

bool IsAboveHerLevel(const ItemBase& item) {
    return StaticData.storeType == StoreType::Pet && PlayerData.level < item.unlockLevel;
}

bool IsEveryColorTaken(const ItemBase& furniture) {
    return furniture.currentUsedColorsIds.size() >= furniture.availableColors.size();
}

void ReserveColor(ItemBase& furniture, int colorId) {
    furniture.ownedColorsIds.push_back(colorId);
    if (std::ranges::count(furniture.currentUsedColorsIds, colorId) == 0)
        furniture.currentUsedColorsIds.push_back(colorId);
}

// With 3, 3 owned and 3 used, the first release leaves one 3 in both lists, and the second takes
// it out of both.
void ReleaseColor(ItemBase& furniture, int colorId) {
    EraseOne(furniture.ownedColorsIds, colorId);
    if (std::ranges::count(furniture.ownedColorsIds, colorId) == 0) EraseOne(furniture.currentUsedColorsIds, colorId);
}

} // namespace velmora
