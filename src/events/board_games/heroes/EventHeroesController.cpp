/*
 * Drives the heroes' board: it asks the server for the state of the game, builds the road from the
 * answer, and turns taps into requests whose answers move the pawn or open a dialog. Moves, hero
 * dialogs, potions and challenges share one guard, isButtonClicked, which is handed to their
 * requests and released first thing in their answers. isNextMoveFree, set by the server's status,
 * by the end of the countdown or by a won fight, decides whether a move has to be paid for.
 * playerIndex is the pawn's tile, and the road must stand before the pawn is placed on it.
 */
#include "events/board_games/heroes/EventHeroesController.h"

#include <cmath>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "events/board_games/heroes/EventHeroesHeroChallengePopup.h"
#include "events/board_games/heroes/EventHeroesHeroChallengeResultPopup.h"
#include "events/board_games/heroes/EventHeroesHeroSimplePopup.h"
#include "events/board_games/heroes/EventHeroesHeroView.h"
#include "events/board_games/heroes/EventHeroesPathController.h"
#include "events/board_games/heroes/EventHeroesPotion.h"
#include "events/popup/EventsPopupController.h"
#include "shell/GUIManager.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {

namespace {

// Shared by the pawn's step and the scroll that follows it.
constexpr float kMoveSeconds = 0.25f;

void CancelFreeTurn() {
    NotificationManager::CancelNotificationByType(NotificationType::EventSuperheroesFreeTurn);
}

} // namespace

REGISTER_COMPONENT(EventHeroesController);

// A missing "completed" counts as completed, and the match is exact: of the texts, only "False"
// keeps the event running.
bool EventHeroesController::IsCompleted(const Json& answer) {
    return !answer.Has("completed") || answer["completed"].Text() != "False";
}

void EventHeroesController::OnCreate() {
    btnMove->onClick.Connect(this, &EventHeroesController::OnClickMovePlayer);
    // When Adopt yields nothing, the id already held stays. It is static because the popups and
    // hero views read it for their picture paths.
    eventId = frame.Adopt(eventType).value_or(eventId);
}

void EventHeroesController::OnStarted() {
    isButtonClicked.Release();
    frame.Start({.art = dynamicTexturesHandler,
                 .countedAnswers = 1,
                 .requestAfterArt = true,
                 .onArtArrived = {this, &EventHeroesController::OnArtArrived}},
                {this, &EventHeroesController::GetEventData});
}

void EventHeroesController::OnArtArrived() {
    moveBtnPulseAnimation->ResetToBeginning();
    moveBtnPulseAnimation->PlayForward();
}

// The event's data

void EventHeroesController::GetEventData() {
    WebCom::instance->Request(this, "event/heroes/get/data", {}, &EventHeroesController::GetEventDataDone);
}

void EventHeroesController::GetEventDataDone(const Json& answer) {
    const bool isReadable = answer.IsObject() && !IsRefusal(answer) && answer.Has("heroes");
    // A bad first answer leaves the scene, as there is nothing to show yet. A later one is
    // dropped, and the board stays as it was.
    if (frame.AwaitsFirstAnswer() && !isReadable) return frame.LeaveAfterFailedFirstAnswer(answer);
    if (!isReadable) return;
    playerIndex = answer.TryGetInt("position");
    const Json& prices = answer["prices"];
    priceMoveDiamonds = prices.TryGetInt("price_move_credits");
    heroChallengePopup->SetAttackPrice(prices.TryGetString("price_attack"));
    if (!IsCompleted(answer)) {
        btnMove->node->SetActive(true);
        everythingIsCollectedHeading->SetActive(false);
        // The status comes first, because UpdateMovementPrice reads the isNextMoveFree that it
        // sets.
        ApplyFreeMoveStatus(answer["free_move_status"]);
        UpdateMovementPrice();
    } else {
        ShowEverythingCollected();
        movePriceContainer->SetActive(false);
    }
    const std::vector<std::pair<int, int>> heroes = EventHeroesRoad::ParseHeroes(answer["heroes"]);
    // Standing on a hero's tile means a fight comes before the next move, so the reminder is
    // dropped. This has to follow ApplyFreeMoveStatus, which may just have scheduled one.
    for (const auto& [hero, tile] : heroes)
        if (tile == playerIndex) CancelFreeTurn();
    // GeneratePath adds to the road's present height, so the old road must be cleared to zero
    // first.
    pathController->ClearPath();
    // The road ends at the tile of the last pair: heroes on tiles 4 and 9 give tiles 0 to 9.
    // Without heroes it ends under the pawn.
    pathController->GeneratePath(heroes.empty() ? playerIndex : heroes.back().second, heroes);
    roadContent->SetHeight(pathController->pathRectTransform->Height() + bottomPadding);
    StartRoutine(SetPlayerWithDelay());
    frame.CountAnswer();
}

void EventHeroesController::ShowEverythingCollected() {
    everythingIsCollectedHeading->SetActive(true);
    freeMoveHeading->SetActive(false);
    btnMove->node->SetActive(false);
}

// The free move

void EventHeroesController::ApplyFreeMoveStatus(const Json& status) {
    // Only the text "1" means free; anything else, a missing status included, starts the
    // cool-down.
    if (status.TryGetString("status") == "1") {
        isNextMoveFree = true;
        freeMoveCooldownHeading->SetActive(false);
        isTimerActive = false;
        freeMoveCooldownTimerText->StopCountdown();
    } else {
        StartCooldown(status);
    }
}

// Leaves the price and the free heading alone, so callers follow it with UpdateMovementPrice.
void EventHeroesController::StartCooldown(const Json& status) {
    isNextMoveFree = false;
    freeMoveCooldownHeading->SetActive(true);
    const double seconds = EventHeroesHeroChallengePopup::ParseTimeLeft(status);
    isTimerActive = true;
    // The countdown counts whole seconds, and so ends no sooner than the server frees the move.
    freeMoveCooldownTimerText->StartCountdown(static_cast<int>(std::ceil(seconds)), this,
                                              {this, &EventHeroesController::OnFreeMoveReady});
    // The reminder takes the seconds rounded down: with 90.5 left, the screen counts from 91 while
    // the reminder is set for 90.
    NotificationManager::ScheduleSuperheroesFreeTurn(static_cast<int>(seconds), eventId);
}

// Runs when the countdown ends, without asking the server again. The next tap then takes the
// unpaid way through OnClickMovePlayer.
void EventHeroesController::OnFreeMoveReady() {
    isTimerActive = false;
    freeMoveHeading->SetActive(true);
    movePriceContainer->SetActive(false);
    freeMoveCooldownHeading->SetActive(false);
    isNextMoveFree = true;
}

// Shows either the free heading or the price, never both. Call it after any change to
// isNextMoveFree or priceMoveDiamonds.
void EventHeroesController::UpdateMovementPrice() {
    freeMoveHeading->SetActive(isNextMoveFree);
    movePriceContainer->SetActive(!isNextMoveFree);
    if (isNextMoveFree) return;
    txtMovePrice->SetText(std::to_string(priceMoveDiamonds));
    txtMovePrice->SetColor(ColorMovePriceDiamonds);
}

// Moving

void EventHeroesController::OnClickMovePlayer() {
    if (isButtonClicked) return;
    if (isNextMoveFree) return MovePlayerConfirm();
    // The move is sent from the follow-up, not from here, so the guard is not yet held while the
    // payment is being settled.
    PayOrTopUp({Resource::Diamonds, priceMoveDiamonds}, Tests::Diamonds,
               {this, &EventHeroesController::MovePlayerConfirm});
}

void EventHeroesController::MovePlayerConfirm() {
    WebCom::instance->Request(this, "event/heroes/move", {}, &EventHeroesController::MovePlayerDone,
                              {.holding = isButtonClicked});
}

void EventHeroesController::MovePlayerDone(const Json& answer) {
    // Released before anything else, since GetHeroPopupInfo below returns at once while the guard
    // is held.
    isButtonClicked.Release();
    if (!answer.IsObject()) return;
    if (!IsRefusal(answer)) {
        if (IsAccepted(answer)) {
            // The index is raised before the routine starts, because MovePlayer takes its target
            // from it. An answer that is neither refused nor accepted still updates the free move
            // below, but leaves the pawn in place.
            ++playerIndex;
            StartRoutine(MovePlayer());
        }
        const Json& status = answer["free_move_status"];
        if (status.TryGetString("status") != "1") EventsPopupController::UpdateEventNotification(eventId, false);
        ApplyFreeMoveStatus(status);
        UpdateMovementPrice();
        // Holds "false" or the index of the hero just reached: "3" opens the dialog of hero 3. A
        // missing field reads as "false", and a text that is no number as hero 0.
        const std::string reached = answer.TryGetString("hero_reached", "false");
        if (!EqualsIgnoringCase(reached, "false")) {
            GetHeroPopupInfo(ParseInt(reached).value_or(0));
            // Comes after ApplyFreeMoveStatus, which may have scheduled this very reminder: the
            // hero now blocks the way.
            CancelFreeTurn();
        }
    }
    GUIManager::instance->UpdatePlayerResources();
}

// Puts the pawn on its tile without animation, one frame end after the road was rebuilt.
Routine EventHeroesController::SetPlayerWithDelay() {
    co_await EndOfFrame();
    player->SetAnchoredPosition(pathController->TilePosition(playerIndex) + Vec2{0, bottomPadding});
    MoveScrollToPlayer();
}

Routine EventHeroesController::MovePlayer() {
    const Vec2 target = pathController->TilePosition(playerIndex) + Vec2{0, bottomPadding};
    float elapsed = 0;
    while (elapsed < kMoveSeconds) {
        const Vec2 from = player->AnchoredPosition();
        // The share is taken of the distance still left, not of the whole way: at 0.1 s the pawn
        // covers 0.1 / 0.25 = 40% of what remains. The first pass has a share of 0 and does not
        // move it.
        player->SetAnchoredPosition(from + (target - from) * std::clamp(elapsed / kMoveSeconds, 0.0f, 1.0f));
        elapsed += Time::Delta();
        co_await EndOfFrame();
        MoveScrollToPlayer();
    }
}

void EventHeroesController::MoveScrollToPlayer() {
    Node* tile = pathController->TileAt(playerIndex);
    // There is no tile until a road has been built.
    if (!tile) return;
    ScrollView& view = *pathScroller->node->Get<ScrollView>();
    const float target = ScrollToObject::GetVertNormilizedPositionOfObjectRelativeToScrollContent(view, *tile);
    // Each frame of a move starts a scroll that takes over from the last, all heading for her tile.
    pathScroller->MoveScrollerFromTo(view.VerticalNormalizedPosition(), std::clamp(target, 0.0f, 1.0f), kMoveSeconds);
}

// Heroes

void EventHeroesController::OnClickHero(const EventHeroesHeroView& heroView) {
    GetHeroPopupInfo(heroView.heroIndex);
}

// Reached from a tap on a hero, from a move that ends at one, and from the closing of a lost
// fight's result. The server's answer, not the caller, decides which dialog opens.
void EventHeroesController::GetHeroPopupInfo(int heroIndex) {
    if (isButtonClicked) return;
    WebCom::instance->Request(this, "event/heroes/view/popup", {{"hero", std::to_string(heroIndex)}},
                              &EventHeroesController::GetHeroPopupInfoDone, {.holding = isButtonClicked});
}

void EventHeroesController::GetHeroPopupInfoDone(const Json& answer) {
    isButtonClicked.Release();
    if (!answer.IsObject()) return;
    // The presence of "hero_defeated" picks the dialog: without it the hero can be fought; with
    // it, "1" means beaten and any other value not reached yet.
    if (!answer.Has("hero_defeated")) return heroChallengePopup->Show(answer);
    heroSimplePopup->Show(answer.TryGetInt("view_hero_index"), answer["hero_defeated"].Text() == "1");
}

void EventHeroesController::OnClickBuyPotion(EventHeroesPotion& potion) {
    if (isButtonClicked) return;
    // With a price of 50 and 30 dollars in hand, the notice names the missing 20 and nothing is
    // sent.
    if (potion.dollarsPrice > 0 && potion.dollarsPrice > PlayerData.dollars)
        return GUIManager::instance->ShowNotEnoughtDollars(potion.dollarsPrice - PlayerData.dollars);
    // The emerald prompt may run this later, so the potion is held by a Ref and tested before use.
    const Action buy{this, [this, bought = Ref(&potion)] {
                         if (bought) BuyPotion(*bought);
                     }};
    if (potion.emeraldsPrice > 0) return spendingPrompt.CompleteEmeralds(potion.emeraldsPrice, buy);
    buy();
}

void EventHeroesController::BuyPotion(EventHeroesPotion& potion) {
    // Tested again, as another request may have started while the prompt was open.
    if (isButtonClicked) return;
    WebCom::instance->Request(this, "event/heroes/buy/booster", {{"boosterIndex", std::to_string(potion.index)}},
                              [this, view = Ref(&potion)](const Json& answer) { OnBuyPotionRequestDone(answer, view); },
                              {.holding = isButtonClicked});
}

void EventHeroesController::OnBuyPotionRequestDone(const Json& answer, const Ref<EventHeroesPotion>& potion) {
    isButtonClicked.Release();
    if (!IsAccepted(answer)) return;
    heroChallengePopup->SetChance(answer.TryGetString("winChance"));
    // The chance above belongs to the popup and is updated even if the potion's view has gone.
    if (potion) potion->SetBoughtState(true);
    GUIManager::instance->UpdatePlayerResources();
}

// Challenging

void EventHeroesController::OnClickChallengeHero() {
    if (isButtonClicked) return;
    // The price is 0 while the free attack button is showing, so free and paid challenges take the
    // same way.
    PayOrTopUp({Resource::Diamonds, heroChallengePopup->GetChallengePrice()}, Tests::Diamonds,
               {this, [this] {
                    WebCom::instance->Request(this, "event/heroes/attack", {},
                                              &EventHeroesController::OnChallengeHeroRequestDone,
                                              {.holding = isButtonClicked});
                }});
}

void EventHeroesController::OnChallengeHeroRequestDone(const Json& answer) {
    isButtonClicked.Release();
    if (!answer.IsObject()) return;
    if (IsAccepted(answer)) {
        heroChallengePopup->Hide();
        // Having "won" in the answer is what counts as a victory; its value is not read.
        if (answer.Has("won")) {
            heroChallengeResultPopup->Show(Translate("event_heroes_youwon"));
            freeMoveCooldownHeading->SetActive(false);
            freeMoveCooldownTimerText->StopCountdown();
            isTimerActive = false;
            if (answer.Has("eventCompleted") && answer["eventCompleted"].Text() != "0") {
                ShowEverythingCollected();
            } else {
                everythingIsCollectedHeading->SetActive(false);
                // A victory frees the next move at once, whatever was left of the cool-down
                // stopped above.
                isNextMoveFree = true;
                UpdateMovementPrice();
            }
            // Both reminders announce something a won fight has overtaken: the move is free
            // already or the event is over, and this hero needs no further challenge.
            CancelFreeTurn();
            NotificationManager::CancelNotificationByType(NotificationType::EventSuperheroesFreeChallenge);
        } else {
            heroChallengeResultPopup->Show(
                Translate("event_heroes_youlost"),
                {this, [this, hero = heroChallengePopup->clickedHeroIndex] { GetHeroPopupInfo(hero); }});
        }
    }
    // Runs for refused answers too, so the resources on screen are refreshed after any readable
    // answer.
    GUIManager::instance->UpdatePlayerResources();
}

} // namespace velmora
