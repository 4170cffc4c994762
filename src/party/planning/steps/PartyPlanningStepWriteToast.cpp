/*
 * Registers the two toast steps and supplies what the shared text step needs from them: a limit
 * and a rule for the save answer.
 */
#include "party/planning/steps/PartyPlanningStepWriteToast.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepWriteToast);
REGISTER_COMPONENT(PartyPlanningStepWriteFianceToast);

void PartyPlanningStepWriteToast::OnCreate() {
    // Set before OnStarted, which already shows it.
    limit = toastCharLimit;
    PartyPlanningTextStep::OnCreate();
}

PartyPlanningTextStep::SaveOutcome PartyPlanningStepWriteToast::ReadSaveAnswer(const Json& answer) {
    const std::string status = answer["status"].Text();
    return status == "1" || status == "2" ? SaveOutcome::TellAndComplete : SaveOutcome::Tell;
}

} // namespace velmora
