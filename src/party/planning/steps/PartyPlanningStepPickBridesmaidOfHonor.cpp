/*
 * Lists her bridesmaids in a recycled list and lets her name one as maid of honour through a menu
 * opened at the pressed row. A press stores the bridesmaid in selectedBridesmaid, which the
 * profile and pick buttons then act on. A pick goes through a confirmation popup to the server,
 * and the step data is loaded again after it. That answer supplies the chosen lady's id, from
 * which the rows draw their checkmarks.
 */
#include "party/planning/steps/PartyPlanningStepPickBridesmaidOfHonor.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepPickBridesmaidOfHonor);

void PartyPlanningStepPickBridesmaidOfHonor::OnCreate() {
    // Runs when a row is filled, and rows are reused for other bridesmaids. The checkmark is
    // therefore set both on and off each time; setting it only on would leave it on a row that now
    // shows someone else.
    maids.Initiate<InvitationView>(recycledListGuests.Get(), [this](InvitationView& view, InvitationData& maid) {
        view.Set(maid);
        if (view.checkmark) view.checkmark->SetActive(maid.ladyId == bridesmaidOfHonourLadyId);
    });
    maids.onClick.Connect(this, &PartyPlanningStepPickBridesmaidOfHonor::OnPressInvitationView);
    btnExpandProfile->onClick.Connect(this, &PartyPlanningStepPickBridesmaidOfHonor::OnPressExpandMenuProfile);
    btnExpandPick->onClick.Connect(this, &PartyPlanningStepPickBridesmaidOfHonor::OnPressExpandMenuPick);
}

void PartyPlanningStepPickBridesmaidOfHonor::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    Translation::SetTextByTag(txtTitle, "planning_maidofhonour_title");
    Translation::SetTextByTag(txtDescription, "planning_maidofhonour_description");
}

// Loading here, not in OnStarted, refreshes the bridesmaids every time the panel is enabled, not
// just the first time.
void PartyPlanningStepPickBridesmaidOfHonor::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    GetStepData();
}

void PartyPlanningStepPickBridesmaidOfHonor::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    const Json& maid = data["maidofhonour"];
    // An answer without a maid object keeps the id already known. The id must be read before the
    // reload at the end, since the rows compare themselves with it as they are filled.
    if (maid.IsObject()) bridesmaidOfHonourLadyId = maid["lady_id"].Text();
    goPickHint->SetActive(bridesmaidOfHonourLadyId.empty());
    // Without the list there is nothing new to draw, and the rows stay as they are, checkmarks
    // included.
    if (!data.Has("bridesmaids")) return;
    // An empty list keeps the bridesmaids shown.
    if (data["bridesmaids"].IsList() && data["bridesmaids"].Size() > 0)
        maidsData = InvitationData::ParseList(data["bridesmaids"]);
    maids.data = maidsData;
    // Reloads in place, so a refresh after a pick does not throw her back to the top of a long
    // list.
    maids.ReloadFromCurrentPosition();
}

void PartyPlanningStepPickBridesmaidOfHonor::OnPressInvitationView(const InvitationData& bridesmaid) {
    // Once a maid of honour is set the menu still opens, but offers only the profile.
    btnExpandPick->node->SetActive(!isStepCompleted);
    // A copy, so the menu's buttons keep their bridesmaid even if a reload replaces maidsData
    // while the menu is open.
    selectedBridesmaid = bridesmaid;
    txtExpandMenuName->SetText(bridesmaid.name);
    dropdownMenu->Open(InvitationView::RowOf(*recycledListGuests->node, bridesmaid.ladyId));
}

void PartyPlanningStepPickBridesmaidOfHonor::OnPressExpandMenuProfile() {
    dropdownMenu->Close();
    GUIManager::instance->OpenProfileByLadyId(selectedBridesmaid.ladyId);
}

void PartyPlanningStepPickBridesmaidOfHonor::OnPressExpandMenuPick() {
    // No confirmation is offered while a request is running, so a second pick cannot be started
    // from the menu in that time.
    if (IsLoading()) return;
    GUIManager::instance->OpenConfirmationPopup(
        Translate("planning_maidofhonour_confirmation", EscapeMarkup(selectedBridesmaid.name)),
        {this, [this] { PickSelectedBridesmaid(); }});
}

void PartyPlanningStepPickBridesmaidOfHonor::PickSelectedBridesmaid() {
    PickMaidRequest(selectedBridesmaid.ladyId);
    dropdownMenu->Close();
}

void PartyPlanningStepPickBridesmaidOfHonor::PickMaidRequest(const std::string& ladyId) {
    SetLoading(true);
    WebCom::instance->Request(this, "party/planning/maidofhonour/set", {{"step", stepKey}, {"lady_id", ladyId}},
                              &PartyPlanningStepPickBridesmaidOfHonor::OnPickMaidRequestDone,
                              {.onEnd = {this, [this] { SetLoading(false); }}});
}

void PartyPlanningStepPickBridesmaidOfHonor::OnPickMaidRequestDone(const Json& answer) {
    // Anything but an object ends here, without message or reload.
    if (!answer.IsObject()) return;
    // An answer without a status says nothing to her but still leads to the reload below, as a
    // refusal does. The list and checkmark thus follow what the server holds, whatever the
    // outcome.
    if (answer.Has("status")) {
        if (IsAccepted(answer)) {
            ShowStepCompletedPopup();
            isStepCompleted = true;
            NotifyMessage(answer);
        } else {
            ShowMessage(answer);
        }
    }
    GetStepData();
}

} // namespace velmora
