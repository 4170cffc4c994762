/*
 * Runs the gift event scene, where gifts are bought with hearts or diamonds and then opened, and
 * diamonds are exchanged for hearts. RequestData fetches the whole state and OnData redraws it, at
 * the start, after a gift is opened and when a discount ends. A purchase goes from an open menu
 * through SendPurchase to OnBought, whose popup leads on to SendConsume and OnConsumed.
 * currentItemWithOpenMenu carries the chosen gift between these steps, isButtonClicked holds back
 * a second tap during a request, and isLoading blocks the menus.
 */
#include "events/prize_games/gifts/EventGiftsController.h"

#include "core/net/WebCom.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {

REGISTER_COMPONENT(EventGiftsController);

void EventGiftsController::OnCreate() {
    for (const Ref<EventGiftsItemView>& item : items) {
        // Only the opening button has to say which gift it belongs to. The other three act on the
        // gift whose menu is open, so all gifts share their handlers.
        item->btnItem->onClick.Connect(this, [this, item] { OnClickOpenItemMenu(item.Get()); });
        item->btnCloseMenu->onClick.Connect(this, &EventGiftsController::OnClickCloseCurrentItemMenu);
        item->btnBuyWithHearts->onClick.Connect(this, &EventGiftsController::OnClickBuyItemWithEventCurrency);
        item->btnBuyWithDiamonds->onClick.Connect(this, &EventGiftsController::OnClickBuyItemWithDiamonds);
    }
    btnOpenExchange->onClick.Connect(this, [this] { exchangePopup->Show(); });
    currencyExchangeInputField->onValueChanged.Connect(this, &EventGiftsController::OnValueChangeExchangeInput);
    btnExchange->onClick.Connect(this, &EventGiftsController::OnClickExchange);
    btnConsumeForFree->onClick.Connect(this, &EventGiftsController::OnClickConsumeForFree);
    btnConsumeForPrice->onClick.Connect(this, &EventGiftsController::OnClickConsumeForPrice);
    rewardsDrawer->onThumbClick.Connect(this, &EventGiftsController::OnItemThumbClick);
}

void EventGiftsController::OnStarted() {
    // This scene checks its event as it starts, and does nothing more for another.
    const std::optional<std::string> adopted = frame.Adopt(kType);
    if (adopted) eventId = *adopted;
    // A guard still held from an earlier run of the scene would block every purchase.
    isButtonClicked.Release();
    frame.Start({.art = dynamicTexturesHandler.Get(), .countedAnswers = 1}, {this, &EventGiftsController::RequestData});
    // Only an adopted event listens for gifts consumed in the inventory; each one loads the data
    // again.
    if (adopted) EventsData.OnInventoryGiftConsume = {this, &EventGiftsController::RequestData};
}

void EventGiftsController::OnDisable() {
    // The callback lives in shared event data, so it is cleared here, or it would go on calling a
    // controller that is disabled.
    EventsData.OnInventoryGiftConsume = {};
}

// The busy circle stands in for the loading screen once that has gone.

void EventGiftsController::SetLoadingCircleActive(bool isActive) {
    // The flag is set even while the loading screen hides the circle, so IsBusy holds in both
    // cases.
    isLoading = isActive;
    if (!frame.IsLoading()) goLoading->SetActive(isActive);
}

bool EventGiftsController::IsBusy() const {
    return isLoading;
}

// The data

void EventGiftsController::RequestData() {
    WebCom::instance->Request(this, "event/gifts/get/data", {}, &EventGiftsController::OnData);
    SetLoadingCircleActive(true);
}

void EventGiftsController::OnData(const Json& answer) {
    SetLoadingCircleActive(false);
    // Only a failed first answer leaves the scene, since there is nothing to show yet.
    if (frame.AwaitsFirstAnswer() && (IsRefusal(answer) || !answer.IsObject())) {
        return frame.LeaveAfterFailedFirstAnswer(answer);
    }
    // A later answer that cannot be read keeps the shelf, the hearts and the drawer as they were.
    if (!answer.IsObject()) return;
    data = EventGiftsEventData::Parse(answer);
    // The shorter of the two lists sets the end: with three views and two gifts, the third view is
    // left untouched.
    for (size_t i = 0; i < items.size() && i < data.items.size(); ++i)
        items[i]->PopulateData(data.items[i], data.exchangeRate);
    ShowHearts();
    ResetExchange();

    if (!data.items.empty()) {
        const EventGiftsItemData& first = data.items.front();
        txtFreeOpen->SetText(first.datetime_open_free_after);
        // Without a moment the row would read "Free open after" and nothing; it shows once one comes.
        objFreeOpen->SetActive(!first.datetime_open_free_after.empty());
        // The time comes as text. If it cannot be read it counts as 0, and no notification is
        // scheduled.
        const int untilFree = ParseInt(first.timestamp_until_free_open).value_or(0);
        if (untilFree > 0) NotificationManager::ScheduleGiftsFreeOpen(untilFree, eventId);
        ShowDiscount(first);
    }
    FillRewards(answer);
    frame.CountAnswer();
}

void EventGiftsController::ShowHearts() {
    eventCurrencyValueInPossessionText->SetText(std::to_string(data.hearts));
    eventCurrencyAmountInPopup->SetText(std::to_string(data.hearts));
}

void EventGiftsController::ResetExchange() {
    currencyExchangeInputField->SetText("1");
    // The field was just set to 1, so the hearts to get equal the rate itself.
    eventCurrencyValueToGetAfterExchangeEvent->SetText(std::to_string(data.exchangeRate));
}

void EventGiftsController::ShowDiscount(const EventGiftsItemData& first) {
    // Fractions are cut off: "90.7" gives 90 seconds, and "0.4" gives 0 and so counts as ended.
    const int discountTimeLeft = static_cast<int>(ParseDouble(first.timestamp_until_discount_end).value_or(0));
    // A discount with no time left, or none that reads, is not shown: its block would stand at 00:00:00 with no
    // reload to come. An answer without a discount also stops the countdown of an earlier one, so that it reloads
    // nothing behind the hidden block.
    if (first.timestamp_until_discount_end == "0" || discountTimeLeft <= 0) {
        txtDiscountTimeLeft->StopCountdown();
        objDiscountTimeLeft->SetActive(false);
        return;
    }
    objDiscountTimeLeft->SetActive(true);
    txtDiscountTimeLeft->StartCountdown(discountTimeLeft, this, {this, &EventGiftsController::OnDiscountEnded});
    consumeDescription->SetText(
        Translate("event_gift_consumeorwait_2",
                  "<color=#ff0084>" + Utilities::GetFormattedRemainingTime(discountTimeLeft) + "</color>"));
    NotificationManager::ScheduleGiftsDiscountEnd(discountTimeLeft, eventId);
}

void EventGiftsController::OnDiscountEnded() {
    // The block is hidden at once; the new answer decides whether a discount is shown again.
    objDiscountTimeLeft->SetActive(false);
    RequestData();
}

// The collection in the drawer: built once, then brought up to date.

void EventGiftsController::FillRewards(const Json& answer) {
    const Json& progress = answer["event_items_progress"]["progress"];
    // An answer without progress leaves the drawer alone and does not mark it as built, so a later
    // one can still fill it.
    if (!progress.IsObject()) return;
    txtRewardsCount->SetText(progress.TryGetString("numOwned") + "/" + progress.TryGetString("numTotal"));
    for (const Json& reward : progress["rewards"].Items()) {
        EventItemThumbData thumb = EventItemThumbData::Parse(reward);
        thumb.collected = reward.TryGetInt("numOwned");
        thumb.neededToCollect = reward.TryGetInt("numAll");
        const int id = reward.TryGetInt("id");
        // The first pass creates the views and remembers them by id, which is how later passes
        // find them.
        if (!areRewardsInitialized) {
            EventItemThumbView* view = rewardsDrawer->AddReward(thumb, true);
            view->ToggleColorCorner(false);
            rewardsById[id] = view;
            continue;
        }
        const auto known = rewardsById.find(id);
        // After the first pass no views are added: an unknown id, a view that is gone or a changed
        // type is passed over.
        if (known == rewardsById.end() || !known->second || known->second->data->type != thumb.type) continue;
        // AddProgress gets the difference and not the total: with 2 shown and 5 in the answer it
        // is given 3.
        known->second->AddProgress(thumb.collected - known->second->data->collected);
    }
    areRewardsInitialized = true;
}

void EventGiftsController::OnItemThumbClick(const Ref<EventItemThumbView>& thumb) {
    const ItemsPreviewType kind = Utilities::MapItemTypeToPreviewEnumType(thumb->data->type);
    // Types without a preview ignore the tap.
    if (kind == ItemsPreviewType::None) return;
    ItemsPreviewPopup::OpenEventItem(kind, {thumb->data->rawData});
}

// Diamonds to hearts

void EventGiftsController::OnValueChangeExchangeInput(const std::string& input) {
    // While the field is empty, the last computed amount stays in place.
    if (input.empty()) return;
    eventCurrencyValueToGetAfterExchangeEvent->SetText(
        std::to_string(EventGiftsRules::HeartsForInput(input, data.exchangeRate)));
}

void EventGiftsController::OnClickExchange() {
    if (isButtonClicked) return;
    const std::optional<int> diamonds = EventGiftsRules::DiamondsToExchange(currencyExchangeInputField->Text());
    if (!diamonds) return;
    // The amount is copied at the tap, so editing the field before the payment goes through does
    // not change what is sent.
    PayOrTopUp({Resource::Diamonds, *diamonds}, Tests::Diamonds,
               {this, [this, credits = *diamonds] {
                    WebCom::instance->Request(this, "event/gifts/exchange", {{"credits", std::to_string(credits)}},
                                              &EventGiftsController::OnExchanged, {.holding = isButtonClicked});
                }});
}

void EventGiftsController::OnExchanged(const Json& answer) {
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    GUIManager::instance->UpdatePlayerResources();
    // An answer without "hearts" keeps the current number; OnBought does the same.
    data.hearts = answer.TryGetInt("hearts", data.hearts);
    ShowHearts();
    ResetExchange();
    exchangePopup->Hide();
}

// The buy menus, one open at a time

void EventGiftsController::OnClickOpenItemMenu(EventGiftsItemView* itemView) {
    if (IsBusy()) return;
    // Another gift's menu is closed first, while a tap on the same gift leaves its menu as it is.
    if (currentItemWithOpenMenu && currentItemWithOpenMenu.Get() != itemView) currentItemWithOpenMenu->CloseMenu();
    currentItemWithOpenMenu = itemView;
    itemView->OpenMenu();
}

void EventGiftsController::OnClickCloseCurrentItemMenu() {
    if (IsBusy() || !currentItemWithOpenMenu) return;
    currentItemWithOpenMenu->CloseMenu();
    currentItemWithOpenMenu = {};
}

void EventGiftsController::OnClickBuyItemWithDiamonds() {
    if (isButtonClicked || IsBusy() || !currentItemWithOpenMenu) return;
    // The gift is captured now, because another menu may be open by the time the payment
    // continues.
    PayOrTopUp({Resource::Diamonds, currentItemWithOpenMenu->DiamondsPrice}, Tests::Diamonds,
               {this, [this, item = currentItemWithOpenMenu] { SendPurchase(item, true); }});
}

void EventGiftsController::OnClickBuyItemWithEventCurrency() {
    if (isButtonClicked || IsBusy() || !currentItemWithOpenMenu) return;
    const Ref<EventGiftsItemView> item = currentItemWithOpenMenu;
    // Hearts are checked before emeralds. With 30 hearts and a price of 50 the exchange popup
    // opens and the purchase stops; she has to tap Buy again afterwards.
    if (data.hearts < item->EventCurrencyPrice) return exchangePopup->Show();
    if (PlayerData.emeralds < item->EmeraldsPrice) {
        return spending.CompleteEmeralds(item->EmeraldsPrice, {this, [this, item] { SendPurchase(item, false); }});
    }
    SendPurchase(item, false);
}

void EventGiftsController::SendPurchase(Ref<EventGiftsItemView> item, bool withDiamonds) {
    // The gift's view may be gone by the time a top-up has ended.
    if (!item) return;
    // The circle goes up before the request, and onEnd takes it down again, so OnBought need not
    // do so on either of its paths.
    SetLoadingCircleActive(true);
    WebCom::instance->Request(this, "event/gifts/buy/item",
                              {{"item_id", item->data.id}, {"withCredits", withDiamonds ? "1" : "0"}},
                              [this, item](const Json& answer) { OnBought(item, answer); },
                              {.holding = isButtonClicked, .onEnd = {this, [this] { SetLoadingCircleActive(false); }}});
}

void EventGiftsController::OnBought(Ref<EventGiftsItemView> item, const Json& answer) {
    if (!IsAccepted(answer)) {
        // A refusal without a reason shows no notification: an empty one would tell her nothing.
        if (answer.Has("message")) GUIManager::instance->ShowNotification(Translate(answer.TryGetString("message")));
        return;
    }
    // An empty cost is no cost, as "0" is: the priced dialog would ask her for a blank price.
    const std::string cost = answer.TryGetString("consume_cost", "0");
    if (!cost.empty() && cost != "0") {
        consumePrice->SetText(cost);
        consumeWithPricePopup->Show();
    } else {
        consumeWithNoPricePopup->Show();
    }
    data.hearts = answer.TryGetInt("hearts", data.hearts);
    ShowHearts();
    GUIManager::instance->UpdatePlayerResources();
    // The amount is raised locally, as a purchase does not load the data again.
    if (item) item->ShowOwned(item->data.amount + 1);
}

// Opening a gift

void EventGiftsController::OnClickConsumeForFree() {
    // The open menu still tells which gift was bought, so it must not be cleared between the
    // purchase and this tap.
    if (isButtonClicked || !currentItemWithOpenMenu) return;
    SendConsume(currentItemWithOpenMenu, false);
}

void EventGiftsController::OnClickConsumeForPrice() {
    if (isButtonClicked || !currentItemWithOpenMenu) return;
    PayOrTopUp({Resource::Diamonds, currentItemWithOpenMenu->data.consume_cost}, Tests::Diamonds,
               {this, [this, item = currentItemWithOpenMenu] { SendConsume(item, true); }});
}

void EventGiftsController::SendConsume(Ref<EventGiftsItemView> item, bool isPaid) {
    WebCom::instance->Request(this, "items/consume", {{"item_id", item->data.id}, {"price", isPaid ? "1" : "0"}},
                              [this, item](const Json& answer) { OnConsumed(item, answer); },
                              {.holding = isButtonClicked});
}

void EventGiftsController::OnConsumed(Ref<EventGiftsItemView> item, const Json& answer) {
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    GUIManager::instance->UpdatePlayerResources();
    // Either popup may have led here, so both are closed.
    consumeWithNoPricePopup->Hide();
    consumeWithPricePopup->Hide();
    const Json& warnings = answer["warning_messages"];
    // Warnings are passed on only as a list; in any other form an empty value takes their place.
    openedItemsPopup->Open(answer["rewards"], warnings.IsList() ? warnings : Json());
    // The local count never falls below zero and only bridges the time until the data requested
    // next arrives.
    if (item) item->ShowOwned(std::max(0, item->data.amount - 1));
    RequestData();
}

} // namespace velmora
