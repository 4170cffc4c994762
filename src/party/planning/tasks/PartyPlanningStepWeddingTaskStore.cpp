/*
 * Keeps a shop button in step with the server's word on whether the shop is open. OnTaskAnswer
 * stores that in isStoreOpen and repaints the button, and OnPressGoToStore reads the same field to
 * change scene or show an error. Closing changes only the button's looks, so a press still gets an
 * explanation.
 */
#include "party/planning/tasks/PartyPlanningStepWeddingTaskStore.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/state/PartyHandOver.h"
#include "core/text/Translation.h"
#include "engine/ui/graphics/Group.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepWeddingTaskStore);

// Lets ReadShopOpened take "True" or "TRUE" as "true".
std::string PartyPlanningStepWeddingTaskStore::ToLowerText(const Json& value) {
    return ToLower(value.Text());
}

void PartyPlanningStepWeddingTaskStore::OnCreate() {
    btnGoToStore->onClick.Connect(this, &PartyPlanningStepWeddingTaskStore::OnPressGoToStore);
}

void PartyPlanningStepWeddingTaskStore::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetTaskData();
    Translation::SetTextByTag(txtDescription, "planning_bridesmaids_store_title");
    Translation::SetTextByTag(txtInfo, "planning_bridesmaids_store_description");
    Translation::SetTextByTag(txtGoToStoreButton, "planning_gotostore");
}

void PartyPlanningStepWeddingTaskStore::OnTaskAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    // Without the key the store stays as it was: open, at first.
    if (answer.Has("isShopOpened")) isStoreOpen = ReadShopOpened(answer["isShopOpened"]);
    // Repainted before a refusal is shown, and also when the answer lacks the key.
    ShowStoreButton();
    if (IsRefusal(answer)) ShowMessage(answer);
}

void PartyPlanningStepWeddingTaskStore::ShowStoreButton() {
    const Color tint = isStoreOpen ? Color::FromBytes(255, 255, 255, 255) : Color::FromBytes(150, 150, 150, 255);
    graphicShopButton->SetColor(tint);
    // Its pictures and words fade with it.
    graphicShopButton->node->GetOrAdd<Group>()->SetAlpha(isStoreOpen ? 1.0f : 0.6f);
}

void PartyPlanningStepWeddingTaskStore::OnPressGoToStore() {
    if (isStoreOpen) {
        // Set before the transition, whose call carries only the scene's name and a flag, not the
        // party.
        PartyHandOver.PartyStoreBridesmaids.PartyId = PartyId;
        return GUIManager::instance->TransitionToNextScene("PartyStoreBridesmaids", true);
    }
    // The popup's callback asks for the task again, so a shop that has opened meanwhile can be
    // entered at the next press.
    GUIManager::instance->ShowErrorPopup(Translate("planning_bridesmaids_store_locked"),
                                         {this, [this] { GetTaskData(); }});
}

} // namespace velmora
