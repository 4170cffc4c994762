/*
 * Runs the closed deck: its count, the picture for that count, and whether the next card is free
 * or priced. The countdown settles the last: while it runs the price is shown, and when it ends
 * the next card is free. Each change of the count is followed by ShowCount, which also refreshes
 * the pile, and the free card's notification is planned from the countdown and the count together.
 */
#include "events/prize_games/solitaire/table/SolitaireClosedCardsDeck.h"

#include "engine/time/Time.h"
#include "events/popup/EventsPopupController.h"
#include "events/prize_games/solitaire/SolitaireController.h"
#include "events/prize_games/solitaire/table/CardShake.h"
#include "events/prize_games/solitaire/table/SolitaireRules.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireClosedCardsDeck);

void SolitaireClosedCardsDeck::OnCreate() {
    priceObject->SetActive(false);
    timerToNextFreeCardObject->SetActive(false);
}

void SolitaireClosedCardsDeck::PopulateData(int count, int freeCardInterval, int timeToNextFreeCard, Price cardPrice) {
    timeForFreeCard = freeCardInterval;
    price = cardPrice;
    priceView->Show(price);
    if (timeToNextFreeCard > 0) {
        StartFreeCardTimer(timeToNextFreeCard);
    } else {
        // No wait left means the free card is ready, so the end of a countdown is played at once,
        // which also stops one from earlier data.
        OnFreeCardTimerEnd();
    }
    cardsCount = count;
    ShowCount();
    // Comes last because it reads both the running countdown and the new count.
    PlanFreeCardNotification();
}

void SolitaireClosedCardsDeck::StartFreeCardTimer(int seconds) {
    nextExtraCardIsFree = false;
    priceObject->SetActive(true);
    timerToNextFreeCardObject->SetActive(true);
    timerToNextFreeCardText->StartCountdown(seconds, this, {this, &SolitaireClosedCardsDeck::OnFreeCardTimerEnd});
}

void SolitaireClosedCardsDeck::OnFreeCardTimerEnd() {
    timerToNextFreeCardText->StopCountdown();
    priceObject->SetActive(false);
    timerToNextFreeCardObject->SetActive(false);
    nextExtraCardIsFree = true;
}

void SolitaireClosedCardsDeck::PlanFreeCardNotification() const {
    const int seconds = timerToNextFreeCardText->IsCounting() ? timerToNextFreeCardText->SecondsLeft() : 0;
    const Ref<SolitaireController> scene = SolitaireController::instance;
    // A wait of 600 seconds with only 500 left of the event cancels the notification, and so does
    // an empty deck.
    if (seconds > 0 && scene && seconds < scene->TimeLeftUntilEndOfEvent() && cardsCount > 0) {
        NotificationManager::ScheduleSolitaireFreeCard(seconds, SolitaireController::eventId);
    } else {
        NotificationManager::CancelNotificationByType(NotificationType::EventSolitaireFreeCard);
    }
}

void SolitaireClosedCardsDeck::ShowCount() {
    cardsInDeckText->SetText(std::to_string(cardsCount));
    CheckStatus();
}

void SolitaireClosedCardsDeck::CheckStatus() {
    using enum SolitaireRules::PileImage;
    const SolitaireRules::PileImage pile = SolitaireRules::PileImageFor(cardsCount);
    objDeck->SetActive(pile != Empty);
    ALotCardsLeftImage->SetActive(pile == ALot);
    AFewCardsLeftImage->SetActive(pile == AFew);
    ALittleCardsLeftImage->SetActive(pile == ALittle);
    const Ref<SolitaireController> scene = SolitaireController::instance;
    const bool canBuy = scene && scene->canBuyExtraCardsForCurrentStage;
    // Only an empty deck shows one of these two; with no scene it counts as unable to buy.
    objBuyExtraCards->SetActive(pile == Empty && canBuy);
    objNoMoreCardsAvailable->SetActive(pile == Empty && !canBuy);
}

void SolitaireClosedCardsDeck::TakeCard() {
    if (cardsCount == 0) return;
    --cardsCount;
    ShowCount();
    // A running countdown means the card drawn was not the free one, so the wait goes on and is
    // not started afresh.
    if (!timerToNextFreeCardText->IsCounting()) {
        StartFreeCardTimer(timeForFreeCard);
        EventsPopupController::UpdateEventNotification(SolitaireController::eventId, false);
    }
    // Planned again even when the countdown was already running, as the last card may just have
    // gone.
    PlanFreeCardNotification();
}

void SolitaireClosedCardsDeck::TakeCardWithoutTimerActivation() {
    cardsCount = std::max(0, cardsCount - 1);
    ShowCount();
}

void SolitaireClosedCardsDeck::AddCards(int count) {
    cardsCount += count;
    ShowCount();
}

void SolitaireClosedCardsDeck::OnExit() {
    // Stopped so that its end can't change the deck after the exit; the planned notification is
    // not touched here.
    timerToNextFreeCardText->StopCountdown();
    Shake(false);
}

void SolitaireClosedCardsDeck::Shake(bool on) {
    shake.Stop();
    objDeck->SetRotation(0);
    if (on) shake = StartRoutine(CardShake(objDeck.Get(), shakeAngle, shakePeriod));
}

} // namespace velmora
