/*
 * Ties a tab of the planning window to the step panel it opens. `UpdatePanel` makes the panel at
 * the first selection, and on that call and later ones `Configure` passes it the window's
 * callbacks, party and planning type before switching it on or off. The helpers for colour and
 * spacing look pieces up by node name and pass over missing ones.
 */
#include "party/planning/PlanningStepTab.h"

#include "base/Log.h"
#include "engine/templates/Templates.h"
#include "party/planning/PartyPlanningController.h"

namespace velmora {
namespace {

void Colour(Node* tab, Color color) {
    if (!tab) return;
    for (const char* name : {"imageTabIcon", "txtTabName"})
        if (Node* piece = tab->Find(name))
            if (auto* graphic = piece->Get<Graphic>()) graphic->SetColor(color);
}

void SetSpacer(Node* spacer, float height) {
    if (!spacer) return;
    spacer->SetHeight(height);
    spacer->SetActive(height > 0);
}

} // namespace

REGISTER_COMPONENT(PlanningStepTab);

void PlanningStepTab::OnCreate() {
    if (txtTimer) txtTimer->node->SetActive(false);
    if (txtSubTimer) txtSubTimer->node->SetActive(false);
}

void PlanningStepTab::SetColor(Color color) {
    Colour(node, color);
    if (txtTimer) txtTimer->SetColor(color);
}

void PlanningStepTab::SetSubTabColor(Color color) {
    if (!subTab) return;
    Colour(subTab->node, color);
    if (txtSubTimer) txtSubTimer->SetColor(color);
}

void PlanningStepTab::SetInteractable(bool isInteractable) {
    Tab()->SetInteractable(isInteractable);
    if (subTab) subTab->SetInteractable(isInteractable);
}

Node* PlanningStepTab::Face() const {
    if (!IsSubTabSet()) return node;
    // The column of its icon and name, which leaves the sub tab's half to the sub tab.
    Node* icon = node->Find("imageTabIcon");
    // An icon that sits straight on the tab has no column of its own, so the whole tab serves
    // then, as it does when there is no icon.
    return icon && icon->Parent() != node ? icon->Parent() : node;
}

Label* PlanningStepTab::CurrentTimer() const {
    return IsSubTabSet() ? txtSubTimer.Get() : txtTimer.Get();
}

// Beside a sub tab, a padding of 10 and a label 20 high give both spacers 30; hidden, or without a
// label, they get 0 and `SetSpacer` switches them off.
void PlanningStepTab::SetTimerEnabled(bool isEnabled, int topPadding) {
    Label* timer = CurrentTimer();
    if (timer) timer->node->SetActive(isEnabled);
    if (!IsSubTabSet()) return SetSpacer(node->Find("timerSpacer"), static_cast<float>(topPadding));
    // The tab and its sub tab read as one: the sub tab's countdown stands under it, and both halves rise alike.
    const float room = isEnabled && timer ? static_cast<float>(topPadding) + timer->node->Height() : 0;
    SetSpacer(node->Find("timerSpacer"), room);
    SetSpacer(subTab->node->Find("subTimerSpacer"), room);
}

void PlanningStepTab::UpdatePanel(PartyPlanningController& window, Node* parent, bool selected, bool isSub) {
    isSelected = selected;
    if (!goPanel && isSelected) {
        Node* panel = Templates::CreateInactive(resourcePath, parent);
        if (!panel) {
            // `goPanel` stays empty, so a later call with the tab selected tries the template
            // again.
            Log::Error("{} - seems to be an invalid resource path, resulting asset is null.", resourcePath);
            return;
        }
        goPanel = panel;
    }
    if (goPanel) Configure(window, isSub);
}

void PlanningStepTab::Configure(PartyPlanningController& window, bool isSub) {
    if (auto* step = goPanel->GetInChildren<PartyPlanningStepPanel>(Search::All)) {
        step->SetCompleteAction({&window, &PartyPlanningController::OnStepCompleted});
        step->SetOpenInfoAction({&window, &PartyPlanningController::OnPressInfoPopupOpen});
        step->SetCloseAction({&window, &PartyPlanningController::Close});
        step->PlanningType = window.planningType;
        step->PartyId = window.partyId;
        step->IsSubTab = isSub;
    }
    // Comes last because switching the panel on can run a step's `OnEnable`, which may read
    // `IsSubTab` and ask for data at once.
    goPanel->SetActive(isSelected);
}

} // namespace velmora
