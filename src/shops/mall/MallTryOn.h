#pragma once

#include "engine/ui/graphics/ParticleSystem.h"
#include "shops/cart/CartDraggableManager.h"
#include "shops/cart/StoresCartController.h"
#include "shops/mall/FittingRoom.h"
#include "shops/shelf/MallShelf.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

/// Takes an item from the shelf, by way of the podium and the colour strip, to the cart, and keeps all four in step.
class MallTryOn : public Component {
public:
    /// Puts the selected item into the cart, in the chosen colour.
    void AddItemToCart();

    /// Ends the try-on, be it of an item from the shelf or of the cart's entries.
    void DeselectItem();
    /// Puts the shelf's item down with its colours and add button, but leaves on her what she was trying on.
    void PutDownSelection() { SelectOnShelf(nullptr); }

    bool IsCartOpen() const { return cartDraggableManager->currentCartState == CartStates::Open; }

    /// The selection may have changed, or the cart has opened or closed.
    Signal<> onChanged;
    Signal<> onAddToCartClick;

private:
    void OnCreate() override;
    void ListenToCart();

    void OnClickClothItem(const ItemPtr& item);
    std::vector<ItemColor> ColorsOnOffer(const ItemBase& item) const;
    void LoadItemColors(int preferredId = -1);
    void PreviewWearColor(const Ref<ColorCellView>& colorCell);
    void SelectOnShelf(const ItemPtr& item);
    void UpdateControls();

    void OnCartItemClicked(const ItemPtr& entry);
    void OnCartAddRequestDone(const ItemPtr& entry);
    void OnRemoveRequestDone(const ItemPtr& entry);
    void OnClearCart(const std::vector<ItemPtr>& entries);
    void OnCheckoutRequestDone();
    void OnCartOpenedOrClosed();

    PIECE(MallShelf, mallShelf);
    PIECE(FittingRoom, fittingRoom);
    PIECE(StoresCartController, storesCartController);
    PIECE(CartDraggableManager, cartDraggableManager);
    PIECE(Button, btnOutside);
    PIECE(ColorPickerController, colorPicker);
    PIECE(BetweenBase, colorPickerTween);
    PIECE(Button, btnAddToCart);
    PIECE(BetweenBase, addToCartButton);
    PIECE(PriceView, priceTag);
    PIECE(ParticleSystem, purchaseConfetti);

    TapGuard isAddingToCart;
};

} // namespace velmora
