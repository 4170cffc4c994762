/*
 * Fetches the planner plans with their prices, lets her pick one tile and hires it. Opening the
 * popup clears the old choice and requests prices, which are dealt out to the tiles in order. A
 * tile's press becomes the popup's selection and enables the hire button, and hiring passes
 * through the payment step before the server is asked. `selectedPlan` and `plansPrices` tie these
 * steps together, the plan id being the key between them.
 */
#include "party/planning/PartyPlanningHirePlanner.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Utilities.h"
#include "party/center/PartyCenterController.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlannerPlanView);
REGISTER_COMPONENT(PartyPlanningHirePlanner);

// A plan's tile

void PartyPlannerPlanView::OnCreate() {
    plannerPopup = node->GetInParents<PartyPlanningHirePlanner>();
    if (auto* button = node->Get<Button>()) button->onClick.Connect(this, &PartyPlannerPlanView::OnSelectPlan);
}

// The id is what makes the tile selectable: OnSelectPlan ignores presses while it is empty.
void PartyPlannerPlanView::PopulatePlan(const std::string& id, int planPrice) {
    planId = id;
    txtPrice->SetText(Utilities::FormatNumbers(planPrice, true, false));
}

void PartyPlannerPlanView::OnSelectPlan() {
    if (planId.empty() || !plannerPopup) return;
    // The popup has to go first, because SelectPlan deselects the former tile. If this tile is
    // pressed twice, that former tile is this one, and selecting it beforehand would leave it
    // looking unselected.
    plannerPopup->SelectPlan(this);
    Select();
}

void PartyPlannerPlanView::Select() {
    goDefaultView->SetActive(false);
    goSelectedView->SetActive(true);
    txtPlanTime->SetColor(SelectedTextColor);
    txtWeeks->SetColor(SelectedTextColor);
    txtPrice->SetColor(Color::White());
}

void PartyPlannerPlanView::Deselect() {
    goDefaultView->SetActive(true);
    goSelectedView->SetActive(false);
    txtPlanTime->SetColor(DefaultTextColor);
    txtWeeks->SetColor(DefaultTextColor);
    txtPrice->SetColor(DefaultTextColor);
}

// The popup

void PartyPlanningHirePlanner::OnCreate() {
    btnHire->onClick.Connect(this, &PartyPlanningHirePlanner::OnHireClick);
}

void PartyPlanningHirePlanner::OpenPlanner() {
    popup->Show();
    DeselectPlan();
    GetAgentPrices();
}

void PartyPlanningHirePlanner::GetAgentPrices() {
    goLoading->SetActive(true);
    goContent->SetActive(false);
    // A plan chosen at an earlier opening is gone, and so is the way to hire it.
    ToggleHireButtonState(false);
    // The circle goes however the request ends: without prices the popup stays empty, to be closed.
    WebCom::instance->Request(this, "party/planning/get/agent/prices", {}, &PartyPlanningHirePlanner::OnAgentPricesDone,
                              {.onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void PartyPlanningHirePlanner::OnAgentPricesDone(const Json& answer) {
    // Without prices there is nothing to hire: she reads why, if the server said, and is back at the party center.
    if (ShowFailure(answer)) return popup->Hide();
    goContent->SetActive(true);
    ToggleHireButtonState(false);
    // Emptied first, so that a plan missing from the new answer does not stay on sale at its old
    // price.
    plansPrices.clear();
    if (answer.IsObject())
        for (const auto& [id, price] : answer.Members()) plansPrices[id] = price.AsInt();
    PopulatePlans();
}

// Pairs plans with tiles by position, not by id. Plans beyond the last tile are left out: with
// four plans and three tiles, the fourth is not offered.
void PartyPlanningHirePlanner::PopulatePlans() {
    size_t index = 0;
    for (const auto& [id, price] : plansPrices) {
        if (index >= plans.size()) break;
        plans[index++]->PopulatePlan(id, price);
    }
}

void PartyPlanningHirePlanner::SelectPlan(PartyPlannerPlanView* planView) {
    DeselectPlan();
    selectedPlan = planView;
    ToggleHireButtonState(true);
}

// Works with nothing selected too. The hire button is left as it is, so callers set its state
// themselves.
void PartyPlanningHirePlanner::DeselectPlan() {
    if (selectedPlan) selectedPlan->Deselect();
    selectedPlan = {};
}

void PartyPlanningHirePlanner::ToggleHireButtonState(bool active) {
    btnHire->SetInteractable(active);
}

void PartyPlanningHirePlanner::OnHireClick() {
    if (isWaiting || !selectedPlan) return;
    // The price comes from the map that the server's answer filled, not from the tile's text. A
    // plan without an entry there cannot be bought.
    const int* price = plansPrices.Find(selectedPlan->planId);
    if (!price) return;
    PayOrTopUp({Resource::Emeralds, *price}, Tests::Emeralds, {this, &PartyPlanningHirePlanner::HirePlanner});
}

void PartyPlanningHirePlanner::HirePlanner() {
    // Checked again because this runs as the payment step's continuation, when the selection may
    // have changed since the press. `isWaiting` is held by the request, so a second hire cannot
    // start while one is under way.
    if (isWaiting || !selectedPlan) return;
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "party/planning/hire/agent", {{"plan", selectedPlan->planId}},
                              &PartyPlanningHirePlanner::OnHireDone,
                              {.holding = isWaiting, .onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void PartyPlanningHirePlanner::OnHireDone(const Json& answer) {
    // When the hire is not accepted, the popup stays open with the plan still selected, so she can
    // try again.
    if (!IsAccepted(answer)) return ShowMessage(answer);
    auto* center = PartyCenterController::instance.Get();
    if (center && answer.Has("message"))
        center->OpenPartyPlanStepFinishedPopup(answer["message"].Text(),
                                               {center, &PartyCenterController::OnHirePartyPlannerFinished}, {});
    GUIManager::instance->UpdatePlayerResources();
    popup->Hide();
    // Fetched anew because the hire has changed what the server knows about her planning. The
    // message above is optional, while this and the resource update follow every accepted hire.
    if (center) center->GetPartyCenterData();
}

} // namespace velmora
