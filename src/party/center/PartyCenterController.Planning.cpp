// The party center's share of the planning: the window, the planner and the step-finished popup are pieces of its
// scene, and the steps reach them through `instance`.

#include "party/center/PartyCenterController.h"
#include "engine/templates/Templates.h"
#include "party/planning/PartyPlanningController.h"
#include "party/planning/PartyPlanningHirePlanner.h"
#include "party/planning/PlanningStepFinishedPopup.h"
#include "shell/GUIManager.h"

namespace velmora {

void PartyCenterController::OpenPlanning() {
    partyPlanningController->Open(partyPlannerPopup, false);
}

void PartyCenterController::OnHirePartyPlannerFinished() {
    partyPlanningController->Open(nullptr, false);
}

void PartyCenterController::ReopenPlanning() {
    partyPlanningController->Open(nullptr, false);
}

void PartyCenterController::OpenBridesmaidTasks(const std::string& partyId) {
    partyPlanningController->OpenWeddingSubtasks(partyId, -1, -1, false);
}

void PartyCenterController::OpenPartyPlanStepFinishedPopup(const std::string& text, Action onPopupCloseAction,
                                                           Action onPopupNextAction) {
    if (!planStepFinishedPopup) {
        planStepFinishedPopup = Templates::Create<PlanningStepFinishedPopup>(
            PlanningStepFinishedPopup::kTemplate, GUIManager::instance->goScreenSafeAreaContainer.Get());
    }
    if (planStepFinishedPopup)
        planStepFinishedPopup->Show(text, std::move(onPopupCloseAction), std::move(onPopupNextAction));
}

} // namespace velmora
