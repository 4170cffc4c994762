/*
 * Shows a garment's thumbnail, signs and selection border, and skips work when neither garment nor
 * selection has changed.
 */
#include "avatar/wardrobe/WardrobeItemCellView.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeItemCellView);

void WardrobeItemCellView::Populate(const WearPtr& item) {
    if (std::exchange(data, item) == item) return;
    // Cleared first, so that the Refresh below finds no change and a reused cell plays no fade for
    // its new garment.
    Selected = false;
    itemThumbView->Load(item->thumbUrl);
    Refresh(false);
}

void WardrobeItemCellView::Refresh(bool isSelected) {
    if (!data) return;
    if (goFavouriteSign) goFavouriteSign->SetActive(data->isFavourite);
    if (isNewSign) isNewSign->SetActive(!data->isSeen);
    if (std::exchange(Selected, isSelected) == isSelected) return;
    isSelected ? itemThumbView->PlayThumbSelectionVisible() : itemThumbView->PlayThumbSelectionInvisible();
}

} // namespace velmora
