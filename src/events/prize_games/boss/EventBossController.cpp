/*
 * Runs the boss scene: it loads the boss's state, shows the challenge, countdown or ended label,
 * and sends fights, claims and ranking requests. The frame starts the data request, and `OnData`
 * sets the whole view from the answer. A boss without energy leads to a second request, whose
 * answer may open the reward popup. The requests made by taps share one guard. A fight that is
 * accepted passes its duel to the arena through static fields and leaves the scene.
 */
#include "events/prize_games/boss/EventBossController.h"

#include "competitions/arena/Arena.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "events/prize_games/boss/EventBossArena.h"
#include "events/prize_games/boss/EventBossRules.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(EventBossController);

void EventBossController::OnCreate() {
    btnChallendeBoss->onClick.Connect(this, &EventBossController::OnClickFightBoss);
    btnRanking->onClick.Connect(this, &EventBossController::OnClickViewParticipants);
    btnHome->onClick.Connect(this, &EventBossController::GoToHomeScene);
    claimRewardPopup->btnClaim->onClick.Connect(this, &EventBossController::OnClickClaimReward);
    claimRewardPopup->onThumbClick.Connect(this, &EventBossController::OnRewardThumbClick);
}

// `eventId` is static, so when `Adopt` gives none, the id held before stays in use.
void EventBossController::OnStarted() {
    // This scene checks its event as it starts, and stays covered until its art and its data are in.
    eventId = frame.Adopt(eventType).value_or(eventId);
    frame.Start({.art = dynamicTexturesHandler.Get(),
                 .countedAnswers = 0,
                 .requestAfterArt = true,
                 .cover = EventGameFrame::Cover::Kept,
                 .onArtArrived = {this, [this] { isButtonClicked.Release(); }}},
                {this, &EventBossController::RequestData});
}

void EventBossController::GoToHomeScene() {
    GUIManager::instance->TransitionToNextScene("Home", true);
}

// The boss and the battle

void EventBossController::RequestData() {
    WebCom::instance->Request(this, "event/boss/get/data", {}, &EventBossController::OnData);
}

void EventBossController::OnData(const Json& answer) {
    // Leaves just while the first answer is still awaited, and before that answer is counted.
    if (frame.AwaitsFirstAnswer() && (IsRefusal(answer) || !answer.IsObject())) {
        return frame.LeaveAfterFailedFirstAnswer(answer);
    }
    frame.CountAnswer();
    const int energy = answer.TryGetInt("bossEnergy");
    const int total = answer.TryGetInt("totalEnergy");
    txtEnergyProgress->SetText(std::to_string(energy) + "/" + std::to_string(total));
    // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A total
    // of 0 shows an empty bar instead of dividing by it.
    sliderEnergy->SetValue(total > 0 ? static_cast<float>(energy) / static_cast<float>(total) : 0);

    // No value means that the battle is over. Otherwise the countdown itself calls
    // `ShowBattleOver` at its end.
    if (const std::optional<double> timeLeft = EventBossRules::BattleTimeLeft(answer.TryGetString("time_left"))) {
        ShowChallenge(true);
        objTimer->SetActive(true);
        objBattleHasEndedLabel->SetActive(false);
        txtTimer->StartCountdown(static_cast<int>(*timeLeft), this, {this, &EventBossController::ShowBattleOver});
    } else {
        ShowBattleOver();
    }

    rawBoss->Load(answer["boss_outfit"].TryGetString("boss_image"));
    if (energy > 0) ShowPreviousProgress(answer);
    // Comes after the time check, so that a boss who is down ends the battle even with time left:
    // `ShowBattleOver` stops the countdown that was just started and takes the challenge away.
    if (energy == 0) {
        ShowBattleOver();
        WebCom::instance->Request(this, "event/boss/get/reward/popup", {}, &EventBossController::OnRewardPopup);
    }
    // Has to follow the time check, which may have allowed the challenge. At level 6, with 7
    // required, the button is replaced however much time is left.
    if (PlayerData.level < bossFightLevelRequirement) ShowChallenge(false);
    GUIManager::instance->TransitionToThisScene();
}

// The two nodes take opposite states, so one of them stands in for the other.
void EventBossController::ShowChallenge(bool isAllowed) {
    btnChallendeBoss->SetActive(isAllowed);
    btnCannotChallendeBoss->SetActive(!isAllowed);
}

// Reached when the answer gives no time left, when the countdown ends, and when the boss has no
// energy.
void EventBossController::ShowBattleOver() {
    ShowChallenge(false);
    txtTimer->StopCountdown();
    objTimer->SetActive(false);
    objBattleHasEndedLabel->SetActive(true);
}

/// What she did in the last battle, once on this device.
void EventBossController::ShowPreviousProgress(const Json& answer) {
    Preferences& preferences = Platform::Current().preferences;
    const Json& previous = answer["previous_event_progress_info"];
    // The key is written once the popup has been shown, so an answer that is not old or has no
    // progress does not use up the one showing.
    if (preferences.HasKey(kPreviousProgressShown) || answer.TryGetString("is_old") != "1") return;
    if (previous.TryGetInt("has_progress") <= 0) return;
    GUIManager::instance->ShowErrorPopup(previous.TryGetString("lady_progress_info"));
    preferences.SetInt(kPreviousProgressShown, 1);
}

// Her rewards, once the boss is down

void EventBossController::OnRewardPopup(const Json& answer) {
    // "rewards" may come as the text "False" instead of an object. The popup then stays closed,
    // but the scene is still shown.
    if (answer["rewards"].Text() != "False" && answer["rewards"].IsObject()) claimRewardPopup->Open(answer);
    GUIManager::instance->TransitionToThisScene();
}

void EventBossController::OnClickClaimReward() {
    if (isButtonClicked) return;
    // The request holds the guard, so a second tap while it runs sends no second claim.
    WebCom::instance->Request(this, "event/boss/claim/reward", {}, &EventBossController::OnClaimed,
                              {.holding = isButtonClicked});
}

void EventBossController::OnClaimed(const Json& answer) {
    // An answer that is not accepted leaves the popup open and the resources as they were.
    if (!IsAccepted(answer)) return;
    claimRewardPopup->Hide();
    successfullClaimOfRewardPopup->Show();
    GUIManager::instance->UpdatePlayerResources();
}

void EventBossController::OnRewardThumbClick(const Ref<EventItemThumbView>& thumb) {
    const ItemsPreviewType kind = Utilities::MapItemTypeToPreviewEnumType(thumb->data->type);
    // A type without a preview does nothing. The raw record is the one that the popup kept with
    // the thumb.
    if (kind != ItemsPreviewType::None) ItemsPreviewPopup::OpenEventItem(kind, {thumb->data->rawData});
}

// The ranking

void EventBossController::OnClickViewParticipants() {
    if (isButtonClicked) return;
    WebCom::instance->Request(this, "event/boss/get/ranking", {}, &EventBossController::OnRanking,
                              {.holding = isButtonClicked});
}

void EventBossController::OnRanking(const Json& answer) {
    eventBossParticipantsPopup->Open(answer);
}

// A fight, which the arena plays

void EventBossController::OnClickFightBoss() {
    if (isButtonClicked) return;
    // Asks for the level check too, which the arena's fight-again button leaves out.
    SendFight(*this, isButtonClicked, true);
}

// Static, so that the arena can use it without this scene. `guard` is captured by reference until
// the answer comes, so it must live as long as `owner`; both callers pass a member of the owner
// itself.
void EventBossController::SendFight(Component& owner, TapGuard& guard, bool checksLevel) {
    // Checked on the device before anything is sent: too little energy or too low a level ends in
    // a popup, without a request.
    switch (EventBossRules::CheckFight(PlayerData.arenaEnergy, PlayerData.level, checksLevel)) {
        case EventBossRules::FightCheck::NoEnergy: return GUIManager::instance->ShowNotEnoughArenaEnergy(false);
        case EventBossRules::FightCheck::LevelTooLow:
            return GUIManager::instance->ShowErrorPopup(
                Translate("event_boss_levelrequired", bossFightLevelRequirement));
        case EventBossRules::FightCheck::Allowed: break;
    }
    WebCom::instance->Request(&owner, "event/boss/fight", {},
                              [&guard](const Json& answer) {
                                  if (!IsAccepted(answer))
                                      return GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
                                  // The scene is being left, so the guard stays up.
                                  guard.Set();
                                  // The flag and the duel's id and password are set before the
                                  // transition, so that they are in place when the arena starts.
                                  EventBossArena::isDuelBossEvent = true;
                                  Arena::duelId = answer.TryGetString("duel");
                                  Arena::duelPass = answer.TryGetString("password");
                                  GUIManager::instance->TransitionToNextScene("Arena", true);
                                  // The price is taken here once the fight is accepted, so 5
                                  // energy becomes 4. The HUD is filled after that, not before, to
                                  // show the new amount.
                                  PlayerData.arenaEnergy -= bossDuelPrice;
                                  GUIManager::instance->PopulateHud();
                              },
                              {.holding = guard});
}

} // namespace velmora
