/*
 * Fills one bar from two sources, the background load of the next scene and the count of answers
 * that callers report. `TransitionToScene` resets the counters and starts the routine `Load`,
 * which reads them anew each frame, so an answer may be reported at any point of the load. The
 * scene is held back until enough answers are in and the splash cover has played to its end.
 */
#include "shell/loading/LoadingScreenController.h"

#include <algorithm>

#include "core/text/Translation.h"
#include "engine/scene/Scenes.h"
#include "shell/GUIManager.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {
namespace {

bool HasActiveChild(const Node* container) {
    return std::ranges::any_of(container->OwnedChildren(), [](const auto& child) { return child->IsActive(); });
}

} // namespace

REGISTER_COMPONENT(LoadingScreenController);

void LoadingScreenController::Show() {
    // A load still running would go on writing its own progress over the emptied bar.
    loading.Stop();
    totalRequests = requestsDone = 0;
    SetProgressValue(0);
    SetLoadingInfo("");
    SetActive(true);
}

void LoadingScreenController::Hide() {
    SetActive(false);
}

void LoadingScreenController::OnFrame() {
    const Ref<GUIManager>& shell = GUIManager::instance;
    const bool asked = shell && (HasActiveChild(shell->panelContainer) || HasActiveChild(shell->dialogContainer));
    if (progress->IsActive() == asked) progress->SetActive(!asked);
}

void LoadingScreenController::SetProgressValue(float value) {
    loadingSlider->SetValue(Clamp01(value));
    Translation::SetText(loadedAmount, fmt::format("Loading... {:.0f}%", Clamp01(value) * 100));
}

void LoadingScreenController::SetLoadingInfo(const std::string& text) {
    Translation::SetText(txtInfo, text);
}

void LoadingScreenController::TransitionToScene(const std::string& sceneName, int requestsToWait) {
    SetActive(true);
    totalRequests = requestsToWait;
    requestsDone = 0;
    loading.Stop();
    loading = StartRoutine(Load(sceneName));
}

// The name is taken by value: the routine outlives the call that starts it, and a reference could
// dangle after the first wait.
Routine LoadingScreenController::Load(std::string sceneName) {
    const auto load = Scenes::Current().LoadInBackground(sceneName);
    const Ref<BetweenAlpha> cover = GUIManager::instance->splashScreen;
    // The scene itself counts as one step, so the divisor is 1 even with no requests. With 4
    // requests, 2 of them answered and the scene half loaded, the bar stands at (0.5 + 2) / 5, or
    // 50%.
    const float steps = totalRequests + 1;
    load->allowActivation = false;
    while (!load->isDone) {
        SetProgressValue((load->progress + requestsDone) / steps);
        // The scene arrives behind the cover, like any other, and takes it away when it is ready. An answer counted
        // twice must not keep the player on the loading screen for ever, hence at least, not exactly, the count.
        if (requestsDone >= totalRequests) {
            if (Scenes::Exists(sceneName)) cover->PlayForward();
            load->allowActivation = cover->Factor >= 1 || !Scenes::Exists(sceneName);
            load->isHidden = cover->Factor >= 1;
        }
        co_await NextFrame();
    }
}

} // namespace velmora
