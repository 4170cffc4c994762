#include "events/prize_games/slot_machine/EventSlotMachineBuyPopupController.h"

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
    for (size_t index = 0; index < buyBubbles.size(); ++index)
        buyBubbles[index]->button->onClick.Connect(this, [this, index] { OnBubbleClick(index); });
    // These packets never ask before diamonds are spent; only missing emeralds are offered.
    spendingPrompt.shouldDiamondsConfirmationShow = false;
}

void EventSlotMachineBuyPopupController::Open(int type) {
    packetsAnswer.Renew();
    WebCom::instance->Request(packetsAnswer, PacketsRouteOf(type), {},
                              [this, type](const Json& answer) { OnPackets(answer, type); });
    popupController->Show();
}

void EventSlotMachineBuyPopupController::OnBuyPopupShow() {
    selectedBubble = 0;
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
    loadingCircle->SetActive(false);
    containerBuyBubbles->SetActive(true);
    for (size_t index = 0; index < buyBubbles.size(); ++index) {
        const bool isFilled = index < packets.size();
        buyBubbles[index]->node->SetActive(isFilled);
        if (isFilled) buyBubbles[index]->PopulateData(packets[index], type == Jokers);
    }
    const bool isMultiplier = type == Multiplier;
    txtTitle->node->SetActive(!isMultiplier);
    titleDoubleCoin->SetActive(isMultiplier);
    if (!isMultiplier) {
        txtTitle->SetText(
            Translate(type == Jokers ? "eventslotmachine_popup_more_jokers" : "eventslotmachine_popup_activate_row"));
    }
    btnBuy->SetInteractable(true);
}

void EventSlotMachineBuyPopupController::OnBubbleClick(size_t index) {
    for (size_t each = 0; each < buyBubbles.size(); ++each) buyBubbles[each]->Highlight(each == index);
}

void EventSlotMachineBuyPopupController::OnBuyClick() {
    if (isBuying || currentType == 0) return;
    const auto highlighted = std::ranges::find_if(
        buyBubbles, [](const auto& bubble) { return bubble->node->IsActiveInTree() && bubble->IsHighlighted(); });
    if (highlighted == buyBubbles.end()) return;
    selectedBubble = static_cast<int>(highlighted - buyBubbles.begin()) + 1;
    price = (*highlighted)->Shown();
    spendingPrompt.Pay(price, {this, &EventSlotMachineBuyPopupController::SendPurchase});
}

void EventSlotMachineBuyPopupController::SendPurchase() {
    if (isBuying || selectedBubble == 0) return;
    PostFields fields;
    if (currentType == TopRow) fields.Add("row", "1");
    if (currentType == BottomRow) fields.Add("row", "3");
    fields.Add("packet", selectedBubble);
    buyButtonLoadingCircle->SetActive(true);
    btnBuy->SetInteractable(false);
    WebCom::instance->Request(this, PurchaseRouteOf(currentType), std::move(fields),
                              &EventSlotMachineBuyPopupController::OnPurchaseDone, {.holding = isBuying});
}

void EventSlotMachineBuyPopupController::OnPurchaseDone(const Json&) {
    // Whatever the server said, the refreshed data shows what she has now.
    buyButtonLoadingCircle->SetActive(false);
    GUIManager::instance->UpdatePlayerResources();
    if (mainEventController) mainEventController->GetEventData();
    popupController->Hide();
}

} // namespace velmora
