#pragma once

#include "core/net/TapGuard.h"
#include "shops/cart/CartProtocol.h"
#include "shops/cart/CartSummaryView.h"
#include "shops/shelf/StoresRecycledList.h"

namespace velmora {

class PanelController;

/// The cart of the present store, which the server keeps between visits: "Prefabs/Mall/Cart".
/// Nothing changes here until the server has agreed.
class StoresCartController : public Component {
public:
    /// The place of the entry for that item in that colour, or -1.
    static int IndexOf(const ItemBase& itemData, int color, const std::vector<ItemPtr>& storeItems);
    /// The colours of an item that a store still sells her: furniture may be bought again and again, each colour
    /// marked as owned; a garment once in each colour, so those bought drop out.
    static std::vector<ItemColor> ColorsOnOffer(const ItemBase& item, bool isFurniture,
                                                const std::vector<ItemPtr>& boughtItems);

    /// For a cart that the present store does not name by itself. Before `GetCart`.
    void UseProtocol(CartProtocol value);

    void GetCart();
    /// Shows the totals again, after a change to the discount.
    void UpdatePrices();
    /// Adds the record in its selected colour. The guard stays up until the answer.
    void AddItemRequest(const ItemPtr& selectedItemData, const TapGuard& guard);

    Signal<> onGetCartData;
    Signal<ItemPtr> onItemAddEvent;
    Signal<ItemPtr> onItemRemoveEvent;
    /// With the entries that it held.
    Signal<std::vector<ItemPtr>> onClearCartEvent;
    Signal<> onCheckoutEvent;

    /// An entry for each item and colour.
    std::vector<ItemPtr> items;
    /// Those added during this visit and not taken out again, paid for or not.
    std::vector<ItemPtr> boughtItems;
    /// The entries of the last checkout, for the screen to show her what she has bought.
    std::vector<ItemPtr> checkedOut;

    StoresRecycledList cartScrollerController;
    PIECE(Button, buyButton);

private:
    void OnCreate() override;

    void GetLoyaltyCard();
    void OnLoyaltyCard(const Json& answer);
    void OnVipShopOpened(const Ref<PanelController>& shop, int tab);

    void OnCartLoaded(const Json& answer);
    void RemoveItem(const ItemPtr& entry);
    void ClearCart();
    void OnCleared(const Json& answer);
    void OnCheckoutClick();
    bool CheckCurrencyAmont();
    void CheckoutRequestDone(const Json& answer);

    void ShowItems();
    CartTotals Totals() const;

    PIECE(ListView, cartList);
    PIECE(Button, clearCartButton);
    PIECE(CartSummaryView, cartSummaryView);
    /// Only shown: it is the server that refuses more.
    PROPERTY(int, maxAmountOfItemsInCart, 100);
    PROPERTY(int, warningAmountOfItemsInCart, 90);

    const CartProtocol* protocol = nullptr;
    std::optional<CartProtocol> ownProtocol;
    Lifetime loyaltyCardRequest;
    TapGuard isWaitingCheckoutResponse;
    TapGuard isWaitingRemoval;
};

} // namespace velmora
