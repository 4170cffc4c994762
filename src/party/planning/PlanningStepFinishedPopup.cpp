/*
 * Shows the popup's text and buttons, and on a press hides the popup before running the action
 * that `Show` stored for that button.
 */
#include "party/planning/PlanningStepFinishedPopup.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(PlanningStepFinishedPopup);

void PlanningStepFinishedPopup::OnCreate() {
    btnOkay->onClick.Connect(this, &PlanningStepFinishedPopup::OnPartyPlanStepFinishPopupOkay);
    btnNext->onClick.Connect(this, &PlanningStepFinishedPopup::OnPartyPlanStepFinishPopupNext);
}

void PlanningStepFinishedPopup::Show(const std::string& text, Action onPopupCloseAction, Action onPopupNextAction) {
    popupController->Show();
    Translation::SetText(txtPopupPlanStepFinish.Get(), text);
    partyPlanStepFinishPopupCloseAction = std::move(onPopupCloseAction);
    // Asked before the move below, after which the parameter can no longer tell whether there is a
    // next action.
    goPopupPartyPlanStepNextButton->SetActive(static_cast<bool>(onPopupNextAction));
    partyPlanStepFinishPopupNextAction = std::move(onPopupNextAction);
}

void PlanningStepFinishedPopup::OnPartyPlanStepFinishPopupOkay() {
    popupController->Hide();
    // Moved out before it runs, so a `Show` called from within the action keeps the new close
    // action it stores.
    std::exchange(partyPlanStepFinishPopupCloseAction, {})();
}

void PlanningStepFinishedPopup::OnPartyPlanStepFinishPopupNext() {
    popupController->Hide();
    std::exchange(partyPlanStepFinishPopupNextAction, {})();
}

} // namespace velmora
