/*
 * Takes the scene name left for it at start; with none, it hides itself and leaves
 * `objectsToDisable` as they are.
 */
#include "ui_kit/controls/SceneBackButton.h"

#include "core/ports/ShellPort.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

REGISTER_COMPONENT(SceneBackButton);

void SceneBackButton::OnStarted() {
    // Empties the shared name, so a later back button does not find it again.
    previousSceneName = std::exchange(PreviousSceneName, {});
    if (previousSceneName.empty()) return SetActive(false);
    for (Node* replaced : objectsToDisable) replaced->SetActive(false);
    node->GetOrAdd<Button>()->onClick.ConnectBuiltIn(this, &SceneBackButton::OnPressBack);
}

void SceneBackButton::OnPressBack() {
    if (!previousSceneName.empty()) Ports::shell->TransitionToNextScene(previousSceneName, true);
}

} // namespace velmora
