/*
 * Makes the step-finished popup from its template under the given node and shows it with the
 * translated message; if no popup could be made, nothing happens.
 */
#include "party/stores/PlanningStepFinished.h"

#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "party/planning/PlanningStepFinishedPopup.h"

namespace velmora {

void PlanningStepFinished::Show(Node& scene) {
    auto* popup = Templates::Create<PlanningStepFinishedPopup>(PlanningStepFinishedPopup::kTemplate, &scene);
    if (popup) popup->Show(Translate("partyplanning_step_completed"), {}, {});
}

} // namespace velmora
