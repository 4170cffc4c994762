/*
 * Stands between a scene and its exits while armed. Exits through GoTo and those caught by the
 * shell's exit handler both end in Ask, whose popup either calls onStay or disarms and goes on.
 */
#include "shell/flow/LeavePrompt.h"

#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "ui_kit/dialogs/LeaveScenePopupController.h"

namespace velmora {

void LeavePrompt::SetArmed(bool value) {
    isArmed = value && !Ports::tutorial->IsActive();
    Callback<std::string, bool>& onExit = GUIManager::instance->onExitCurrentSceneAction;
    onExit = {};
    if (isArmed) onExit = {this, [this](const std::string& scene, bool) { Ask(scene, {}); }};
}

void LeavePrompt::GoTo(const std::string& scene, Action choose) {
    if (isArmed) return Ask(scene, std::move(choose));
    choose();
    GUIManager::instance->TransitionToNextScene(scene);
}

void LeavePrompt::Ask(const std::string& scene, Action choose) {
    // While an unanswered question is open, further requests are dropped, so popups do not pile
    // up.
    if (popup && !popup->ButtonClicked) return;
    const auto leave = [this, choose](const std::string& target, bool) {
        // Disarming comes first: otherwise GoTo below would ask again instead of changing the
        // scene.
        SetArmed(false);
        onLeave();
        GoTo(target, choose);
    };
    popup = Templates::Create<LeaveScenePopupController>(LeaveScenePopupController::kTemplate,
                                                         GUIManager::instance->goScreenSafeAreaContainer);
    popup->Show(Translate(questionTag), {this, [this] { onStay(); }}, {this, leave}, scene);
}

} // namespace velmora
