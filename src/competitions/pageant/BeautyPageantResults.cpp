// What the duel panel does once a duel is decided: the vote's answer with the judge's rewards, the preview of a
// finished duel, the claim from the panel and the reminders on its buttons.

#include "competitions/pageant/BeautyPageant.h"
#include "competitions/pageant/BeautyPageantJudge.h"
#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/rewards/AnimationParameters.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

constexpr float kRevealGap = 0.15f;
constexpr float kReminderDelay = 5;

/// The judge's rewards, each -1 when the answer has none of its type.
struct JudgeRewards {
    // The -1 is below the minimum of 1 that SetRewardElement accepts, so a type missing from the
    // answer stays hidden in the strip without a separate flag.
    int dollars = -1;
    int experience = -1;
    int emeralds = -1;
    int keys = -1;
};

// Walks the entries by their "type" field and ignores their keys. Entries of type "dollars" with
// amount 50 and "keys" with amount 2 give dollars 50, keys 2, and -1 for the other two. If a type
// comes twice, the later entry replaces the earlier one; an unknown type is passed over.
JudgeRewards ReadJudgeRewards(const Json& report) {
    JudgeRewards rewards;
    // "judge_reward" takes precedence and "reward" is read only when it is absent. If the chosen
    // value is not an object, each field keeps its -1.
    const Json& entries = report.Has("judge_reward") ? report["judge_reward"] : report["reward"];
    if (!entries.IsObject()) return rewards;
    for (const auto& [key, entry] : entries.Members()) {
        if (!entry.IsObject() || !entry.Has("type")) continue;
        // The type also decides which field holds the number: dollars and keys are read from
        // "amount", emeralds and experience from a field named after the type.
        const std::string type = entry.TryGetString("type");
        if (type == "dollars")
            rewards.dollars = entry.TryGetInt("amount");
        else if (type == "emeralds")
            rewards.emeralds = entry.TryGetInt("emeralds");
        else if (type == "experience")
            rewards.experience = entry.TryGetInt("experience");
        else if (type == "keys")
            rewards.keys = entry.TryGetInt("amount");
    }
    return rewards;
}

// The reward actions call this when they run, not when they are set up, so an animation starts
// from where the icon is at that moment.
Vec2 IconOf(const RewardElement& element) {
    return element.imgCurrency->node->WorldPosition();
}

} // namespace

void BeautyPageantJudge::ParseUpdatedPlayerResource(const Json& data) {
    // An answer whose "lady_stats" is not an object leaves PlayerData as it was.
    if (data.IsObject()) PlayerData.Parse(data);
}

void BeautyPageantJudge::OnChooseDuelWinnerRequestDone(const Json& answer, const std::string& votedDuelId) {
    // Cleared ahead of the early returns, so a malformed answer or one for a pair she has left
    // also ends the wait.
    isWaiting = false;
    if (!answer.IsObject()) return;
    // After Back she may be looking at another pair or at her own duel, which is also her history's row: the result
    // is only the voted pair's, while what she earned is hers wherever she is.
    if (!isOpen || !ShowsDuel(votedDuelId)) return TakeVoteRewardsElsewhere(answer);
    // A missing status reads as "0" and so counts as a failure.
    const bool succeeded = answer.TryGetString("status", "0") != "0";
    if (!succeeded) {
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
    } else if (answer.Has("report")) {
        const Json& report = answer["report"];
        if (report.IsObject() && currentDuelData) {
            // The record itself is updated before anything is drawn, because DisplayLadyWinner and
            // DisplayHeaderWinner take the winner from its report. IsDuelActive turns false from
            // here on.
            currentDuelData->isDuelActive = false;
            currentDuelData->report = BeautyPageantReportData{.winnerLadyId = report.TryGetString("winner_lady_id")};
            ResetElements();
            DisplayHeader(*currentDuelData);
            DisplayLadyWinner(*currentDuelData);
            DisplayHeaderWinner(*currentDuelData);
            goBackButton->SetActive(true);
            goJudgeAgainButton->SetActive(true);
            const JudgeRewards rewards = ReadJudgeRewards(report);
            // The new stats go into PlayerData before PlayRewards refreshes the HUD.
            ParseUpdatedPlayerResource(answer["lady_stats"]);
            SetRewards(rewards.dollars, rewards.experience, rewards.emeralds, rewards.keys, true);
            PlayRewards();
            StartButtonsReminder();
            if (report.Has("beauty_pageant_pass_warning"))
                GUIManager::instance->ShowErrorPopup(report.TryGetString("beauty_pageant_pass_warning"));
        }
        // Counts a successful vote that has a report, even one that is not an object.
        // TakeVoteRewardsElsewhere applies the same rule, so leaving the pair early does not cost
        // her tutorial progress.
        if (TutorialData.isEnabled && Ports::tutorial->Exists()) ++TutorialData.beautyPageantCurrentJudgeProgress;
    }
    // Reached after a refused vote as well as an accepted one: either way the shown pair's
    // countdown ends and its timer is hidden.
    judgingCountdown.Stop();
    goTimeout->SetActive(false);
}

void BeautyPageantJudge::TakeVoteRewardsElsewhere(const Json& answer) {
    // Leaves the panel's own state alone, including the judging countdown, which may by now belong
    // to another pair. Only what belongs to the player is updated: resources, scene data and
    // tutorial progress.
    if (answer.TryGetString("status", "0") == "0" || !answer.Has("report")) return;
    if (answer["report"].IsObject()) {
        ParseUpdatedPlayerResource(answer["lady_stats"]);
        // No reward animation plays on this path, so the HUD is refreshed in full at once, without
        // holding back the dollars as PlayRewards does.
        GUIManager::instance->PopulateHud();
        beautyPageant->RefreshSceneData();
    }
    if (TutorialData.isEnabled && Ports::tutorial->Exists()) ++TutorialData.beautyPageantCurrentJudgeProgress;
}

void BeautyPageantJudge::DisplayLadyWinner(const BeautyPageantData& data) {
    goRibbonWinner->SetActive(true);
    // Zero is the resting place when there is no report or when the winner's id matches neither
    // lady; a match moves the ribbon below.
    PlaceRibbonAt(0);
    if (!data.report) return;
    const std::string& winner = data.report->winnerLadyId;
    const bool leftWon = data.ladyDataLeft && data.ladyDataLeft->ladyId == winner;
    // At most one side can win: if both ladies had the same id, the left one would be taken. For
    // left "17", right "23" and winner "23", the right lady goes to trWinPositionRight and the
    // left one, turned gray, to trLossPositionLeft.
    const bool rightWon = !leftWon && data.ladyDataRight && data.ladyDataRight->ladyId == winner;
    if (!leftWon && !rightWon) return;
    // The ribbon crowns the winner alone, under her and clear of the other lady.
    PlaceRibbonAt((leftWon ? trWinPositionLeft : trWinPositionRight)->AnchoredPosition().x);
    BeautyPageantLadyView& won = leftWon ? *ladyViewLeft : *ladyViewRight;
    BeautyPageantLadyView& lost = leftWon ? *ladyViewRight : *ladyViewLeft;
    won.node->SetAsLastSibling();
    won.SetAlpha(1);
    MoveLadyView(won, leftWon ? trWinPositionLeft : trWinPositionRight);
    lost.SetGrayscale(true);
    lost.SetAlpha(1);
    MoveLadyView(lost, leftWon ? trLossPositionRight : trLossPositionLeft);
}

void BeautyPageantJudge::PlaceRibbonAt(float x) {
    // Only x changes; the ribbon keeps the height it already has.
    goRibbonWinner->SetAnchoredPosition({x, goRibbonWinner->AnchoredPosition().y});
}

void BeautyPageantJudge::DisplayHeaderWinner(const BeautyPageantData& data) {
    if (!data.report) return;
    const std::string& winner = data.report->winnerLadyId;
    if (data.ladyDataLeft && data.ladyDataLeft->ladyId == winner)
        duelHeaderPanel->SetLeftWinner();
    else if (data.ladyDataRight && data.ladyDataRight->ladyId == winner)
        duelHeaderPanel->SetRightWinner();
    // The header marks whichever side won, but the lights are for the player's own victory. Her id
    // is converted to text because the report holds the winner's id as a string.
    if (winner == std::to_string(PlayerData.lady_id)) winLights->Show();
}

void BeautyPageantJudge::ShowPreview(BeautyPageantDataPtr data, Action onBack) {
    Open(false, std::move(data), std::move(onBack));
    // The argument has been moved into Open, so from here on the duel must be read from
    // currentDuelData, not from the parameter.
    if (!currentDuelData) return;
    const BeautyPageantData& duel = *currentDuelData;
    LoadLadyModels(duel);
    DisplayHeader(duel);
    DisplayLadyWinner(duel);
    DisplayHeaderWinner(duel);
    goBackButton->SetActive(true);
    // Collect and compete again are alternatives: while a reward is unclaimed only the collect
    // button is offered, and OnClaimRewardRequestDone brings up the other one after the claim.
    if (duel.isRewardAvailable) {
        goCollectRewardButton->SetActive(true);
        txtDollarsRewardAmount->SetText(std::to_string(duel.rewardAmount));
        txtKeysRewardAmount->SetText(std::to_string(duel.keysRewardAmount));
    } else {
        goCompeteAgainButton->SetActive(true);
    }
    StartButtonsReminder();
    beautyPageant->goThemeContainer->SetActive(false);
    if (duel.report && duel.ladyDataLeft && duel.ladyDataLeft->ladyId == duel.report->winnerLadyId)
        SoundManager::instance->PlayOneShot(audioDuelJudgedWon);
}

// The rewards strip

void BeautyPageantJudge::SetRewards(int dollars, int experience, int emeralds, int keys, bool isJudging) {
    // Starts from an empty strip, so elements left from an earlier result cannot reappear;
    // SetRewardElement then turns on only those with an amount of at least 1.
    for (Node* child : trRewardsContainer->Children()) child->SetActive(false);
    rewardPass->SetActive(isJudging);
    // The action is only stored here. It reads the amount and the icon position when it runs, and
    // the HUD is refreshed by the callback handed to the animation.
    SetRewardElement(*rewardDollars, dollars, {this, [this] {
                                                   RewardAnimations::Instance->IncreaseDollarsAnimation(
                                                       IconOf(*rewardDollars), rewardDollars->RewardAmount(),
                                                       LerpType::MirrorSlerp,
                                                       {this, &BeautyPageantJudge::OnFirstDollarParticleHit});
                                               }});
    SetRewardElement(*rewardExperience, experience, {this, [this] {
                                                         RewardAnimations::Instance->IncreaseExperienceAnimation(
                                                             IconOf(*rewardExperience),
                                                             rewardExperience->RewardAmount(), LerpType::MirrorSlerp,
                                                             {this, [] { GUIManager::instance->PopulateHud(); }});
                                                     }});
    SetRewardElement(*rewardEmeralds, emeralds, {this, [this] {
                                                     RewardAnimations::Instance->IncreaseEmeraldsAnimation(
                                                         IconOf(*rewardEmeralds), rewardEmeralds->RewardAmount(),
                                                         LerpType::MirrorSlerp,
                                                         {this, [] { GUIManager::instance->PopulateHud(); }});
                                                 }});
    SetRewardElement(*rewardBattlePass, keys, {this, [this] {
                                                   GUIManager::instance->ShowFSProgressChest(
                                                       rewardBattlePass->node->WorldPosition(),
                                                       rewardBattlePass->RewardAmount());
                                               }});
    // SetRewardElement switches an element on for any positive amount, whoever the viewer is, so
    // the isJudging rule has to be applied again after this call.
    SetRewardElement(*rewardPass, BeautyPageant::RewardPassForJudging, {});
    // Only a judge earns passes.
    rewardPass->SetActive(isJudging);
    if (!StaticData.isPageantBlackFridayPromoActive) return;
    // Must follow the SetRewardElement calls, which write the ordinary amount texts.
    rewardDollars->UpdatePromoAmountText();
    rewardBattlePass->UpdatePromoAmountText();
}

void BeautyPageantJudge::SetRewardElement(RewardElement& element, int amount, Action rewardAnimation) {
    // Zero and -1 leave the element untouched, with its old amount and action still in it. Hiding
    // it is the caller's job, which SetRewards does at its start.
    if (amount < 1) return;
    // The amount goes in first, since the activity check below reads it back from the element.
    element.SetRewardAmount(amount);
    element.SetRewardText(amount, element.RewardTarget());
    element.SetActive(element.RewardAmount() > 0);
    element.RewardAction = std::move(rewardAnimation);
}

void BeautyPageantJudge::OnFirstDollarParticleHit() {
    // The running dollar animation is marked inactive before the HUD refresh, and this refresh,
    // unlike the one in PlayRewards, does not exclude the dollars.
    if (RewardAnimations::Instance->IsDollarsIncreaseActive())
        RewardAnimations::Instance->dollarsAnimation->isActive = false;
    GUIManager::instance->PopulateHud();
}

void BeautyPageantJudge::PlayRewards() {
    goRewardsPanel->SetActive(true);
    int order = 0;
    for (Node* child : trRewardsContainer->Children()) {
        auto* element = child->Get<RewardElement>();
        // A hidden element can still hold an amount from an earlier result, so activity is checked
        // along with the amount. Skipped children do not advance the order and leave no gap in the
        // sequence.
        if (!element || !child->IsActive() || element->RewardAmount() <= 0) continue;
        element->PlayTransition(static_cast<float>(++order) * kRevealGap, kRevealGap, &transitions);
    }
    // The dollars are held back here because their counter is brought up to date by
    // OnFirstDollarParticleHit, once the animation's first particle lands.
    GUIManager::instance->PopulateHud({.updateDollars = false});
    beautyPageant->RefreshSceneData();
    GUIManager::instance->GetInformPopup();
}

// A claim from the panel

void BeautyPageantJudge::OnPressCollectReward() {
    if (!currentDuelData) return;
    ClaimRewardRequest(currentDuelData);
    // Hidden without waiting for the answer, so a second press cannot send the same claim again.
    goCollectRewardButton->SetActive(false);
}

void BeautyPageantJudge::ClaimRewardRequest(BeautyPageantDataPtr record) {
    PostFields fields{{"duel_id", record->duelId}};
    if (beautyPageant->IsTutorialActive) fields.Add("complete_claim_action", "true");
    // The callback keeps its own copy of the record pointer, so the answer is applied to the duel
    // that was claimed even if currentDuelData has changed meanwhile.
    WebCom::instance->Request(this, "beautypageant/claim/reward", fields,
                              [this, record](const Json& answer) { OnClaimRewardRequestDone(answer, record); });
}

void BeautyPageantJudge::OnClaimRewardRequestDone(const Json& answer, const BeautyPageantDataPtr& claimed) {
    if (!answer.IsObject()) return;
    if (answer.Has("message") && answer.TryGetString("status") == "0")
        return GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
    // The claimed duel's reward is taken wherever the panel is now; the panel shows it only when it shows that duel,
    // by its own id, since a record opened by a review may have no report.
    claimed->isRewardAvailable = false;
    if (currentDuelData && currentDuelData->duelId == claimed->duelId) {
        goCompeteAgainButton->SetActive(true);
        // The set of visible buttons has changed, so the reminder starts over with a full delay.
        StartButtonsReminder();
        RewardAnimations::Instance->IncreaseDollarsAnimation(goCollectRewardButton->node->WorldPosition(),
                                                             claimed->rewardAmount, LerpType::MirrorSlerp);
        GUIManager::instance->UpdatePlayerResources();
    }
    // The totals drop whether or not the panel still shows this duel, and before the two refresh
    // calls below. With 3 unclaimed rewards worth 900 dollars, claiming one of 300 leaves 2 worth
    // 600.
    beautyPageant->unclaimedRewardsCount -= 1;
    beautyPageant->unclaimedRewardsAmount -= claimed->rewardAmount;
    beautyPageant->unclaimedKeysRewardsAmount -= claimed->keysRewardAmount;
    beautyPageant->panelScroller->UpdateCollectAllStatus();
    beautyPageant->UpdateNotifications();
}

// Reminders

void BeautyPageantJudge::ResetButtonPulseEffect() {
    for (PulseEffect* pulse : {&*pulseCollectReward, &*pulseCompeteAgain, &*pulseJudgeAgain}) pulse->SetPulsing(false);
}

void BeautyPageantJudge::StartButtonsReminder() {
    // A stopped routine never reaches the line that turns its pulse off, so the pulses are cleared
    // by hand right after. On an inactive node nothing new is started.
    reminder.Stop();
    ResetButtonPulseEffect();
    if (node->IsActiveInTree()) reminder = StartRoutine(ButtonsReminderRoutine());
}

// Goes through the buttons in order of priority: collect, compete, judge. Each stage holds the
// routine until its button no longer applies, so a later button does not pulse while an earlier
// one is waiting. The delay runs once, before the first stage.
Routine BeautyPageantJudge::ButtonsReminderRoutine() {
    co_await Seconds(kReminderDelay);
    if (goCollectRewardButton->IsActive()) {
        pulseCollectReward->SetPulsing(true);
        co_await Until([this] { return !goCollectRewardButton->IsActive(); });
        pulseCollectReward->SetPulsing(false);
    }
    // Used both to enter the stage and to end it: the pulse stops when the button is hidden or
    // when her passes fall below the price. The lambda lives in the coroutine's frame, so the
    // reference captured by Until stays valid while the routine is suspended.
    auto canCompete = [this] {
        return goCompeteAgainButton->IsActive() &&
               PlayerData.beauty_pageant_pass >= BeautyPageant::PricePassForCompeting;
    };
    if (canCompete()) {
        // During the tutorial the button does not pulse, but the routine still waits here, so the
        // judge button gets its turn only after this stage ends.
        if (!TutorialData.isEnabled) pulseCompeteAgain->SetPulsing(true);
        co_await Until([&] { return !canCompete(); });
        pulseCompeteAgain->SetPulsing(false);
    }
    auto canJudge = [this] {
        return goJudgeAgainButton->IsActive() &&
               PlayerData.beauty_pageant_energy >= BeautyPageant::PriceEnergyForJudging;
    };
    // Checked only when the routine gets here: if the button is hidden or her energy is too low at
    // that moment, the routine ends, and a later change needs a new StartButtonsReminder.
    if (canJudge()) {
        pulseJudgeAgain->SetPulsing(true);
        co_await Until([&] { return !canJudge(); });
        pulseJudgeAgain->SetPulsing(false);
    }
}

} // namespace velmora
