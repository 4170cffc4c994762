/*
 * Fills one cell of a storage list from a shared record, whose kept frames decide whether the
 * thumbnail is drawn at once or loaded.
 */
#include "rooms/storage/StorageItemCellView.h"

#include "core/text/GameColors.h"

namespace velmora {

REGISTER_COMPONENT(StorageItemCellView);

void StorageItemCellView::Populate(const StorageItemPtr& record, bool isSelected) {
    if (record->thumbTexture.empty()) {
        // The lambda holds its own pointer to the record, so the record is still there when the
        // load ends.
        const auto keep = [this, record] { record->thumbTexture = itemThumbView->imageHandler->Sprites(); };
        itemThumbView->Load(record->GetThumbUrl(), ThumbTypes::Item, {this, keep});
    } else {
        itemThumbView->SetUpItemThumb();
        itemThumbView->ShowPicture(record->thumbTexture);
    }
    if (record->isUsed && !IsCompanion(record->item_type))
        itemThumbView->ApplyItemColorCorner(GameColors::GetAt(GameColors::Category::Clothes, record->selectedColor));
    itemThumbView->SetSelected(isSelected);
    newLabel->SetActive(!record->isSeen);
    // A placed view gets no delete sign.
    deleteSign->SetActive(record->isUsed && record->item_type != FurnitureType::Views);
}

} // namespace velmora
