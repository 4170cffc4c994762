#include "party/stores/PlanningStepFinished.h"

#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

void PlanningStepFinished::Show() {
    GUIManager::instance->ShowErrorPopup(Translate("partyplanning_step_completed"));
}

} // namespace velmora
