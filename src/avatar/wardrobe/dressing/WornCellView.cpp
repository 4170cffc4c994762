/*
 * Fills a row of the worn column: its thumbnail, colour corner and the arrows that its place among
 * the layers allows.
 */
#include "avatar/wardrobe/dressing/WornCellView.h"

#include "core/text/GameColors.h"

namespace velmora {

REGISTER_COMPONENT(WornCellView);

void WornCellView::Show(const WearPtr& item, bool isSelected, bool isFirst, bool isLast) {
    itemCell->Populate(item);
    itemCell->Refresh(isSelected);
    // A garment has one thumbnail for all its colours.
    itemCell->itemThumbView->ApplyItemColorCorner(
        GameColors::GetAt(GameColors::Category::Clothes, item->selectedColor.id));
    // A garment with a single colour shows no corner.
    itemCell->itemThumbView->ToggleColorCorner(item->availableColors.size() > 1);
    // Hidden at the ends, where MoveLayer would do nothing.
    btnReorderUp->SetActive(!isFirst);
    btnReorderDown->SetActive(!isLast);
    reorderBetweenAlpha->Play(isSelected);
    reorderBetweenPosition->Play(isSelected);
}

} // namespace velmora
