/*
 * Keeps the chosen colour ids and the favourites switch, and emits `onChanged` when the player
 * changes either. `ShowTicks` redraws the marks from these two, so it has to follow each change to
 * them.
 */
#include "avatar/wardrobe/shelf/WardrobeColorFilter.h"

#include <algorithm>

#include "avatar/items/ItemBase.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeColorFilter);

void WardrobeColorFilter::OnCreate() {
    colorsFilterController->onColorClick.Connect(this, &WardrobeColorFilter::OnClickColorFilter);
    goColorFilterCheckbox->onClick.Connect(this, &WardrobeColorFilter::OnCheckFavourites);
    btnCloseFilter->onClick.Connect(this, &WardrobeColorFilter::CloseColorFilter);
}

void WardrobeColorFilter::ShowColors(const Json& filterColors) {
    colorsFilterController->Clear();
    for (const Json& color : filterColors.Items()) {
        const uint8_t id = ByteOf(color);
        colorsFilterController->AddFilterColor(
            {.itemColor = {.id = id}, .color = GameColors::GetAt(GameColors::Category::WardrobeFilter, id)});
    }
}

// Opening and closing only move the panel and leave the chosen filter as it is.
void WardrobeColorFilter::OpenColorFilter(bool offersFavourites) {
    isColorFilterActive = true;
    goColorFilterCheckbox->SetActive(offersFavourites);
    filterScale->PlayForward();
}

void WardrobeColorFilter::CloseColorFilter() {
    isColorFilterActive = false;
    filterScale->PlayReverse();
}

// Unlike a tap, this does not emit `onChanged`, so a caller that needs new results has to ask for
// them itself.
void WardrobeColorFilter::ClearFilter() {
    filterColorsIds.clear();
    getFavourites = false;
    ShowTicks();
}

void WardrobeColorFilter::OnClickColorFilter(const Ref<ColorCellView>& cell) {
    const int id = cell->data.itemColor.id;
    // A tap toggles: with 3 and 7 chosen, tapping 7 erases it and leaves 3; tapping it again
    // erases nothing, so 7 is added back.
    if (std::erase(filterColorsIds, id) == 0) filterColorsIds.push_back(id);
    ShowTicks();
    onChanged();
}

void WardrobeColorFilter::OnCheckFavourites() {
    getFavourites = !getFavourites;
    ShowTicks();
    onChanged();
}

void WardrobeColorFilter::ShowTicks() {
    goFavouritesCheck->SetActive(getFavourites);
    for (ColorCellView* cell : colorsFilterController->Cells())
        cell->SetOwnedColor(std::ranges::count(filterColorsIds, cell->data.itemColor.id) > 0);
}

} // namespace velmora
