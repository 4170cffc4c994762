#pragma once

#include "avatar/browsing/BrowsingShelf.h"
#include "engine/ui/graphics/Image.h"
#include "party/stores/PartyItemsScroller.h"
#include "shops/cart/CartDraggableManager.h"
#include "shops/cart/StoresCartController.h"
#include "shops/mall/FittingRoom.h"
#include "ui_kit/pickers/ColorPickerController.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// What the planning stores share: the goods of a step, tried on in the mall's fitting room in a chosen colour, and
/// put into the step's cart, which the server keeps. "Prefabs/PartyPlanning/Store" is its face.
class PartyStore : public Component {
public:
    /// A store of the step's clothes leaves a colour out once it is in the cart; a decoration is sold again and again.
    std::vector<ItemColor> ColorsOnOffer(const ItemBase& item) const;

    StoreType storeType = StoreType::Furniture;
    int ItemsPerPage = 21;

    PartyItemsScroller partyItemsScroller;
    PIECE(StoresCartController, cartController);

protected:
    void OnCreate() override;

    /// Shows the store's figure, and starts listing from the first page.
    void OpenStore(StoreType store);
    /// Asks for a page; its answer goes to `AddPage`.
    virtual void RequestPage(int page) = 0;
    /// A page's decorations that are in the cart show those colours as hers.
    ListPage<ItemPtr> MarkCartColors(ListPage<ItemPtr> page) const;
    /// She has bought `count` items.
    virtual void OnBought(int /*count*/) {}
    virtual void OnBackButtonClick() = 0;

    PIECE(Label, txtStoreTitle);

private:
    void PreviewWearItem(const ItemPtr& item);
    void LoadItemColors(int preferredId = -1);
    void PreviewWearColor(const Ref<ColorCellView>& colorCell);
    void RemoveSelection();
    void UpdateControls();
    bool IsCartOpen() const { return cartDraggableManager->currentCartState == CartStates::Open; }

    void AddToCart();
    void ListenToCart();
    void OnCartItemClicked(const ItemPtr& entry);
    void OnCartAddRequestDone(const ItemPtr& entry);
    void OnRemoveRequestDone(const ItemPtr& entry);
    void OnClearCart(const std::vector<ItemPtr>& entries);
    void OnCheckoutRequestDone();
    void WearBought();
    void OfferColorsLeft(const ItemBase& item);
    /// A cart entry's item goes back on the list, with its colour free again.
    void ReturnItemFromCart(const ItemPtr& entry);

    PIECE(Image, sceneBackground);
    PROPERTY(std::string, backgroundsFolder, "Art/Mall/Stores");
    PIECE(BrowsingShelf, browsingShelf);
    PIECE(Button, btnSortItems);
    PIECE(FittingRoom, fittingRoom);
    PIECE(CartDraggableManager, cartDraggableManager);
    PIECE(Button, btnOutside);
    PIECE(ColorPickerController, colorPicker);
    PIECE(BetweenBase, colorPickerTween);
    PIECE(Button, btnAddToCart);
    PIECE(BetweenBase, addToCartButton);
    PIECE(PriceView, priceTag);
    PIECE(Button, btnBack);

    /// Up while an add is under way, and released by its answer, be it yes or no: one add at a time, whatever she
    /// chooses meanwhile, and a refusal does not leave the button dead.
    TapGuard isItemAddingToCart;
    /// What the cart held before its last change, which a checkout counts.
    int cartCount = 0;
};

} // namespace velmora
