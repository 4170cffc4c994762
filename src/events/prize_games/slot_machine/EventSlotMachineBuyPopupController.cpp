#include "events/prize_games/slot_machine/EventSlotMachineBuyPopupController.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "events/prize_games/slot_machine/EventSlotMachine.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

const char* PacketsRouteOf(int type) {
    if (type == EventSlotMachineBuyPopupController::Jokers) return "event/slot/get/joker/packets";
    if (type == EventSlotMachineBuyPopupController::Multiplier) return "event/slot/get/multiplier/packets";
    return "event/slot/get/extra/row/packets";
}

const char* PurchaseRouteOf(int type) {
    if (type == EventSlotMachineBuyPopupController::Jokers) return "event/slot/buy/joker";
    if (type == EventSlotMachineBuyPopupController::Multiplier) return "event/slot/buy/bonus/multiplier";
    return "event/slot/buy/extra/row/packets";
}

} // namespace

REGISTER_COMPONENT(EventSlotMachineBuyPopupController);

void EventSlotMachineBuyPopupController::OnCreate() {
    popupController->onShow.Connect(this, &EventSlotMachineBuyPopupController::OnBuyPopupShow);
    popupController->onHide.Connect(this, &EventSlotMachineBuyPopupController::OnBuyPopupHide);
    btnBuy->onClick.Connect(this, &EventSlotMachineBuyPopupController::OnBuyClick);
    // These packets never ask before diamonds are spent; only missing emeralds are offered.
    spendingPrompt.shouldDiamondsConfirmationShow = false;
}

void EventSlotMachineBuyPopupController::Open(int type) {
    packetsAnswer.Renew();
    // The circle goes however the request ends; without packets the popup stays empty, to be closed.
    WebCom::instance->Request(packetsAnswer, PacketsRouteOf(type), {},
                              [this, type](const Json& answer) { OnPackets(answer, type); },
                              {.onEnd = {packetsAnswer, [this] { loadingCircle->SetActive(false); }}});
    popupController->Show();
}

void EventSlotMachineBuyPopupController::OnBuyPopupShow() {
    selectedBubble = 0;
    packRow->SetDefaultState();
    loadingCircle->SetActive(true);
    containerBuyBubbles->SetActive(false);
    btnBuy->SetInteractable(false);
}

void EventSlotMachineBuyPopupController::OnBuyPopupHide() {
    selectedBubble = 0;
    txtTitle->node->SetActive(false);
    btnBuy->SetInteractable(false);
}

void EventSlotMachineBuyPopupController::OnPackets(const Json& answer, int type) {
    currentType = type;
    const std::vector<BuyBubbleData> packets = BuyBubbleData::ParseList(answer);
    buyButtonLoadingCircle->SetActive(false);
    containerBuyBubbles->SetActive(true);
    ShowPackets(packets, type == Jokers);
    const bool isMultiplier = type == Multiplier;
    txtTitle->node->SetActive(!isMultiplier);
    titleDoubleCoin->SetActive(isMultiplier);
    if (!isMultiplier) {
        txtTitle->SetText(
            Translate(type == Jokers ? "eventslotmachine_popup_more_jokers" : "eventslotmachine_popup_activate_row"));
    }
    btnBuy->SetInteractable(true);
}

// Jokers show their number with the joker; hours and the rest of the event show the timer.
void EventSlotMachineBuyPopupController::ShowPackets(const std::vector<BuyBubbleData>& packets, bool isJokers) {
    std::vector<PriceBubbles::Pack> shown;
    for (const BuyBubbleData& packet : packets) {
        // Packets are paid in diamonds or emeralds; what names neither is shown as emeralds.
        const Resource currency = packet.price.currency == Resource::Diamonds ? Resource::Diamonds : Resource::Emeralds;
        shown.push_back({.amount = ParseInt(packet.amount).value_or(0), .price = {currency, packet.price.amount}});
    }
    for (BuyExtraBubbleView* bubble : packRow->bubbles) {
        bubble->SetSentence(isJokers ? "{0}x" : "+{0}");
        bubble->SetIcon(isJokers ? jokerIcon : timerIcon);
    }
    packRow->ShowPacks(shown);
    for (size_t index = 0; index < packets.size() && index < packRow->bubbles.size(); ++index) {
        BuyExtraBubbleView& bubble = *packRow->bubbles[index];
        // A packet for the rest of the event has no number of hours: the words say so under an endless sign.
        const bool isUnlimited = packets[index].amount == "unlimited";
        if (isUnlimited) bubble.SetAmountWords("∞");
        if (!isJokers) bubble.SetUnitText(Translate(UnitTagOf(packets[index].amount)));
    }
}

// "+1 hour", not "+1 hours": one hour takes the word in the singular.
std::string_view EventSlotMachineBuyPopupController::UnitTagOf(const std::string& amount) {
    if (amount == "unlimited") return "eventslotmachine_activate_until_the_end";
    return ParseInt(amount) == 1 ? "global_time_hour" : "global_time_hours";
}

void EventSlotMachineBuyPopupController::OnBuyClick() {
    if (isBuying || currentType == 0) return;
    const std::optional<size_t> chosen = packRow->SelectedIndex();
    if (!chosen) return;
    selectedBubble = static_cast<int>(*chosen) + 1;
    price = *packRow->SelectedPrice();
    spendingPrompt.Pay(price, Tests::Gems, {this, &EventSlotMachineBuyPopupController::SendPurchase});
}

void EventSlotMachineBuyPopupController::SendPurchase() {
    if (isBuying || selectedBubble == 0) return;
    PostFields fields;
    if (currentType == TopRow) fields.Add("row", "1");
    if (currentType == BottomRow) fields.Add("row", "3");
    fields.Add("packet", selectedBubble);
    buyButtonLoadingCircle->SetActive(true);
    btnBuy->SetInteractable(false);
    // The busy mark goes however the purchase ends; the button reacts again only once the popup is filled anew, so
    // that a purchase that may have gone through is not sent twice.
    WebCom::instance->Request(
        this, PurchaseRouteOf(currentType), std::move(fields), &EventSlotMachineBuyPopupController::OnPurchaseDone,
        {.holding = isBuying, .onEnd = {this, [this] { buyButtonLoadingCircle->SetActive(false); }}});
}

void EventSlotMachineBuyPopupController::OnPurchaseDone(const Json&) {
    // Whatever the server said, the refreshed data shows what she has now.
    GUIManager::instance->UpdatePlayerResources();
    if (mainEventController) mainEventController->GetEventData();
    popupController->Hide();
}

} // namespace velmora
