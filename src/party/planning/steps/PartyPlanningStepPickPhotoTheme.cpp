/*
 * Gives the shared text step its character limit and captions for the photo theme, and turns the
 * status of a save into what she is told.
 */
#include "party/planning/steps/PartyPlanningStepPickPhotoTheme.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepPickPhotoTheme);

void PartyPlanningStepPickPhotoTheme::OnCreate() {
    // Set before the base's OnCreate, so that whatever runs there already finds this step's limit.
    limit = charLimit;
    PartyPlanningTextStep::OnCreate();
}

void PartyPlanningStepPickPhotoTheme::OnStarted() {
    PartyPlanningTextStep::OnStarted();
    Translation::SetTextByTag(txtTitle, "planning_phototheme_title");
    Translation::SetTextByTag(txtDescription, "planning_phototheme_description");
    Translation::SetTextByTag(txtSave, "global_save");
}

PartyPlanningTextStep::SaveOutcome PartyPlanningStepPickPhotoTheme::ReadSaveAnswer(const Json& answer) {
    const std::string status = answer["status"].Text();
    if (status == "2") return SaveOutcome::TellAndComplete;
    return !answer.Has("status") || status == "0" || status == "1" ? SaveOutcome::Tell : SaveOutcome::Silent;
}

} // namespace velmora
