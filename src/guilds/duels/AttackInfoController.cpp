/*
 * Shows the club's running attack: its countdown, the participant counters, a searchable member
 * list and the button to join. BindData stores the hub, whose guildData the other methods read and
 * change, so it has to come before them. Refresh fills the view once and then returns early until
 * a successful join clears isViewLoaded. The member list is first set in its plain order and then
 * rearranged by Reorder at the end of the frame.
 */
#include "guilds/duels/AttackInfoController.h"

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "guilds/duels/ChallengeRules.h"
#include "guilds/duels/MemberOrder.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/members/MemberView.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(AttackInfoController);

void AttackInfoController::OnCreate() {
    btnParticipate->onClick.Connect(this, &AttackInfoController::OnClickParticipateInAttack);
    btnShowParticipants->onClick.Connect(this, &AttackInfoController::OnParticipantsPanelOpen);
    btnVisit->onClick.Connect(this, &AttackInfoController::OnClickGoToOtherGuild);
    inputSearch->onValueChanged.Connect(this, &AttackInfoController::OnMemberSearch);
}

void AttackInfoController::BindData(Ref<GuildsController> hub) {
    // The list gets its row binder only once, however often data is bound. The binder checks the
    // hub each time, since it can be gone when a row is filled.
    if (!isListReady) {
        isListReady = true;
        members.Initiate<MemberView>(scroller.Get(), [hub](MemberView& view, MemberData& record) {
            if (hub) view.BindData(record, hub->guildData, 0);
            view.btnOptions->node->SetActive(false);
        });
    }
    guildsController = hub;
    const GuildData& club = hub->guildData;
    clubCard->Show(club.attackedGuild);
    if (!club.isAnAttackActive || club.timeLeftToTheAttack < 1) {
        goAttackTimeRemaining->SetActive(false);
        return;
    }
    goAttackTimeRemaining->SetActive(true);
    // A countdown that is already running is left alone, so binding again does not restart it.
    // Only the helper reports the end; the other countdown has no callback, so OnTimerFinish runs
    // once per attack.
    if (!timeLeftToAttackHelper->IsCounting())
        timeLeftToAttackHelper->StartCountdown(club.timeLeftToTheAttack, this,
                                               {this, &AttackInfoController::OnTimerFinish});
    if (!timeLeftToAttack->IsCounting()) timeLeftToAttack->StartCountdown(club.timeLeftToTheAttack);
}

// Ends the attack in the hub's data without asking the server. The duel stays active only if the
// club is also defending. The data must be changed before the menu is refreshed from it.
void AttackInfoController::OnTimerFinish() {
    goAttackTimeRemaining->SetActive(false);
    if (!guildsController) return;
    GuildData& club = guildsController->guildData;
    club.isAnAttackActive = false;
    club.timeLeftToTheAttack = 0;
    club.isDuelActive = club.isADefenceActive;
    guildsController->guildMenuController->Refresh();
}

void AttackInfoController::Open() {
    Refresh();
    popupController->Show();
}

void AttackInfoController::Refresh() {
    if (!guildsController) return;
    const GuildData& club = guildsController->guildData;
    // Without an active attack nothing is filled and isViewLoaded stays false, so a later call can
    // still do the work.
    if (!club.isAnAttackActive || isViewLoaded) return;
    participateButtonGroup->SetActive(!club.isParticipatingInAttack);
    showParticipantsButtonGroup->SetActive(club.isParticipatingInAttack);
    if (club.isParticipatingInAttack) {
        members.data = club.members;
        // Only the order of the data is prepared here. The rows are reloaded when the participants
        // panel opens.
        StartRoutine(Reorder(false));
    }
    const size_t joined = club.participantsInAttack.size();
    txtPopupParticipants->SetText(ChallengeRules::ParticipantsCounter(Translate("Guilds_Participants"), joined,
                                                                      club.membersCount, Translation::isRTL));
    txtPanelParticipants->SetText(ChallengeRules::ParticipantsBracket(joined, club.membersCount));
    isViewLoaded = true;
}

// Works on whatever the list holds at the end of the frame, which may be newer than what the
// caller set. Pass true when the rows are on screen and must follow the new order.
Routine AttackInfoController::Reorder(bool reload) {
    co_await EndOfFrame();
    if (members.data.empty()) co_return;
    members.data = MemberOrder::ParticipantsFirst(members.data);
    if (reload) members.ReloadData();
}

void AttackInfoController::OnMemberSearch(const std::string& input) {
    if (!guildsController) return;
    // Each search starts from the hub's full member list, not from the last result, so deleting a
    // letter brings members back.
    members.data = MemberOrder::Search(guildsController->guildData.members, input);
    goNoResults->SetActive(members.data.empty());
    members.ReloadData();
    StartRoutine(Reorder(true));
}

void AttackInfoController::OnParticipantsPanelOpen() {
    if (!guildsController) return;
    // Each opening starts over with all members, so the old search text and the "no results" sign
    // are cleared as well.
    members.data = guildsController->guildData.members;
    inputSearch->SetText("");
    goNoResults->SetActive(false);
    participantsPanel->Show();
    members.ReloadData();
    StartRoutine(Reorder(true));
}

void AttackInfoController::OnClickParticipateInAttack() {
    // The request holds isJoining while it runs, so a second tap sends nothing.
    if (!guildsController || isJoining) return;
    WebCom::instance->Request(this, "guilds/join/duel", {{"duel_id", guildsController->guildData.attackDuelId}},
                              &AttackInfoController::OnParticipateDone, {.holding = isJoining, .busy = true});
}

// A refused answer shows its message and leaves the club's data unchanged. An accepted one is
// written into the hub's data directly, without loading the club again.
void AttackInfoController::OnParticipateDone(const Json& answer) {
    if (!IsAccepted(answer)) {
        NotifyMessage(answer);
        return;
    }
    if (!guildsController) return;
    GuildData& club = guildsController->guildData;
    const std::string myId = std::to_string(PlayerData.lady_id);
    // The check keeps her from being listed twice. Id and name are added together so that both
    // lists stay in step; the counters use the size of the name list, so 4 participants become 5.
    if (std::ranges::find(club.participantIdsInAttack, myId) == club.participantIdsInAttack.end()) {
        club.participantIdsInAttack.push_back(myId);
        club.participantsInAttack.push_back(PlayerData.lady_name);
    }
    club.isParticipatingInAttack = true;
    // The member list has its own flag, and she may not be found in it.
    if (MemberData* me = club.FindMember(myId)) me->isParticipating = true;
    // Must be cleared first, or Refresh would return at once and the join button would stay.
    isViewLoaded = false;
    Refresh();
    StaticData.hasNotParticipatedInGuildAttack = false;
}

void AttackInfoController::OnClickGoToOtherGuild() {
    if (!guildsController) return;
    // Both values are set before the transition, so they are in place when the scene loads.
    StaticData.loadMyGuild = false;
    StaticData.enemyGuildId = guildsController->guildData.attackedGuild.id;
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

} // namespace velmora
