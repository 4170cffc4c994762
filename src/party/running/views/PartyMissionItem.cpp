/*
 * Turns one mission record into a card and hands the card's clicks back to the party controller.
 * Populate keeps the record and the controller, then fills either the rewards of a completed
 * mission or the score, time and kind of the one in progress. A solo mission that has reached its
 * target becomes an announcement of the next one, or hides the card. The buttons act on the kept
 * record, so they do nothing until Populate has run.
 */
#include "party/running/views/PartyMissionItem.h"

#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/ui/layout/Layout.h"
#include "party/running/PartyCenterPartyController.h"

namespace velmora {
namespace {

// An amount of zero hides the whole group, and a group the card lacks is skipped.
void ShowAmount(Node* group, Label* label, int amount) {
    if (!group) return;
    group->SetActive(amount > 0);
    if (amount > 0 && label) label->SetText(Utilities::FormatNumbers(amount));
}

} // namespace

REGISTER_COMPONENT(PartyMissionItem);

void PartyMissionItem::OnCreate() {
    if (goBtnParticipants) goBtnParticipants->onClick.Connect(this, &PartyMissionItem::ShowParticipants);
    if (goBtnTravel) goBtnTravel->onClick.Connect(this, &PartyMissionItem::TravelToLocation);
    if (btnClaimReward) btnClaimReward->onClick.Connect(this, &PartyMissionItem::ClaimReward);
}

void PartyMissionItem::Populate(const PartyMissionData& data, PartyCenterPartyController& mainController) {
    // A copy, so a later click does not depend on the caller's record still being there.
    missionData = data;
    partyController = &mainController;
    txtMissionTitle->SetText(data.description);
    // Off for every card first; only a group mission in progress turns it on again.
    if (goBtnParticipants) goBtnParticipants->SetActive(false);
    if (data.isCompleted)
        PopulateCompleted(data);
    else
        PopulateInProgress(data, mainController);
    // Comes last, because the texts, hidden pieces and padding set above change the size of the
    // card.
    if (mainLayoutGroup) Layout::Rebuild(*mainLayoutGroup->node);
}

void PartyMissionItem::PopulateCompleted(const PartyMissionData& data) {
    ShowAmount(goDollarsReward.Get(), txtDollarsReward.Get(), data.dollarsAmount);
    ShowAmount(goEmeraldsReward.Get(), txtEmeraldsReward.Get(), data.emeraldsAmount);
    ShowAmount(goExpReward.Get(), txtExpReward.Get(), data.expAmount);
    ShowAmount(goFashionPointsReward.Get(), txtFashionPointsReward.Get(), data.fashionPointsAmount);
}

void PartyMissionItem::PopulateInProgress(const PartyMissionData& data,
                                          const PartyCenterPartyController& mainController) {
    if (goMissionTypeContainer) goMissionTypeContainer->SetActive(false);
    // The cast comes before the division: 3 of 12 gives 0.25, where whole numbers would give 0. A
    // target of 0 leaves the bar empty instead of dividing by it.
    if (sliderProgress)
        sliderProgress->SetNormalizedValue(data.target > 0 ? float(data.currentProgress) / data.target : 0);
    if (txtProgress) txtProgress->SetText(std::to_string(data.currentProgress) + "/" + std::to_string(data.target));
    // A record saying 600 seconds, read at second 100 and shown at second 160, starts at 540.
    if (txtTimeLeft) txtTimeLeft->StartCountdown(data.TimeLeftAt(SecondsSinceStart()));
    const bool isSolo = data.type == PartyMissionType::Solo;
    // Both times are compared as stored, and a tie hides the card: with 1800 left for each, no
    // next mission is announced.
    if (isSolo && data.showNextMissionView) {
        // The next mission comes only if the party lasts longer than this one would have.
        if (data.timeLeft >= mainController.currentParty->partyTimeLeft) return SetActive(false);
        if (goBtnTravel) goBtnTravel->SetActive(false);
        if (sliderProgress) sliderProgress->SetActive(false);
        txtMissionTitle->SetText(Translate("party_next_mission"));
        // Returns before the kind is shown, so the announcement has neither type title nor
        // participants button.
        return SetTopPadding(PartyCenterPartyController::NextMissionItemTopPadding);
    }
    if (goMissionTypeContainer) goMissionTypeContainer->SetActive(true);
    SetTopPadding(PartyCenterPartyController::DefaultMissionItemTopPadding);
    if (txtTypeTitle)
        txtTypeTitle->SetText(Translate(isSolo ? "party_solo_mission_title" : "party_group_mission_title"));
    if (imgType) imgType->SetSprite(isSolo ? mainController.spriteSoloMission : mainController.spriteGroupMission);
    if (!isSolo && goBtnParticipants) goBtnParticipants->SetActive(true);
}

void PartyMissionItem::SetTopPadding(float padding) {
    if (!mainLayoutGroup) return;
    // The other three sides are read first and written back unchanged.
    Insets insets = mainLayoutGroup->Padding();
    insets.top = padding;
    mainLayoutGroup->SetPadding(insets);
}

void PartyMissionItem::ShowParticipants() {
    if (partyController) partyController->ShowMissionParticipants(missionData);
}

void PartyMissionItem::TravelToLocation() {
    if (partyController && partyController->missionRouter) partyController->missionRouter->Route(missionData);
}

void PartyMissionItem::ClaimReward() {
    if (partyController) partyController->GetMissionReward(missionData);
}

} // namespace velmora
