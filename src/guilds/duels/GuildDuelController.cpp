/*
 * Fetches a duel, replays it round by round and then shows the rewards. Answers go into `records`;
 * starting a replay puts the duel into duelData, from which the rounds are read. The animator and
 * the routines take turns: animation events call SetDataForNextMember, DecreaseMembers and
 * AnimateDuel, the last of these plays a round's events, and the end of a round starts the next
 * animator state. currentDuelIndex and winnersType carry the progress between them. BindData must
 * come first, since requests and outcomes depend on clubId.
 */
#include "guilds/duels/GuildDuelController.h"

#include <stdexcept>

#include "core/net/WebCom.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(GuildDuelController);

namespace {

constexpr const char* kRoute = "guilds/get/last/duel";

} // namespace

void GuildDuelController::OnCreate() {
    btnSkip->onClick.Connect(this, &GuildDuelController::SkipDuelAnimation);
    btnReplay->onClick.Connect(this, &GuildDuelController::ReplayDuelAnimation);
    btnCloseDuel->onClick.Connect(this, [this] {
        ResetDuel();
        duelPopup->Hide();
    });
    btnCloseRewards->onClick.Connect(this, [this] {
        ResetDuel();
        rewardsPopup->Hide();
    });
    // These strings must match the event names set in the animation; an event with another name is
    // ignored.
    animatorDuelPopup->onEvent.Connect(this, [this](const std::string& event) {
        if (event == "SetDataForNextMember")
            SetDataForNextMember();
        else if (event == "DecreaseMembers")
            DecreaseMembers();
        else if (event == "AnimateDuel")
            AnimateDuel();
    });
    // The animator stays off until PlayDuelAnimation enables it, so no state runs and no event
    // fires before a duel is loaded.
    animatorDuelPopup->SetEnabled(false);
}

void GuildDuelController::GetLastDuel() {
    RequestDuel(LoadTestDuel ? "163" : "", false);
}

void GuildDuelController::GetPreselectedDuel(const std::string& duelId) {
    // Recorded before the request goes out, so that an answer for the last duel arriving in
    // between is already judged against the chosen one.
    records.ChosenRequested();
    RequestDuel(duelId, true);
}

void GuildDuelController::RequestDuel(const std::string& duelId, bool shouldOpenOnFinish) {
    PostFields fields{{"guild_id", clubId}};
    // Without an id the field is left out altogether, which is how the last duel is asked for.
    if (!duelId.empty()) fields.Add("duel_id", duelId);
    WebCom::instance->Request(this, kRoute, std::move(fields), [this, shouldOpenOnFinish](const Json& answer) {
        GetLastDuelDone(answer, shouldOpenOnFinish);
    });
}

void GuildDuelController::GetLastDuelDone(const Json& answer, bool shouldOpenOnFinish) {
    if (answer["status"].Text() == "0") {
        // A failed request locks the replay entry only when no duel is held; one loaded earlier
        // stays playable.
        if (!records.HasDuel()) SetReplayEntryUsable(false);
        return;
    }
    // The chosen duel was asked for after the last one; an answer for the last one that comes later is stale.
    if (!shouldOpenOnFinish) {
        if (!records.OfferLast(GuildDuelData::Parse(answer.At("duel")))) return;
        SetReplayEntryUsable(true);
        if (!records.IsReplaying()) FillRewards();
        return;
    }
    ParseGuildDuelData(answer.At("duel"));
    OpenDuelReplay();
}

void GuildDuelController::ParseGuildDuelData(const Json& duel) {
    records.Offer(GuildDuelData::Parse(duel));
    SetReplayEntryUsable(true);
    // A duel that arrives while a replay plays waits for it to end, rewards and all.
    if (!records.IsReplaying()) FillRewards();
}

void GuildDuelController::FillRewards() {
    if (!records.HasDuel()) return;
    const GuildDuelData& duel = records.Current();
    // The outcome is worked out from clubId, so the same duel reads as a win for one club and a
    // loss for the other.
    const GuildDuelOutcome outcome = GuildDuelOutcome::Of(duel, clubId);
    SpritePtr trophy;
    if (!duel.trophyID.empty()) {
        // An empty trophy id, or one without an icon in the map, leaves the sprite null, and the
        // rewards are shown with that.
        const auto found = trophyIcons.find(std::atoi(duel.trophyID.c_str()));
        if (found != trophyIcons.end()) trophy = found->second;
    }
    rewardsView->Show(outcome.isWin, outcome.titleTag, outcome.labelTag, outcome.prestige, trophy);
}

void GuildDuelController::OpenDuelReplay() {
    if (!records.HasDuel()) return;
    // Clears what an earlier replay left behind. If one was still running, this also ends it in
    // `records` and fills the rewards that had been waiting, before the new replay begins.
    ResetDuel();
    rewardsPopup->node->SetActive(false);
    duelPopup->Show();
    StartDuelAnimation();
}

void GuildDuelController::StartDuelAnimation() {
    if (!records.HasDuel()) return;
    duelData = records.BeginReplay();
    StartRoutine(PlayDuelAnimation());
}

void GuildDuelController::SkipDuelAnimation() {
    ShowRewardPanel();
}

// Both the skip button and the end of the last round come here. Routines and animator are stopped
// first, so that no half-played round goes on behind the rewards.
void GuildDuelController::ShowRewardPanel() {
    StopAllRoutines();
    animatorDuelPopup->SetEnabled(false);
    duelPopup->Hide();
    rewardsPopup->Show();
}

// Plays the duel in duelData again without a request. It clears the views itself and does not call
// ResetDuel, because that would end the replay in `records` and let a waiting duel replace the
// rewards.
void GuildDuelController::ReplayDuelAnimation() {
    rewardsPopup->Hide();
    currentDuelIndex = 0;
    winnersType = ParticipantsType::None;
    attackerView->ResetView();
    defenderView->ResetView();
    throwObject->HideAll();
    duelPopup->Show();
    StartRoutine(PlayDuelAnimation());
}

void GuildDuelController::ResetDuel() {
    currentDuelIndex = 0;
    winnersType = ParticipantsType::None;
    animatorDuelPopup->SetEnabled(false);
    // Routines are stopped before the views are reset; a round still running could otherwise write
    // to the cleared bars and stars.
    StopAllRoutines();
    attackerView->ResetView();
    defenderView->ResetView();
    throwObject->node->SetActive(false);
    throwObject->HideAll();
    if (records.EndReplay()) FillRewards();
}

Routine GuildDuelController::PlayDuelAnimation() {
    currentDuelIndex = 0;
    winnersType = ParticipantsType::None;
    const bool attacked = duelData.attackerID == clubId;
    // The club's own side takes its name from the hub, whichever side that is; the opponent keeps
    // the name from the duel.
    if (attacked)
        duelData.attackerName = clubName;
    else if (duelData.defenderID == clubId)
        duelData.defenderName = clubName;
    attackerView->ShowClub(duelData.attackerGuildLogoBig, duelData.attackerGuildLogoSmall, duelData.attackerName,
                           duelData.attackerCount);
    defenderView->ShowClub(duelData.defenderGuildLogoBig, duelData.defenderGuildLogoSmall, duelData.defenderName,
                           duelData.defenderCount);
    co_await Seconds(0.5);
    // From here the animator leads: "StartAnim" is started and its events call back into this
    // class.
    animatorDuelPopup->SetEnabled(true);
    animatorDuelPopup->Play("StartAnim", 0);
    GUIManager::instance->SetPerformance(Performance::High, 3);
}

void GuildDuelController::TakeMember(GuildDuelView& side, const std::string& memberId,
                                     const std::map<std::string, int>& stats) {
    const auto found = duelData.memberIDtoNameMap.find(memberId);
    // An id missing from the map gives a default GuildMemberInfo, so the round still plays with
    // its stats.
    const GuildMemberInfo member = found == duelData.memberIDtoNameMap.end() ? GuildMemberInfo{} : found->second;
    side.ShowMember(member.name, member.tooltip, stats);
}

void GuildDuelController::SetDataForNextMember() {
    // Guards against an event that comes after the last round: with 3 rounds the valid indexes are
    // 0 to 2.
    if (currentDuelIndex >= static_cast<int>(duelData.rounds.size())) return;
    const GuildDuelRoundData& round = duelData.rounds[static_cast<size_t>(currentDuelIndex)];
    if (GuildDuelRules::AttackerChanges(winnersType)) TakeMember(*attackerView, round.attackerID, round.attackerStats);
    if (GuildDuelRules::DefenderChanges(winnersType)) TakeMember(*defenderView, round.defenderID, round.defenderStats);
}

// Uses the same two tests as SetDataForNextMember, so a side's count drops for the same
// winnersType that brings in its next member.
void GuildDuelController::DecreaseMembers() {
    if (GuildDuelRules::AttackerChanges(winnersType)) attackerView->SetMembers(attackerView->membersValue - 1);
    if (GuildDuelRules::DefenderChanges(winnersType)) defenderView->SetMembers(defenderView->membersValue - 1);
}

void GuildDuelController::AnimateDuel() {
    if (currentDuelIndex >= static_cast<int>(duelData.rounds.size())) return;
    StartRoutine(AnimateRoundFight(currentDuelIndex));
}

Routine GuildDuelController::AnimateRoundFight(int roundIndex) {
    // The events are copied because the loop is suspended between them and must not depend on
    // duelData staying unchanged.
    const std::vector<GuildDuelEvent> events = duelData.rounds.at(static_cast<size_t>(roundIndex)).roundEvents;
    for (const GuildDuelEvent& event : events) {
        GUIManager::instance->SetPerformance(Performance::High, 7);
        if (event.victim == "ad")
            co_await AnimateRoundEndResult(roundIndex, event);
        else
            co_await AnimateThrownProductEffect(event);
    }
    // The index moves on after all the round's events, so the animation events of the next state
    // read the next round.
    currentDuelIndex += 1;
    // This has to be the routine's last step, since ShowRewardPanel stops all routines.
    if (currentDuelIndex == static_cast<int>(duelData.rounds.size())) ShowRewardPanel();
}

// The event is taken by value so that it lives in the routine across its waits. The victim "a" or
// "d" names the side that is hit, and the other side throws; anything else raises an exception.
Routine GuildDuelController::AnimateThrownProductEffect(GuildDuelEvent event) {
    if (event.victim != "a" && event.victim != "d") throw std::invalid_argument("Unexpected event type.");
    GuildDuelView& hit = event.victim == "a" ? *attackerView : *defenderView;
    GuildDuelView& thrower = event.victim == "a" ? *defenderView : *attackerView;
    const Node* target = nullptr;
    // A tomato flies to a fixed spot on the victim, an egg to the bar of the first stat it
    // affects. Without a target no throw is drawn, but the waits and stat changes below still run.
    if (event.type == "tomato")
        target = hit.tomatoHitLocation.Get();
    else if (event.type == "egg" && !event.effectOrder.empty()) {
        const int index = GuildDuelStats::statToIndex(event.effectOrder.front());
        if (index >= 0) target = hit.Bar(index).node;
    }
    if (target)
        throwObject->PlayAnimation(thrower.rectMembers->WorldPosition(), target->WorldPosition(), event.type,
                                   thrownObjectAnimationTime);
    // Waits out the flight, so the bars move when the product lands. All affected bars then change
    // together, and a single wait covers them.
    co_await Seconds(thrownObjectAnimationTime);
    for (const std::string& stat : event.effectOrder) {
        const int index = GuildDuelStats::statToIndex(stat);
        // Each known stat in effectOrder needs an entry in statsEffects, because `at` throws when
        // there is none.
        if (index >= 0) hit.Bar(index).ChangeSliderValue(event.statsEffects.at(stat), sliderValueChangeAnimationTime);
    }
    co_await Seconds(sliderValueChangeAnimationTime);
}

// Settles a round stat by stat: the same change goes to both sides' bars, and the side that
// StarFor names gains a star for it. The collected stars then fly to the result bars, which rise
// by their number: 2 stars against 1 add 2 and 1.
Routine GuildDuelController::AnimateRoundEndResult(int roundIndex, GuildDuelEvent event) {
    std::vector<int> attackerStars;
    std::vector<int> defenderStars;
    for (const std::string& stat : event.effectOrder) {
        const int index = GuildDuelStats::statToIndex(stat);
        // An unknown stat is skipped together with its wait, so it leaves no pause.
        if (index < 0) continue;
        const int change = event.statsEffects.at(stat);
        attackerView->Bar(index).ChangeSliderValue(change, sliderValueChangeAnimationTime);
        defenderView->Bar(index).ChangeSliderValue(change, sliderValueChangeAnimationTime);
        const auto holder =
            GuildDuelRules::StarFor(attackerView->Bar(index).currentValue, defenderView->Bar(index).currentValue);
        if (holder == ParticipantsType::Attackers) {
            attackerView->Star(index).Reveal(sliderValueChangeAnimationTime);
            attackerStars.push_back(index);
        } else if (holder == ParticipantsType::Defenders) {
            defenderView->Star(index).Reveal(sliderValueChangeAnimationTime);
            defenderStars.push_back(index);
        }
        co_await Seconds(sliderValueChangeAnimationTime);
    }
    // When neither side has won a star, the flight and both waits are left out.
    if (!attackerStars.empty() || !defenderStars.empty()) {
        for (int index : attackerStars)
            attackerView->Star(index).FlyTo(attackerView->result->starTarget->WorldPosition(),
                                            resultStarsMovingToResultBarAnimationTime);
        for (int index : defenderStars)
            defenderView->Star(index).FlyTo(defenderView->result->starTarget->WorldPosition(),
                                            resultStarsMovingToResultBarAnimationTime);
        // The result bars start to fill at nine tenths of the flight, slightly before the stars
        // arrive.
        co_await Seconds(0.9 * resultStarsMovingToResultBarAnimationTime);
        attackerView->result->AddValue(static_cast<int>(attackerStars.size()), resultAnimationTime);
        defenderView->result->AddValue(static_cast<int>(defenderStars.size()), resultAnimationTime);
        co_await Seconds(resultAnimationTime);
    }
    // After the last round there is no next member to bring in, so no state is played; the caller
    // goes on to the rewards.
    if (roundIndex + 1 == static_cast<int>(duelData.rounds.size())) {
        co_await NextFrame();
    } else {
        winnersType = GuildDuelRules::WinnersOf(duelData.rounds.at(static_cast<size_t>(roundIndex)).winner);
        // The losing side sends its next member: a win for the defenders plays "ShowNextAttacker".
        // Any result without a single winner replaces both.
        const char* state = winnersType == ParticipantsType::Defenders   ? "ShowNextAttacker"
                            : winnersType == ParticipantsType::Attackers ? "ShowNextDefender"
                                                                         : "ShowNextBoth";
        animatorDuelPopup->Play(state, 0);
    }
    // The result bars are cleared later without holding up this routine, so their values stay
    // visible while the next state begins.
    After(resultAnimationTime, [this] {
        attackerView->result->ResetView();
        defenderView->result->ResetView();
    });
}

void GuildDuelController::SetReplayEntryUsable(bool usable) {
    if (guildsController)
        guildsController->guildMenuController->SetActiveButton(usable,
                                                               *guildsController->guildMenuController->btnDuelInfo);
}

void GuildDuelController::BindData(Ref<GuildsController> hub) {
    guildsController = hub;
    // The id and name must be set before GetLastDuel below, which sends clubId with its request.
    clubId = hub->guildData.id;
    clubName = hub->guildData.name;
    // Cleared first, so binding again leaves no icon from the previous hub data.
    trophyIcons.clear();
    for (const auto& [number, sprite] : hub->trophyIcons) trophyIcons[number] = sprite;
    GuildMenuController& menu = *hub->guildMenuController;
    // Searching for an opponent is open to officers only, and only while the club has no attack of
    // its own.
    menu.SetActiveButton(!hub->guildData.isAnAttackActive && IsOfficer(hub->myMemberData.role), *menu.btnSearch);
    GetLastDuel();
}

} // namespace velmora
