/*
 * Declares the controller that joins the gift shelf, the heart exchange and the opening popups of
 * the gifts event. Taps come in through the public OnClick handlers, and server answers come in as
 * Json through OnData, OnExchanged, OnBought and OnConsumed. The purchase and consume pairs carry
 * the gift's view along as a parameter, so an answer can be applied to the gift it was asked for
 * rather than to whichever menu is open by then. The parsed event state is in data, and the item
 * views show it.
 */
#pragma once

#include <string>

#include "base/Tracked.h"
#include "core/net/TapGuard.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/InputField.h"
#include "events/model/EventGameFrame.h"
#include "events/prize_games/gifts/EventGiftsData.h"
#include "events/prize_games/gifts/EventGiftsItemView.h"
#include "notices/opened_items/EventGiftOpenedItemsPopup.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The scene "EventGifts": she buys hearts with diamonds, gift boxes with hearts or diamonds, and opens them for
/// rewards, some of which are pieces of the event's collection in the drawer below.
class EventGiftsController : public Component {
public:
    static constexpr char kType[] = "gifts";
    // One value for the whole program rather than one per scene: it outlives the controller, so a
    // new instance starts with whatever id was left here.
    static inline std::string eventId;

    void RequestData();

    void OnValueChangeExchangeInput(const std::string& input);
    void OnClickExchange();
    void OnClickOpenItemMenu(EventGiftsItemView* itemView);
    void OnClickCloseCurrentItemMenu();
    void OnClickBuyItemWithDiamonds();
    void OnClickBuyItemWithEventCurrency();
    void OnClickConsumeForFree();
    void OnClickConsumeForPrice();
    void OnItemThumbClick(const Ref<EventItemThumbView>& thumb);

    // The parsed answer is held by value, and each item view keeps its own copy of its record, so
    // a count changed in one place does not change in the other.
    EventGiftsEventData data;
    PIECES(EventGiftsItemView, items);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;

    void SetLoadingCircleActive(bool isActive);
    bool IsBusy() const;
    void OnData(const Json& answer);
    void ShowHearts();
    void ResetExchange();
    void ShowDiscount(const EventGiftsItemData& first);
    void OnDiscountEnded();
    void FillRewards(const Json& answer);
    void OnExchanged(const Json& answer);
    // The item is a Ref passed by value, so it can be handed on to OnBought without relying on
    // currentItemWithOpenMenu, which may point to another gift by then.
    void SendPurchase(Ref<EventGiftsItemView> item, bool withDiamonds);
    void OnBought(Ref<EventGiftsItemView> item, const Json& answer);
    void SendConsume(Ref<EventGiftsItemView> item, bool isPaid);
    void OnConsumed(Ref<EventGiftsItemView> item, const Json& answer);

    PIECE(DynamicTexturesHandler, dynamicTexturesHandler);
    PIECE(Label, eventCurrencyValueInPossessionText);
    PIECE(Label, eventCurrencyAmountInPopup);
    PIECE(Button, btnOpenExchange);
    PIECE(PopupController, exchangePopup);
    PIECE(InputField, currencyExchangeInputField);
    PIECE(Label, eventCurrencyValueToGetAfterExchangeEvent);
    PIECE(Button, btnExchange);
    PIECE(PopupController, consumeWithNoPricePopup);
    PIECE(Button, btnConsumeForFree);
    PIECE(PopupController, consumeWithPricePopup);
    PIECE(Button, btnConsumeForPrice);
    PIECE(Label, consumePrice);
    PIECE(Label, consumeDescription);
    PIECE(EventGiftOpenedItemsPopup, openedItemsPopup);
    PIECE(Node, objDiscountTimeLeft);
    PIECE(Timer, txtDiscountTimeLeft);
    PIECE(Node, objFreeOpen);
    PIECE(Label, txtFreeOpen);
    PIECE(RewardsDrawer, rewardsDrawer);
    PIECE(Label, txtRewardsCount);
    PIECE(Node, goLoading);

    EventGameFrame frame;
    Ref<EventGiftsItemView> currentItemWithOpenMenu;
    // Keyed by reward id, so an id has one thumb at most, and inserting the same id again does not
    // add a second.
    std::map<int, Ref<EventItemThumbView>> rewardsById;
    bool areRewardsInitialized = false;
    bool isLoading = false;
    TapGuard isButtonClicked;
    SpendingPrompt spending;
};

} // namespace velmora
