/*
 * Draws one item for sale and passes on its taps. `Populate` takes everything from the record:
 * picture, price or lock, marks and selection. As cells are reused for other records, the
 * selection and the loaded picture are written back to the record, where the next `Populate` finds
 * them. Cart cells differ: they show the chosen colour and hide the new and checked marks.
 */
#include "shops/shelf/MallStoresItemCellView.h"

#include "core/pictures/Decoding.h"
#include "core/state/records/PartyGiftType.h"
#include "core/text/GameColors.h"
#include "shops/shelf/StoreItems.h"

namespace velmora {

namespace {

/// A pet or a look is wished for without a colour of the clothes' palette to show.
bool HasColorCorner(const ItemBase& item) {
    const auto kind = static_cast<PartyGiftType>(item.giftType);
    return kind != PartyGiftType::Pets && kind != PartyGiftType::LadyAppearance && kind != PartyGiftType::BoyAppearance;
}

} // namespace

REGISTER_COMPONENT(MallStoresItemCellView);

void MallStoresItemCellView::OnCreate() {
    if (deleteSign) deleteSign->onClick.Connect(this, [this] { OnRemoveClickEvent(data); });
}

void MallStoresItemCellView::Populate(const ItemPtr& itemData) {
    // A null record leaves the cell showing what it had.
    if (!itemData) return;
    data = itemData;
    ShowThumb();
    ShowPrice();
    isNewSign->SetActive(data->isNewInMall && !isCartItem);
    checkedItem->SetActive((data->areAllOwned || data->IsBoughtOut) && !isCartItem);

    // Restored from the record without the animation that `SetSelected` plays, so an item scrolled
    // into view does not look freshly chosen.
    Selected = data->isSelected;
    itemThumbView->SetSelected(Selected);
    if (DeleteOnSelect) SignSetActive(Selected);
}

// The record keeps its picture, so that sorting and scrolling back do not make the cell blink.
void MallStoresItemCellView::ShowThumb() {
    if (data->thumbTexture.empty()) {
        itemThumbView->Load(data->thumbUrl, ThumbTypes::Item, {this, [this] {
                                                                   const FrameList& frames =
                                                                       itemThumbView->imageHandler->Sprites();
                                                                   // A blank picture is not kept, so the next
                                                                   // `Populate` tries to load it again.
                                                                   if (!IsBlank(frames)) data->thumbTexture = frames;
                                                               }});
    } else {
        itemThumbView->SetUpItemThumb();
        itemThumbView->ShowPicture(data->thumbTexture);
    }
    itemThumbView->UpdateFashionPoints(data->fashionPoints);
    if (!isCartItem) return;
    // Returns here, so that no clothes colour is applied to an item that has none.
    if (!HasColorCorner(*data)) return itemThumbView->ToggleColorCorner(false);
    itemThumbView->ApplyItemColorCorner(GameColors::GetAt(GameColors::Category::Clothes, data->selectedColor.id));
}

void MallStoresItemCellView::ShowPrice() {
    const bool isLocked = IsAboveHerLevel(*data);
    lockedSign->SetActive(isLocked);
    if (isLocked) levelLabel->SetText("Level " + std::to_string(data->unlockLevel));

    // This relies on the order of the enum: a resource placed between `Dollars` and `Diamonds`
    // would be shown with a price too. An item above her level shows the lock in place of the
    // price.
    const bool hasPrice = data->currencyType >= Resource::Dollars && data->currencyType <= Resource::Diamonds;
    containerCurrency->SetActive(hasPrice && !isLocked);
    if (hasPrice) containerCurrency->Show(data->GetPrice());
}

void MallStoresItemCellView::OnItemClick() {
    // Toggling comes first, so the listener is told the new state and finds it in the record as
    // well.
    Toggle();
    OnItemClickEvent(data, Selected);
}

void MallStoresItemCellView::SetSelected(bool isSelected) {
    // Both copies must change together: with only the cell's flag set, the next `Populate` would
    // bring back the old state from the record.
    Selected = data->isSelected = isSelected;
    if (DeleteOnSelect) SignSetActive(isSelected);
    isSelected ? itemThumbView->PlayThumbSelectionVisible() : itemThumbView->PlayThumbSelectionInvisible();
}

void MallStoresItemCellView::SignSetActive(bool show) {
    if (deleteSign) deleteSign->SetActive(show);
}

} // namespace velmora
