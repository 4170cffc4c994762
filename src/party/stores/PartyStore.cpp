#include "party/stores/PartyStore.h"

#include <algorithm>

#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/render/Sprites.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shops/shelf/StoreItems.h"

namespace velmora {

void PartyStore::OnCreate() {
    partyItemsScroller.Initiate(browsingShelf->itemsList);
    partyItemsScroller.BufferSize = 5;
    partyItemsScroller.onClick.Connect(this, &PartyStore::PreviewWearItem);
    browsingShelf->ShowItems("", false);
    browsingShelf->SetHandleShown(false);
    btnSortItems->onClick.Connect(this, [this] { partyItemsScroller.SortItems(); });
    colorPicker->onColorClick.Connect(this, &PartyStore::PreviewWearColor);
    btnAddToCart->onClick.Connect(this, &PartyStore::AddToCart);
    btnBack->onClick.Connect(this, &PartyStore::OnBackButtonClick);
    btnOutside->onClick.Connect(this, [this] {
        if (IsCartOpen()) return cartDraggableManager->CloseCart();
        RemoveSelection();
    });
    ListenToCart();
}

void PartyStore::OpenStore(StoreType store) {
    storeType = store;
    // The fitting room shows whom the present store is for.
    StaticData.storeType = store;
    sceneBackground->SetSprite(Sprites::Load(fmt::format("{}/{}", backgroundsFolder, EnumName(store))));
    fittingRoom->Reset();
    partyItemsScroller.Load({this, &PartyStore::RequestPage});
}

ListPage<ItemPtr> PartyStore::MarkCartColors(ListPage<ItemPtr> page) const {
    if (storeType != StoreType::Furniture) return page;
    for (const ItemPtr& item : page.records) {
        for (const ItemPtr& entry : cartController->items) {
            if (entry->id == item->id) ReserveColor(*item, entry->selectedColor.id);
        }
        item->areAllOwned = item->areAllOwned || IsEveryColorTaken(*item);
    }
    return page;
}

// Trying on

void PartyStore::PreviewWearItem(const ItemPtr& item) {
    if (item == partyItemsScroller.selectedItem) return RemoveSelection();
    cartController->cartScrollerController.Select(nullptr);
    cartDraggableManager->CloseCart();
    partyItemsScroller.Select(item);
    colorPicker->SelectTab(nullptr);
    LoadItemColors();
}

std::vector<ItemColor> PartyStore::ColorsOnOffer(const ItemBase& item) const {
    return StoresCartController::ColorsOnOffer(item, storeType == StoreType::Furniture, cartController->boughtItems);
}

void PartyStore::LoadItemColors(int preferredId) {
    const ItemPtr& item = partyItemsScroller.selectedItem;
    if (!item) return UpdateControls();
    const std::vector<ItemColor> colors = ColorsOnOffer(*item);
    ColorCellView* cell = colorPicker->ShowToTryOn(colors, GameColors::Category::Clothes, preferredId);
    if (!cell) return UpdateControls();
    PreviewWearColor(cell);
}

void PartyStore::PreviewWearColor(const Ref<ColorCellView>& colorCell) {
    const ItemPtr item = partyItemsScroller.selectedItem;
    if (!item || !colorCell) return;
    colorPicker->SelectTab(colorCell);
    item->selectedColor = colorCell->data.itemColor;
    fittingRoom->TryOnAlone(item);
    priceTag->Show(item->GetPrice());
    UpdateControls();
}

void PartyStore::RemoveSelection() {
    cartController->cartScrollerController.Select(nullptr);
    partyItemsScroller.Select(nullptr);
    colorPicker->SelectTab(nullptr);
    fittingRoom->Reset();
    UpdateControls();
}

void PartyStore::UpdateControls() {
    const ItemPtr& item = partyItemsScroller.selectedItem;
    const bool hasColors = item && !colorPicker->Cells().empty() && !IsCartOpen();
    colorPickerTween->Play(hasColors);
    addToCartButton->Play(hasColors && colorPicker->selectedTab && PlayerData.level >= item->unlockLevel);
}

// To the cart

void PartyStore::AddToCart() {
    const ItemPtr& item = partyItemsScroller.selectedItem;
    if (isItemAddingToCart || !item || !colorPicker->selectedTab || PlayerData.level < item->unlockLevel) return;
    const ItemPtr entry = item->Clone();
    entry->isSelected = false;
    entry->isDirty = true;
    // A garment goes into the cart once in each colour.
    if (storeType != StoreType::Furniture &&
        StoresCartController::IndexOf(*entry, entry->selectedColor.id, cartController->items) >= 0)
        return;
    cartController->AddItemRequest(entry, isItemAddingToCart);
}

void PartyStore::ListenToCart() {
    StoresCartController& cart = *cartController;
    cart.onGetCartData.Connect(this, [this] {
        cartCount = static_cast<int>(cartController->items.size());
        if (cartCount > 0) cartDraggableManager->ShowCart();
        // What is in her cart is hers for the marks of the list.
        for (const ItemPtr& entry : cartController->items) {
            if (storeType != StoreType::Furniture) continue;
            if (const ItemPtr item = partyItemsScroller.Find(entry->id)) {
                ReserveColor(*item, entry->selectedColor.id);
                item->areAllOwned = IsEveryColorTaken(*item);
            }
        }
        partyItemsScroller.ReloadData();
    });
    cart.cartScrollerController.onClick.Connect(this, &PartyStore::OnCartItemClicked);
    cart.onItemAddEvent.Connect(this, &PartyStore::OnCartAddRequestDone);
    cart.onItemRemoveEvent.Connect(this, &PartyStore::OnRemoveRequestDone);
    cart.onClearCartEvent.Connect(this, &PartyStore::OnClearCart);
    cart.onCheckoutEvent.Connect(this, &PartyStore::OnCheckoutRequestDone);
    cartDraggableManager->onOpenCart.Connect(this, [this] {
        fittingRoom->MakeRoom(true);
        UpdateControls();
    });
    cartDraggableManager->onCloseCart.Connect(this, [this] {
        fittingRoom->MakeRoom(false);
        UpdateControls();
    });
}

// By the answer she may have turned to another item or colour: the entry says what went in.
void PartyStore::OnCartAddRequestDone(const ItemPtr& entry) {
    cartCount = static_cast<int>(cartController->items.size());
    SoundManager::instance->PlayOneShot("Sounds/Pin");
    cartDraggableManager->ShowCart();

    const ItemPtr item = partyItemsScroller.Find(entry->id);
    if (!item) return;
    if (storeType == StoreType::Furniture) {
        ReserveColor(*item, entry->selectedColor.id);
        item->areAllOwned = IsEveryColorTaken(*item);
    }
    const bool hasColorsLeft = !ColorsOnOffer(*item).empty();
    const bool isSelected = item == partyItemsScroller.selectedItem;
    if (!hasColorsLeft) partyItemsScroller.Remove(item);
    partyItemsScroller.ReloadData();
    if (!isSelected) return;
    if (!hasColorsLeft) return RemoveSelection();
    storeType == StoreType::Furniture ? LoadItemColors(entry->selectedColor.id) : OfferColorsLeft(*item);
}

// As in the mall, she goes on wearing the garment in the colour that she added: the next colour goes on only when she
// picks it, since the first of those left, put on at once, would show her in a colour that is not in the cart.
void PartyStore::OfferColorsLeft(const ItemBase& item) {
    colorPicker->Show(ColorsOnOffer(item), GameColors::Category::Clothes, -1);
    UpdateControls();
}

// She stands in what she has just bought, the pieces together, rather than in nothing: what the step asks of her is
// an outfit. A decoration's picture goes with the rest of the choice.
void PartyStore::WearBought() {
    if (storeType == StoreType::Furniture) return;
    for (const ItemPtr& entry : cartController->checkedOut) fittingRoom->TryOn(entry);
}

// From the cart

void PartyStore::OnCartItemClicked(const ItemPtr& entry) {
    // While an add is under way her choice on the list stays, for its answer to take the colour off.
    if (isItemAddingToCart) return;
    StoresRecycledList& entries = cartController->cartScrollerController;
    const bool addsToOutfit = entries.selectedItem && storeType != StoreType::Furniture;
    partyItemsScroller.Select(nullptr);
    colorPicker->SelectTab(nullptr);
    entries.Select(entry);
    addsToOutfit ? fittingRoom->TryOn(entry) : fittingRoom->TryOnAlone(entry);
    UpdateControls();
}

void PartyStore::ReturnItemFromCart(const ItemPtr& entry) {
    if (storeType == StoreType::Furniture) {
        const ItemPtr item = partyItemsScroller.Find(entry->id);
        if (!item) return partyItemsScroller.Return(entry);
        ReleaseColor(*item, entry->selectedColor.id);
        item->areAllOwned = IsEveryColorTaken(*item);
        partyItemsScroller.ReloadData();
        return;
    }
    partyItemsScroller.Return(entry);
}

void PartyStore::OnRemoveRequestDone(const ItemPtr& entry) {
    cartCount = static_cast<int>(cartController->items.size());
    ReturnItemFromCart(entry);
    if (cartController->items.empty()) {
        cartDraggableManager->HideCart();
        return RemoveSelection();
    }
    fittingRoom->TakeOff(*entry);
    if (const ItemPtr& item = partyItemsScroller.selectedItem) LoadItemColors(item->selectedColor.id);
}

// Every cleared item comes back, whichever store she looked at last in the mall. A decoration frees only the colours
// that were in the cart: those she hired before stay marked as hers.
void PartyStore::OnClearCart(const std::vector<ItemPtr>& entries) {
    cartCount = 0;
    cartDraggableManager->HideCart();
    RemoveSelection();
    for (const ItemPtr& entry : entries) ReturnItemFromCart(entry);
}

void PartyStore::OnCheckoutRequestDone() {
    const int bought = std::exchange(cartCount, 0);
    cartDraggableManager->HideCart();
    RemoveSelection();
    WearBought();
    SoundManager::instance->PlayOneShot("Sounds/Purchase");
    // As in the mall: the message tells her that she has everything, so it follows the list that she has emptied
    // rather than the server's count of the store, which stays as it was.
    if (partyItemsScroller.data.empty() && !partyItemsScroller.hasMore)
        GUIManager::instance->ShowErrorPopup(Translate("mallstore_empty_store_message"));
    OnBought(bought);
}

} // namespace velmora
