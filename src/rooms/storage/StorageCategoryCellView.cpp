/*
 * Fills one category cell with its icon, its name, a mark while it is unseen and a mark while its
 * items are loading.
 */
#include "rooms/storage/StorageCategoryCellView.h"

#include <fmt/format.h>

#include "core/text/Translation.h"
#include "engine/render/Sprites.h"

namespace velmora {

namespace {

/// The server names its own categories, but knows nothing of the two for people.
std::string LabelOf(const StorageCategoryData& category) {
    if (category.furnitureType == FurnitureType::Lady) return Translate("room_category_lady");
    return category.furnitureType == FurnitureType::Boy ? Translate("room_category_boy") : category.label;
}

} // namespace

REGISTER_COMPONENT(StorageCategoryCellView);

void StorageCategoryCellView::Populate(const StorageCategoryData& category, bool isLoading) {
    // The icon is looked up by the number of the type, so type 4 takes
    // "Icons/FurnitureCategories/4"; renumbering the enum would change the pictures.
    imgIcon->SetSprite(
        Sprites::Find(fmt::format("Icons/FurnitureCategories/{}", static_cast<int>(category.furnitureType))));
    txtLabel->SetText(LabelOf(category));
    newLabel->SetActive(!category.isSeen);
    fillLoading->SetActive(isLoading);
}

} // namespace velmora
