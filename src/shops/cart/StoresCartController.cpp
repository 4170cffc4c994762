/*
 * Keeps a cart in step with the server: the requests take their routes and fields from a
 * `CartProtocol`, and the handlers of their answers edit `items`. A handler that changes the
 * entries calls `ShowItems`, which refills the list and recomputes totals and count, and then
 * signals the screen. `boughtItems` runs alongside and still holds what a checkout has moved out
 * of `items`. The loyalty card comes by a request of its own and goes into `PlayerData`, from
 * where the totals take its discount unless the protocol has one.
 */
#include "shops/cart/StoresCartController.h"

#include <algorithm>
#include <utility>

#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "shops/shelf/StoreItems.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {
namespace {

constexpr int kLoyaltyCardsTab = 1;

/// True for "status" "0", after showing its message. Not every answer of a cart has a status.
bool ShowCartRefusal(const Json& answer) {
    if (!IsRefusal(answer)) return false;
    ShowMessage(answer);
    return true;
}

/// A "count" of "0" says that the cart is empty. Only a load stops at it: the server says the same after the last
/// removal, a clearing and a checkout, and stopping there would leave what she took out or bought in the cart.
bool IsEmptyCart(const Json& answer) {
    return answer["count"].Text() == "0";
}

} // namespace

REGISTER_COMPONENT(StoresCartController);

void StoresCartController::OnCreate() {
    // A protocol that `UseProtocol` has set before this point is kept.
    if (!protocol) protocol = &CartProtocol::Of(StaticData.storeType);
    cartScrollerController.Initiate(cartList);
    cartScrollerController.onRemoveClick.Connect(this, &StoresCartController::RemoveItem);
    clearCartButton->onClick.Connect(this, &StoresCartController::ClearCart);
    buyButton->onClick.Connect(this, &StoresCartController::OnCheckoutClick);
    GUIManager::instance->onPanelOpened.Connect(this, &StoresCartController::OnVipShopOpened);

    if (protocol->discountPercent) return;
    // The card counts as missing until an answer brings it, so prices shown meanwhile have no card
    // discount.
    PlayerData.isLoyaltyCardAvailable = false;
    GetLoyaltyCard();
}

int StoresCartController::IndexOf(const ItemBase& itemData, int color, const std::vector<ItemPtr>& storeItems) {
    const auto found = std::ranges::find_if(storeItems, [&](const ItemPtr& entry) {
        // All three must agree: item 12 in colour 3 is another entry than item 12 in colour 4, and
        // equal ids in two stores do not match.
        return entry->id == itemData.id && entry->selectedColor.id == color && StoreOf(*entry) == StoreOf(itemData);
    });
    return found == storeItems.end() ? -1 : static_cast<int>(found - storeItems.begin());
}

std::vector<ItemColor> StoresCartController::ColorsOnOffer(const ItemBase& item, bool isFurniture,
                                                           const std::vector<ItemPtr>& boughtItems) {
    std::vector<ItemColor> colors = item.availableColors;
    if (isFurniture) {
        for (ItemColor& color : colors) color.isOwned = std::ranges::count(item.ownedColorsIds, color.id) > 0;
    } else {
        // Of a garment in colours 1, 2 and 3 with colour 2 already bought, 1 and 3 remain. The
        // result is empty once all are bought; the item's own list is untouched, as `colors` is a
        // copy.
        std::erase_if(colors, [&](const ItemColor& color) { return IndexOf(item, color.id, boughtItems) >= 0; });
    }
    return colors;
}

// The loyalty card

void StoresCartController::UseProtocol(CartProtocol value) {
    // `protocol` points into `ownProtocol`, so the value must be stored here to outlive this call.
    protocol = &ownProtocol.emplace(std::move(value));
    // Such a cart's discount is its own.
    if (protocol->discountPercent) loyaltyCardRequest.Renew();
}

void StoresCartController::GetLoyaltyCard() {
    // Bound to a lifetime of its own, which `UseProtocol` can renew without touching the cart's
    // requests, bound to `this`.
    WebCom::instance->Request(loyaltyCardRequest, "vipshop/get/player/loyaltycard", {},
                              [this](const Json& answer) { OnLoyaltyCard(answer); });
}

void StoresCartController::OnLoyaltyCard(const Json& answer) {
    if (!answer.Has("status")) return;
    // An answer that is not accepted ends here only if it has a message to show; otherwise the
    // presence of a card object decides.
    if (!IsAccepted(answer) && answer.Has("message")) return ShowMessage(answer);

    const Json& card = answer["player_card"];
    if (!card.IsObject()) return;
    PlayerData.isLoyaltyCardAvailable = true;
    ReadIfPresent(card, "id", PlayerData.loyaltyCardId);
    ReadIfPresent(card, "name", PlayerData.loyaltyCardName);
    ReadIfPresent(card, "discount", PlayerData.loyaltyCardDiscount);
    UpdatePrices();
}

// She may come back from there with a card, or with the emeralds that she lacked.
void StoresCartController::OnVipShopOpened(const Ref<PanelController>& shop, int tab) {
    // The same panel may open several times. Dropping the former connection first keeps one
    // closing from running the handler twice, or with the tab of an earlier opening.
    shop->onFinishHide.Disconnect(this);
    shop->onFinishHide.Connect(this, [this, tab] {
        UpdatePrices();
        // The prices above use the card known so far; the answer to this request updates them
        // again if it brings a card.
        if (tab == kLoyaltyCardsTab && !protocol->discountPercent) GetLoyaltyCard();
    });
}

// Entries

void StoresCartController::GetCart() {
    WebCom::instance->Request(this, protocol->loadRoute, protocol->LoadFields(), &StoresCartController::OnCartLoaded);
}

void StoresCartController::OnCartLoaded(const Json& answer) {
    if (!answer.IsObject()) return;
    ShowCartRefusal(answer);
    // Ends without `onGetCartData`, and leaves in place whatever `items` already holds.
    if (IsEmptyCart(answer)) return UpdatePrices();
    maxAmountOfItemsInCart = answer["cartData"].TryGetInt("maxItemsInCart", maxAmountOfItemsInCart);

    // A slow answer knows nothing of what she has added meanwhile.
    std::vector<ItemPtr> entries = protocol->parseEntries(answer);
    // With A and B in the answer, and B and C already in `items`, B is dropped here and the cart
    // becomes A, B, C: no entry stands twice, and the server's older ones come first.
    std::erase_if(entries,
                  [this](const ItemPtr& entry) { return IndexOf(*entry, entry->selectedColor.id, items) >= 0; });
    items.insert(items.begin(), entries.begin(), entries.end());
    ShowItems();
    onGetCartData();
}

void StoresCartController::AddItemRequest(const ItemPtr& selectedItemData, const TapGuard& guard) {
    const auto onAnswer = [this, entry = selectedItemData](const Json& answer) {
        // Both tests are needed: an answer without a refusal is not yet an acceptance.
        if (ShowCartRefusal(answer) || !IsAccepted(answer)) return;
        // Both lists get the same pointer. Removal and clearing rely on it, since `std::erase`
        // compares pointers here, not ids and colours.
        items.push_back(entry);
        boughtItems.push_back(entry);
        ShowItems();
        onItemAddEvent(entry);
    };
    WebCom::instance->Request(this, protocol->addRoute, protocol->entryFields(*selectedItemData), onAnswer,
                              {.holding = guard});
}

void StoresCartController::RemoveItem(const ItemPtr& entry) {
    // The request holds this guard until its answer, so taps on other entries are ignored
    // meanwhile.
    if (isWaitingRemoval) return;
    const auto onAnswer = [this, entry](const Json& answer) {
        // Zero erased means that the entry has already left the cart, for instance by a clearing
        // answered in between; then no removal is signalled.
        if (!answer.IsObject() || ShowCartRefusal(answer) || std::erase(items, entry) == 0) return;
        std::erase(boughtItems, entry);
        ShowItems();
        onItemRemoveEvent(entry);
    };
    WebCom::instance->Request(this, protocol->removeRoute, protocol->RemoveFields(*entry), onAnswer,
                              {.holding = isWaitingRemoval});
}

void StoresCartController::ClearCart() {
    const auto clear = [this] {
        // Logged once she has confirmed, whatever the server then answers.
        AnalyticsManager::LogGenericEvent("Mall_Cart_EmptyCart");
        WebCom::instance->Request(this, protocol->clearRoute, protocol->ClearFields(),
                                  &StoresCartController::OnCleared);
    };
    GUIManager::instance->OpenConfirmationPopup(Translate("stores_clear_cart_message"), {this, clear});
}

void StoresCartController::OnCleared(const Json& answer) {
    if (ShowCartRefusal(answer) || !IsAccepted(answer)) return;
    // What she bought earlier in this visit stays off the shelf.
    const std::vector<ItemPtr> former = std::exchange(items, {});
    for (const ItemPtr& entry : former) std::erase(boughtItems, entry);
    ShowItems();
    // The listeners get the old entries by argument, because `items` is already empty.
    onClearCartEvent(former);
}

// Paying

void StoresCartController::OnCheckoutClick() {
    if (isWaitingCheckoutResponse || items.empty()) return;
    // Without this test the request goes out at once, and her balances are looked at only after a
    // refusal.
    if (protocol->testsBalancesBeforeCheckout && !CheckCurrencyAmont()) return;
    WebCom::instance->Request(this, protocol->checkoutRoute, protocol->CheckoutFields(),
                              &StoresCartController::CheckoutRequestDone,
                              {.holding = isWaitingCheckoutResponse, .busy = true});
}

// True when she can pay; otherwise it has already shown the panel for what is missing. Without a
// discount, goods for 30 emeralds and 10 diamonds cost her 20 and 20 if she has 20 emeralds; with
// 15 diamonds she is told that 5 are missing.
bool StoresCartController::CheckCurrencyAmont() {
    UpdatePrices();
    const std::optional<Price> missing = Totals().Shortfall();
    if (!missing) return true;
    missing->currency == Resource::Dollars ? GUIManager::instance->ShowNotEnoughtDollars(missing->amount)
                                           : GUIManager::instance->ShowNotEnoughtDiamonds(missing->amount);
    return false;
}

void StoresCartController::CheckoutRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // A refusal is never taken for a purchase, which would empty a cart that the server still holds and show her
    // goods that she does not have: she is told why, by a not-enough panel or by the server's message.
    if (IsRefusal(answer)) {
        // The check opens its own panel when it fails, so the server's message follows only if her
        // balances would have sufficed.
        if (CheckCurrencyAmont()) ShowMessage(answer);
        return;
    }

    if (const int popularity = answer["fashion_stats"].TryGetInt("total_added"); popularity > 0) {
        RewardAnimations::Instance->IncreasePopularityAnimation(buyButton->node->WorldPosition(), popularity,
                                                                LerpType::MirrorSlerp);
    }
    Ports::tutorialHooks.onMallItemsCheckoutDone();
    // Must come before `onCheckoutEvent`, whose listeners find the goods in `checkedOut`.
    // `boughtItems` is left alone, so these colours stay off the shelf.
    checkedOut = std::exchange(items, {});
    ShowItems();
    onCheckoutEvent();
    GUIManager::instance->UpdatePlayerResources();
}

// Showing

void StoresCartController::ShowItems() {
    cartScrollerController.data = items;
    cartScrollerController.ReloadData();
    UpdatePrices();
}

CartTotals StoresCartController::Totals() const {
    // This overload reads the loyalty card from `PlayerData`; the one below takes the protocol's
    // percentage instead.
    if (!protocol->discountPercent) return CartTotals::Of(items);
    return CartTotals::Of(items, protocol->discountPercent(), protocol->countsLostFashionPoints);
}

void StoresCartController::UpdatePrices() {
    const int count = static_cast<int>(items.size());
    cartSummaryView->ShowTotals(Totals(), protocol->salePercent ? protocol->salePercent() : 0);
    // A limit of 0 stands for none and also turns the warning off. With the default values a cart
    // of 90 entries warns and one of 89 does not; a load may change the limit, but not the warning
    // threshold.
    const int limit = protocol->hasItemLimit ? maxAmountOfItemsInCart : 0;
    cartSummaryView->ShowCount(count, limit, limit > 0 && count >= warningAmountOfItemsInCart);
}

} // namespace velmora
