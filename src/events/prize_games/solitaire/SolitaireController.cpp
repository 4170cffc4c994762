/*
 * Runs the solitaire scene as a zone list or a card table, and lets the server decide which: an
 * answer with "zones" brings up the list, any other starts the game. Opening a zone, leaving it
 * and buying cards each end in GetEventData when the server accepts, so the scene is rebuilt from
 * a fresh answer instead of being patched. The requests for these three steps hold the click guard
 * that the card table shares, and none of them starts while it is up.
 */
#include "events/prize_games/solitaire/SolitaireController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"
#include "events/prize_games/solitaire/SolitaireBuyExtraCardsPopupController.h"
#include "events/prize_games/solitaire/SolitaireZoneView.h"
#include "events/prize_games/solitaire/SolitaireZonesController.h"
#include "events/prize_games/solitaire/table/SolitaireGameController.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireController);

void SolitaireController::OnCreate() {
    instance = this;
    // The table gets the same guard and blocker as this controller, so a request on either side
    // blocks taps on the other.
    gameController->buttonControl = buttonControl;
    gameController->raycastBlocker = raycastBlocker;
    gameController->rewardsController->onThumbClick.Connect(this, &SolitaireController::OnClickThumb);
    btnBack->onClick.Connect(this, &SolitaireController::OnClickBack);
    frame.LeaveInsideOnBack([this] { return isGameActive; }, {this, &SolitaireController::OnClickBack});
    btnExitZone->onClick.Connect(this, &SolitaireController::OnClickDirectExitZone);
    btnBuyExtraCards->onClick.Connect(this, &SolitaireController::OnClickOpenBuyExtraCardsPopup);
    buyExtraCardsPopup->btnBuy->onClick.Connect(this, &SolitaireController::OnClickBuyExtraCards);
    spendingPrompt.shouldDiamondsConfirmationShow = false;
    // Without an adopted event, the id stays as it was.
    eventId = frame.Adopt(eventType, EventGameFrame::Countdown::Kept).value_or(eventId);
}

void SolitaireController::OnDetach() {
    // Another controller may have taken the place already, and its pointer must not be cleared.
    if (instance == this) instance = {};
}

void SolitaireController::OnStarted() {
    buttonControl->isButtonClicked.Release();
    raycastBlocker->SetActive(false);
    frame.Start({.art = dynamicTexturesHandler, .requestAfterArt = true, .performance = Performance::High},
                {this, &SolitaireController::GetEventData});
}

// The state

void SolitaireController::GetEventData() {
    WebCom::instance->Request(this, "event/solitaire/get/data", {}, &SolitaireController::OnEventData);
}

void SolitaireController::OnEventData(const Json& answer) {
    // Without a first state there is nothing to show, so the scene is left. This is asked before
    // the answer is counted, while it still is the first.
    if (frame.AwaitsFirstAnswer() && (IsRefusal(answer) || !answer.IsObject()))
        return frame.LeaveAfterFailedFirstAnswer(answer);
    frame.CountAnswer();
    if (answer.Has("zones")) {
        isGameActive = false;
        currentZoneId.clear();
        gameController->node->SetActive(false);
        zoneList->SetActive(true);
        ShowZoneList(answer);
    } else {
        isGameActive = true;
        currentZoneId = answer.At("zoneId").Text();
        gameController->node->SetActive(true);
        zoneList->SetActive(false);
        // The last stage's offer must not stand while the new packs are on their way.
        // OnExtraCardsPacks raises the flag again if there is something to buy.
        canBuyExtraCardsForCurrentStage = false;
        GetExtraCardsPacks();
        gameController->StartGame(answer);
    }
}

void SolitaireController::ShowZoneList(const Json& answer) {
    const std::vector<SolitaireZoneSimpleData> zones = SolitaireZoneSimpleData::ParseList(answer);
    // The label counts down to the last payable zone that turns free; a zone without that time has no countdown. It
    // counts the zone's own seconds, so that it reads as that zone's timer: a timer shows 00:00:00 for a whole second
    // before it ends, so the label goes a second after the zone's time.
    goTimeLeft->SetActive(false);
    txtTimeLeft->StopCountdown();
    // Each zone that counts down starts the label anew, so the last such zone in list order sets
    // it: 300 and then 120 seconds run from 120.
    for (const SolitaireZoneSimpleData& zone : zones) {
        if (!zone.CountsDownToFree()) continue;
        goTimeLeft->SetActive(true);
        txtTimeLeft->StartCountdown(zone.timeToNextFreeDeck, {this, [this] { goTimeLeft->SetActive(false); }});
    }
    zonesController->PopulateData(zones, this);
    GUIManager::instance->TransitionToThisScene();
}

// Zones

void SolitaireController::OnZoneClicked(Ref<SolitaireZoneView> zoneView) {
    if (buttonControl->isButtonClicked || !zoneView) return;
    // The id and the price are taken out of the view now, because the payment may be confirmed
    // later, when the view could hold another zone.
    const std::string zoneId = zoneView->zoneData.id;
    const Price price = zoneView->zoneData.unlockPrice;
    // A free zone opens at once, without the spending prompt.
    if (price.amount == 0) return SendZoneOpening(zoneId);
    spendingPrompt.Pay(price, Tests::EveryCurrency, {this, [this, zoneId] { SendZoneOpening(zoneId); }});
}

void SolitaireController::SendZoneOpening(const std::string& zoneId) {
    // Asked again although OnZoneClicked has checked it: another request may have started while
    // the prompt was open.
    if (buttonControl->isButtonClicked) return;
    WebCom::instance->Request(this, "event/solitaire/open/zone", {{"zone_id", zoneId}},
                              &SolitaireController::OnZoneOpened,
                              {.holding = buttonControl->isButtonClicked, .refreshesBalances = true});
}

void SolitaireController::OnZoneOpened(const Json& answer) {
    buyExtraCardsPopup->Hide();
    // On a refusal the zone list stays up, with the server's message over it.
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    zoneList->SetActive(false);
    GetEventData();
}

void SolitaireController::OnClickBack() {
    if (!isGameActive) return;
    // With everything collected no game is left to lose, so the question is skipped.
    if (gameController->everythingIsCollectedMessage->IsActive()) return ExitZone();
    GUIManager::instance->OpenConfirmationPopup(Translate("Event_Solitaire_SureYouWantToExitGame"),
                                                {this, &SolitaireController::ExitZone});
}

// This button leaves without the question that OnClickBack asks.
void SolitaireController::OnClickDirectExitZone() {
    ExitZone();
}

void SolitaireController::ExitZone() {
    if (buttonControl->isButtonClicked) return;
    WebCom::instance->Request(this, "event/solitaire/exit/zone", {}, &SolitaireController::OnZoneLeft,
                              {.holding = buttonControl->isButtonClicked});
}

void SolitaireController::OnZoneLeft(const Json& answer) {
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    // The table winds up its game before its node is hidden, and only then is the new state
    // requested.
    gameController->OnExitZone();
    gameController->rewardWonPopup->Hide();
    gameController->node->SetActive(false);
    raycastBlocker->SetActive(false);
    // The table shares this guard; left up, it would make OnZoneClicked ignore taps on the list
    // that comes next.
    buttonControl->isButtonClicked.Release();
    GetEventData();
}

// Extra cards

void SolitaireController::GetExtraCardsPacks() {
    WebCom::instance->Request(this, "event/solitaire/get/extraCards", {}, &SolitaireController::OnExtraCardsPacks);
}

void SolitaireController::OnExtraCardsPacks(const Json& answer) {
    const std::vector<SolitaireBuyExtraCardsBubbleData> packs = SolitaireBuyExtraCardsBubbleData::ParseList(answer);
    // An object without a pack offers nothing to buy, so the empty deck says that no cards are left.
    canBuyExtraCardsForCurrentStage = answer.IsObject() && !packs.empty();
    if (canBuyExtraCardsForCurrentStage) buyExtraCardsPopup->PopulateData(packs);
    // Comes last, so that the deck is checked once the flag and the packs are those of the new
    // offer.
    gameController->closedCardsDeck->CheckStatus();
}

void SolitaireController::OnClickOpenBuyExtraCardsPopup() {
    buyExtraCardsPopup->Show();
}

void SolitaireController::OnClickBuyExtraCards() {
    const SolitaireBuyExtraCardsBubbleData* selected = buyExtraCardsPopup->Selected();
    // The price shown in the prompt is that of the pack chosen now; with none chosen, nothing
    // happens.
    if (buttonControl->isButtonClicked || !selected) return;
    spendingPrompt.Pay(selected->price, Tests::EveryCurrency,
                       {this, &SolitaireController::OnClickBuyExtraCardsConfirm});
}

void SolitaireController::OnClickBuyExtraCardsConfirm() {
    // The choice is read afresh instead of being carried over from the click: hiding the popup
    // resets the row and new packs replace the old, so an earlier pointer might no longer hold.
    const SolitaireBuyExtraCardsBubbleData* selected = buyExtraCardsPopup->Selected();
    if (buttonControl->isButtonClicked || !selected) return;
    WebCom::instance->Request(this, "event/solitaire/buy/extraCards",
                              {{"zone_id", currentZoneId}, {"extra_cards_id", selected->id}},
                              &SolitaireController::OnExtraCardsBought, {.holding = buttonControl->isButtonClicked});
}

void SolitaireController::OnExtraCardsBought(const Json& answer) {
    // A refusal changes nothing here: the popup stays open and the choice stands.
    if (!IsAccepted(answer)) return;
    // The bought cards reach the table through a new state, which also asks for the packs again.
    GetEventData();
    buyExtraCardsPopup->Hide();
    GUIManager::instance->UpdatePlayerResources();
}

// Rewards

void SolitaireController::OnClickThumb(Ref<EventItemThumbView> thumbView) {
    if (!thumbView) return;
    const ItemsPreviewType type = Utilities::MapItemTypeToPreviewEnumType(thumbView->data->type);
    // An item type that has no preview makes the tap do nothing.
    if (type == ItemsPreviewType::None) return;
    ItemsPreviewPopup::OpenEventItem(type, {thumbView->data->rawData});
}

} // namespace velmora
