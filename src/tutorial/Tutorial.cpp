#include "tutorial/Tutorial.h"

#include <utility>

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/panels/AccountPrompt.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/overlay/TutorialHand.h"
#include "tutorial/prompts/TutorialRecapPopup.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

/// The server counts these steps as done once they are reported.
std::string ActionIdOf(TutorialMainStep step) {
    switch (step) {
        case TutorialMainStep::WelcomeBoutique: return "56";
        case TutorialMainStep::CheckDailyQuests: return "95";
        case TutorialMainStep::GalleryFirstVisit: return "98";
        case TutorialMainStep::ProfileFirstVisit: return "99";
        case TutorialMainStep::EventsFirstVisit: return "106";
        case TutorialMainStep::WardrobeFavoritesArchive: return "103";
        default: return "";
    }
}

} // namespace

REGISTER_COMPONENT(Tutorial);

Tutorial& Tutorial::Create() {
    return *Templates::Create<Tutorial>(kTemplate, GUIManager::instance->tutorialContainer);
}

void Tutorial::OnCreate() {
    if (instance) return;
    instance = this;
    // While the overlay lives, a logout from any settings asks a guest to keep her lady first.
    Ports::tutorialHooks.onCreateAccountOpened.action = {this, &Tutorial::OnCreateAccountOpened};
    if (TutorialData.currentStep != TutorialMainStep::CreateLady)
        currentStepIndex = TutorialData.IndexOf(TutorialData.currentStep);
}

void Tutorial::OnDestroy() {
    // A copy that was never registered leaves the registered overlay alone.
    if (instance.Get() == this) instance = nullptr;
    // A tab that the last step made shine calls her nowhere once the guide has gone.
    for (const Ref<Node>& tab : std::exchange(shiningTabs, {})) SetGraphicsMaterial(nullptr, tab.Get());
    if (GUIManager::instance && GUIManager::instance->Footer) GUIManager::instance->Footer->LightOnly(nullptr);
}

void Tutorial::DestroyTutorial() {
    if (instance.Get() == this) instance = nullptr;
    StopAllRoutines();
    node->Destroy();
    // What waited for the guide to let her go comes now.
    ShowWaitingAccountPrompt();
}

void Tutorial::PopulateTutorial() {
    HideAll();
    if (EndsTheFirstPlayUnbegun()) return;
    const TutorialMainStep step = TutorialData.currentStep;
    const TutorialScript* script = TutorialScripts::Find(step);
    if (!script) {
        Log::Warning("Unknown step {}", static_cast<int>(step));
        return;
    }
    if (!script->eventName.empty()) AnalyticsManager::LogTutorialEvent(std::string(script->eventName));
    StartRoutine(script->run(*this));
}

// The server gave no step to go on with, so the welcome would only start again on a screen that cannot take it.
bool Tutorial::EndsTheFirstPlayUnbegun() {
    if (TutorialData.currentStep != TutorialMainStep::CreateLady || GUIManager::instance->currentScene != "Home")
        return false;
    TutorialData.isEnabled = false;
    DestroyTutorial();
    return true;
}

void Tutorial::ContinueToNextStep() {
    if (TutorialData.currentStep == TutorialMainStep::CreateLady) return;
    ++currentStepIndex;
    if (currentStepIndex < std::ssize(TutorialData.mainSteps))
        TutorialData.currentStep = TutorialData.mainSteps[currentStepIndex];
}

void Tutorial::StartNextStep() {
    BlockingDisable();
    ContinueToNextStep();
    PopulateTutorial();
}

void Tutorial::StartNextFeatureStep(TutorialMainStep step) {
    TutorialData.currentStep = step;
    PopulateTutorial();
}

void Tutorial::MarkStepAsCompleted() {
    // Another step goes with no field at all, as the server expects.
    PostFields fields;
    if (const std::string actionId = ActionIdOf(TutorialData.currentStep); !actionId.empty())
        fields.Add("action_id", actionId);
    WebCom::instance->Request("tutorial/action", std::move(fields));
}

bool Tutorial::IsDailyWheelStepReached() const {
    return TutorialData.IsStepReached(TutorialMainStep::CheckDailyWheel);
}

bool Tutorial::IsDailyTasksStepReached() const {
    return TutorialData.IsStepReached(TutorialMainStep::CheckDailyQuests);
}

void Tutorial::OnLoadingOnSceneFinished() {
    isWaitingForSceneLoading = false;
}

void Tutorial::InstallSceneLoadingHook() {
    Ports::tutorialHooks.onLoadingOnSceneFinished.action = {this, &Tutorial::OnLoadingOnSceneFinished};
}

void Tutorial::OnContentScrollFinished() {
    isContentScrolling = false;
}

void Tutorial::GetInputCoordinates(Vec2 clickedCoordinates) {
    onInputCoordinates(clickedCoordinates);
}

} // namespace velmora
