/*
 * Shows how far a store step has come and opens the stores for it. OnStarted asks for the step
 * data and sets the fixed texts; the progress follows when OnGetStepDataDone gets the answer. The
 * concrete steps differ only in the table that StepTexts returns, so one body serves them all. A
 * press passes the step and the party to the next scene through the shared PartyHandOver.
 */
#include "party/planning/steps/PartyPlanningStoreLinkStep.h"

#include "core/state/PartyHandOver.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepOutfitLady);
REGISTER_COMPONENT(PartyPlanningStepOutfitFiance);
REGISTER_COMPONENT(PartyPlanningStepRentDecoration);

std::string PartyPlanningStoreLinkStep::Progress(const Json& data, const Texts& texts) {
    return data[texts.doneKey].Text() + "/" + data[texts.goalKey].Text();
}

void PartyPlanningStoreLinkStep::OnCreate() {
    btnGoToStore->onClick.Connect(this, &PartyPlanningStoreLinkStep::OnPressGoToStore);
}

void PartyPlanningStoreLinkStep::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetStepData();
    const Texts& texts = StepTexts();
    Translation::SetTextByTag(txtTitle, IsWeddingType() ? texts.titleWedding : texts.title);
    Translation::SetTextByTag(txtDescription, IsWeddingType() ? texts.infoWedding : texts.info);
    Translation::SetTextByTag(txtGoToStore, "planning_gotostore");
}

void PartyPlanningStoreLinkStep::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    txtItems->SetText(Progress(answer["data"], StepTexts()));
}

// Open also while the step's data is on its way: the stores read their own.
void PartyPlanningStoreLinkStep::OnPressGoToStore() {
    // Both fields are filled before the transition starts, so that the next scene finds them.
    PartyHandOver.PartyStores.PartyPlanningStep = stepKey;
    PartyHandOver.PartyStores.PartyId = PartyId;
    GUIManager::instance->TransitionToNextScene("PartyStores", true);
}

const PartyPlanningStoreLinkStep::Texts& PartyPlanningStepOutfitLady::StepTexts() const {
    // Static, because the caller gets a reference that must outlive this call. The values follow
    // the order of Texts: title, wedding title, info, wedding info, done key, goal key.
    static const Texts texts{"planning_ladyoutfit_title",
                             "planning_ladyoutfit_title_wedding",
                             "planning_ladyoutfit_description",
                             "planning_ladyoutfit_description_wedding",
                             "clothesBought",
                             "goal"};
    return texts;
}

const PartyPlanningStoreLinkStep::Texts& PartyPlanningStepOutfitFiance::StepTexts() const {
    static const Texts texts{"planning_fianceoutfit_title",
                             "planning_fianceoutfit_title_wedding",
                             "planning_fianceoutfit_description",
                             "planning_fianceoutfit_description_wedding",
                             "clothesBought",
                             "goal"};
    return texts;
}

const PartyPlanningStoreLinkStep::Texts& PartyPlanningStepRentDecoration::StepTexts() const {
    // The tags ending in "info" fill the info slots here, and those ending in "description" the
    // title slots. The progress has keys of its own: hiredItems 3 and hireGoal 4 show "3/4".
    static const Texts texts{"planning_hiredecorations_description",
                             "planning_hiredecorations_description_wedding",
                             "planning_hiredecorations_info",
                             "planning_hiredecorations_info_wedding",
                             "hiredItems",
                             "hireGoal"};
    return texts;
}

} // namespace velmora
