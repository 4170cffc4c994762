/*
 * Leads an item from a tap on the shelf, through the colour strip and the podium, into the cart,
 * and carries the cart's events back to the shelf. A tap selects the item and loads its colours,
 * and PreviewWearColor then dresses the figure. The shelf gives up a colour only when the cart
 * reports the entry added. The controls follow from the shelf's selection, the strip's tab and the
 * cart's state, so UpdateControls must run after a change to any of them.
 */
#include "shops/mall/MallTryOn.h"

#include <algorithm>

#include "core/ports/TutorialPort.h"
#include "core/state/MallEntry.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shops/shelf/StoreItems.h"

namespace velmora {

REGISTER_COMPONENT(MallTryOn);

void MallTryOn::OnCreate() {
    mallShelf->onItemClick.Connect(this, &MallTryOn::OnClickClothItem);
    colorPicker->onColorClick.Connect(this, &MallTryOn::PreviewWearColor);
    btnAddToCart->onClick.Connect(this, [this] { onAddToCartClick(); });
    btnOutside->onClick.Connect(this, [this] {
        // One tap does one thing: the first closes an open cart, and only the next puts the item
        // down.
        if (IsCartOpen()) return cartDraggableManager->CloseCart();
        if (mallShelf->Selected()) DeselectItem();
    });
    ListenToCart();
}

void MallTryOn::ListenToCart() {
    StoresCartController& cart = *storesCartController;
    cart.onGetCartData.Connect(this, [this] {
        if (!storesCartController->items.empty()) cartDraggableManager->ShowCart();
    });
    cart.cartScrollerController.onClick.Connect(this, &MallTryOn::OnCartItemClicked);
    cart.onItemAddEvent.Connect(this, &MallTryOn::OnCartAddRequestDone);
    cart.onItemRemoveEvent.Connect(this, &MallTryOn::OnRemoveRequestDone);
    cart.onClearCartEvent.Connect(this, &MallTryOn::OnClearCart);
    cart.onCheckoutEvent.Connect(this, &MallTryOn::OnCheckoutRequestDone);
    cartDraggableManager->onOpenCart.Connect(this, &MallTryOn::OnCartOpenedOrClosed);
    cartDraggableManager->onCloseCart.Connect(this, &MallTryOn::OnCartOpenedOrClosed);
}

// From the shelf

void MallTryOn::OnClickClothItem(const ItemPtr& item) {
    if (item == mallShelf->Selected()) return DeselectItem();
    // A request for the previous item may still be under way; releasing its guard lets the new
    // item be added without waiting for it.
    isAddingToCart.Release();
    storesCartController->cartScrollerController.Select(nullptr);
    cartDraggableManager->CloseCart();
    SelectOnShelf(item);
    LoadItemColors();
    Ports::tutorialHooks.onMallItemSelected();
}

void MallTryOn::DeselectItem() {
    storesCartController->cartScrollerController.Select(nullptr);
    SelectOnShelf(nullptr);
    fittingRoom->Reset();
}

void MallTryOn::SelectOnShelf(const ItemPtr& item) {
    mallShelf->Select(item);
    // A tab left over from the previous item would count as a chosen colour and bring up the add
    // button.
    colorPicker->SelectTab(nullptr);
    UpdateControls();
}

std::vector<ItemColor> MallTryOn::ColorsOnOffer(const ItemBase& item) const {
    return StoresCartController::ColorsOnOffer(item, StoreOf(item) == StoreType::Furniture,
                                               storesCartController->boughtItems);
}

// Needs a selected item, which it dereferences unchecked.
void MallTryOn::LoadItemColors(int preferredId) {
    const std::vector<ItemColor> colors = ColorsOnOffer(*mallShelf->Selected());
    ColorCellView* cell = colorPicker->ShowToTryOn(colors, GameColors::Category::Clothes, preferredId);
    if (!cell) return UpdateControls();
    PreviewWearColor(cell);
}

void MallTryOn::PreviewWearColor(const Ref<ColorCellView>& colorCell) {
    const ItemPtr item = mallShelf->Selected();
    if (!item) return;
    colorPicker->SelectTab(colorCell);
    // Must precede the podium's call, which shows the item in its selected colour.
    item->selectedColor = colorCell->data.itemColor;
    fittingRoom->TryOnAlone(item);
    priceTag->Show(item->GetPrice());
    UpdateControls();
}

void MallTryOn::UpdateControls() {
    const ItemPtr& item = mallShelf->Selected();
    // With the cart closed and a colour chosen, both the strip and the button appear; for an item
    // above her level only the strip does.
    const bool hasColors = item && !colorPicker->Cells().empty() && !IsCartOpen();
    colorPickerTween->Play(hasColors);
    addToCartButton->Play(hasColors && colorPicker->selectedTab && !IsAboveHerLevel(*item));
    onChanged();
}

// To the cart

void MallTryOn::AddItemToCart() {
    const ItemPtr& item = mallShelf->Selected();
    // The button's visibility is not enough of a guard, as MallUnlock also calls this after an
    // unlocking, when the selection may have changed.
    if (isAddingToCart || !item || !colorPicker->selectedTab || IsAboveHerLevel(*item)) return;
    // The shelf's item takes on another colour with the next preview, while the cart's entry must
    // keep this one.
    const ItemPtr entry = item->Clone();
    entry->isSelected = false;
    storesCartController->AddItemRequest(entry, isAddingToCart);
}

// By now she may have turned to another colour, item or page.
void MallTryOn::OnCartAddRequestDone(const ItemPtr& entry) {
    SoundManager::instance->PlayOneShot("Sounds/Pin");
    cartDraggableManager->ShowCart();
    Ports::tutorialHooks.onMallItemAddedToCart();

    // The entry is a clone, so the shelf's own item has to be looked up; null means that the
    // present page does not hold it.
    const ItemPtr item = mallShelf->Find(*entry);
    if (!item) return;
    // Say an item comes in red and blue: once red is in the cart, it stays on the shelf and blue
    // goes on her; once blue follows, the selection is cleared.
    const bool hasColorsLeft = !ColorsOnOffer(*item).empty();
    mallShelf->Take(entry, hasColorsLeft);
    if (item != mallShelf->Selected()) return;
    // The first of the colours left goes on her, chosen: what she wears is always the colour ringed in the strip.
    hasColorsLeft ? LoadItemColors() : SelectOnShelf(nullptr);
}

// From the cart

void MallTryOn::OnCartItemClicked(const ItemPtr& entry) {
    StoresRecycledList& entries = storesCartController->cartScrollerController;
    // Read before Select changes it. The first entry tapped is tried on alone, a second joins it,
    // and a pet's entry is always shown alone.
    const bool addsToOutfit = entries.selectedItem && StoreOf(*entry) != StoreType::Pet;
    SelectOnShelf(nullptr);
    entries.Select(entry);
    addsToOutfit ? fittingRoom->TryOn(entry) : fittingRoom->TryOnAlone(entry);
}

void MallTryOn::OnRemoveRequestDone(const ItemPtr& entry) {
    mallShelf->PutBack(entry);
    if (storesCartController->items.empty()) {
        cartDraggableManager->HideCart();
        return DeselectItem();
    }
    fittingRoom->TakeOff(*entry);
    // The returned colour may be on offer again, so the strip is rebuilt, with her present colour
    // preferred to the first one.
    if (const ItemPtr& item = mallShelf->Selected()) LoadItemColors(item->selectedColor.id);
}

void MallTryOn::OnClearCart(const std::vector<ItemPtr>& entries) {
    cartDraggableManager->HideCart();
    DeselectItem();
    for (const ItemPtr& entry : entries) mallShelf->PutBack(entry);
    // Once is enough, after all the entries are back.
    mallShelf->RestoreOrder();
}

void MallTryOn::OnCheckoutRequestDone() {
    cartDraggableManager->HideCart();
    DeselectItem();
    SoundManager::instance->PlayOneShot("Sounds/Purchase");
    purchaseConfetti->Play();
    if (MallEntry::isCollection && mallShelf->IsEmpty())
        GUIManager::instance->ShowErrorPopup(Translate("mallstore_empty_store_message"));
}

void MallTryOn::OnCartOpenedOrClosed() {
    fittingRoom->MakeRoom(IsCartOpen());
    UpdateControls();
}

} // namespace velmora
