/*
 * Keeps partyMissions in step with the server and draws it as cards. The first answer replaces the
 * list, socket events alter it, and a claimed reward removes its entry; these paths all end in
 * PopulateMissions, which rebuilds the cards and sets the pins from the list. Two flags remember
 * which pins are due, because the chat hides the pins themselves while it is open.
 */
#include "party/running/PartyCenterPartyController.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "party/running/views/PartyMissionItem.h"
#include "shell/GUIManager.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/indicators/PinScript.h"

// The party's missions: the one in progress, those completed whose reward waits, and their pins.

namespace velmora {

void PartyCenterPartyController::GetMissions() {
    goMissionsLoading->SetActive(true);
    // The note about having no missions stays away until an answer shows whether it is true.
    goNoMissions->SetActive(false);
    WebCom::instance->Request(opening, "party/get/quests", {{"party_id", currentParty->partyId}},
                              [this](const Json& answer) { OnMissionsReceived(answer); });
}

void PartyCenterPartyController::OnMissionsReceived(const Json& answer) {
    if (!IsOpen()) return;
    // The exchange lets just the first awaited answer move the loading screen on; later ones find
    // the flag down.
    if (std::exchange(waitForMissionsToLoad, false) && partyLoadingScreen) partyLoadingScreen->IncreaseProgressByOne();
    goMissionsLoading->SetActive(false);
    ShowMissionRewardPin(false);
    PartyRunningReaders::MissionsAnswer read = PartyRunningReaders::ReadMissions(answer, PlayerData.lady_id);
    partyMissions = std::move(read.missions);
    isActiveMissionRewardTaken = read.isActiveMissionRewardTaken;
    // With no mission in progress the pointer is null and the badge keeps its text. Otherwise it
    // reads like 3/10, progress over target.
    if (const PartyMissionData* mission = PartyRunningReaders::MissionInProgress(partyMissions))
        UpdateMissionProgressText(std::to_string(mission->currentProgress) + "/" + std::to_string(mission->target));
    if (read.hasCompletedMissions) ShowMissionRewardPin(true);
    PopulateMissions();
}

void PartyCenterPartyController::OnSocketQuestsEvent(const Json& args) {
    if (!IsOpen()) return;
    goMissionsLoading->SetActive(false);
    goNoMissions->SetActive(false);
    ShowMissionRewardPin(false);
    const bool earned =
        PartyRunningReaders::ApplyQuestsEvent(args, partyMissions, isActiveMissionRewardTaken, PlayerData.lady_id);
    // The text changes only if the event itself carried an active mission.
    if (const PartyMissionData* mission = PartyRunningReaders::MissionInProgress(partyMissions);
        mission && args["active_mission"].IsObject())
        UpdateMissionProgressText(std::to_string(mission->currentProgress) + "/" + std::to_string(mission->target));
    if (earned) ShowMissionRewardPin(true);
    PopulateMissions();
}

void PartyCenterPartyController::OnSocketActivateMission(const Json& args) {
    if (!IsOpen()) return;
    goMissionsLoading->SetActive(false);
    ShowMissionRewardPin(false);
    if (PartyRunningReaders::ApplyActiveMission(args, partyMissions)) {
        isActiveMissionRewardTaken = false;
        // Read without a null test: a true result from ApplyActiveMission has to mean that the
        // list now holds a mission in progress.
        const PartyMissionData& mission = *PartyRunningReaders::MissionInProgress(partyMissions);
        UpdateMissionProgressText(std::to_string(mission.currentProgress) + "/" + std::to_string(mission.target));
    }
    PopulateMissions();
}

void PartyCenterPartyController::ShowMissionRewardPin(bool show) {
    // The flag keeps what is due even when the open chat holds the pin back, and
    // SetPinsWithNotificationIcons restores the pin from it.
    isMissionsRewardPinShowing = show;
    pinMissionReward->TogglePin(show && !isChatSelected, PinType::Reward);
}

void PartyCenterPartyController::PopulateMissions() {
    ClearMissions();
    // The list has the last word: whatever the caller set, the reward pin stays due only if a
    // completed mission is found below.
    ShowMissionRewardPin(false);
    bool anyShown = false;
    for (const PartyMissionData& mission : partyMissions) {
        if (mission.isCompleted) ShowMissionRewardPin(true);
        const Ref<PartyMissionItem>& pattern =
            mission.isCompleted ? missionCompletedTemplate : missionInProgressTemplate;
        auto* card = Utilities::AddChild(missionsScrollContainer.Get(), pattern);
        card->SetActive(true);
        card->Populate(mission, *this);
        // Asked after Populate, which may have switched the card off again. If no card stays on,
        // the note about having no missions appears.
        anyShown = anyShown || card->IsActive();
    }
    goNoMissions->SetActive(!anyShown);
    Layout::Rebuild(*missionsScrollContainer);
    // The timed pin gives way to a reward pin that is showing.
    const bool showPin = anyShown && isMissionsPinShowing && !pinMissionReward->IsActive() && !Is(Role::Viewer);
    pinMission->TogglePin(showPin, PinType::TimedAction);
    // Storing the result means that a pin dropped here does not return at the next rebuild.
    isMissionsPinShowing = showPin;
}

void PartyCenterPartyController::ClearMissions() {
    // The templates lie in the container too, and stay.
    const std::vector<Node*> children = missionsScrollContainer->Children();
    // The walk runs over a copy of the child list, so destroying nodes does not disturb it.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (*child != missionInProgressTemplate->node && *child != missionCompletedTemplate->node) (*child)->Destroy();
}

void PartyCenterPartyController::UpdateMissionProgressText(const std::string& progressStr) {
    txtMissionProgress->SetText(progressStr);
    // The badge goes with its text, so that no empty badge stands on the icon.
    goMissionProgress->SetActive(!progressStr.empty() && !Is(Role::Viewer));
}

void PartyCenterPartyController::CompleteMission(const std::string& missionId) {
    for (PartyMissionData& mission : partyMissions)
        if (mission.missionId == missionId) mission.isCompleted = true;
    // The rebuild gives the mission the completed card and makes the reward pin due.
    PopulateMissions();
}

void PartyCenterPartyController::ShowMissionParticipants(const PartyMissionData& selectedMission) {
    // Cleared before the popup shows, so the participants of the mission viewed before do not
    // appear in it.
    missionParticipantsScroller.ClearScroller();
    missionParticipantsScroller.ClearData();
    popupMissionParticipants->Show();
    missionParticipantsScroller.Show(selectedMission.participants);
}

void PartyCenterPartyController::GetMissionReward(const PartyMissionData& selectedMission) {
    if (!IsOpen()) return;
    goMissionsLoading->SetActive(true);
    // The mission is captured by value, as the list and its cards may be rebuilt before the answer
    // comes. The request names it by missionDataId, not by missionId.
    WebCom::instance->Request(
        opening, "party/quests/take/reward",
        {{"quest_id", selectedMission.missionDataId}, {"party_id", currentParty->partyId}},
        [this, selectedMission](const Json& answer) { OnGetMissionRewardDone(selectedMission, answer); },
        {.onEnd = {opening, [this] { goMissionsLoading->SetActive(false); }}, .refreshesBalances = true});
}

void PartyCenterPartyController::OnGetMissionRewardDone(const PartyMissionData& mission, const Json& answer) {
    // After a refusal the card stays and no reward flies.
    if (ShowRefusal(answer)) return;
    if (RewardAnimations* flights = RewardAnimations::Instance.Get()) {
        // The rewards fly from the missions pane, and an amount of zero gets no flight.
        const Vec2 start = goExpandedMissionsList->WorldPosition();
        if (mission.dollarsAmount > 0) flights->IncreaseDollarsAnimation(start, mission.dollarsAmount, LerpType::Lerp);
        if (mission.emeraldsAmount > 0)
            flights->IncreaseEmeraldsAnimation(start, mission.emeraldsAmount, LerpType::Lerp);
        if (mission.expAmount > 0) flights->IncreaseExperienceAnimation(start, mission.expAmount, LerpType::Lerp);
        if (mission.fashionPointsAmount > 0)
            flights->IncreasePopularityAnimation(start, mission.fashionPointsAmount, LerpType::Lerp);
    }
    const PartyMissionData* inProgress = PartyRunningReaders::MissionInProgress(partyMissions);
    // Remembered apart from the list, because later quest events are applied with this flag; a
    // newly activated mission lowers it.
    if (inProgress && inProgress->missionId == mission.missionId) isActiveMissionRewardTaken = true;
    // The claimed card goes: the completed one of that mission, not the mission in progress.
    const auto claimed = std::ranges::find_if(partyMissions, [&](const PartyMissionData& each) {
        return each.isCompleted && each.missionDataId == mission.missionDataId && each.missionId == mission.missionId;
    });
    // An event may have changed the list while the request was out, so there may be nothing left
    // to erase.
    if (claimed != partyMissions.end()) partyMissions.erase(claimed);
    PopulateMissions();
}

} // namespace velmora
