#include "rooms/storage/StorageCategoryCellView.h"

#include <fmt/format.h>

#include "core/text/Translation.h"
#include "engine/render/Sprites.h"

namespace velmora {

REGISTER_COMPONENT(StorageCategoryCellView);

void StorageCategoryCellView::Populate(const StorageCategoryData& category, bool isLoading) {
    imgIcon->SetSprite(
        Sprites::Find(fmt::format("Icons/FurnitureCategories/{}", static_cast<int>(category.furnitureType))));
    txtLabel->SetText(category.label);
    newLabel->SetActive(!category.isSeen);
    fillLoading->SetActive(isLoading);
}

} // namespace velmora
