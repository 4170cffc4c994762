/*
 * Counts steps towards the target given to `Show`, and on reaching it runs the callback and
 * destroys its own node.
 */
#include "shell/loading/SceneLoadingScreen.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(SceneLoadingScreen);

void SceneLoadingScreen::Show(int totalProgressNeeded, Action completed) {
    targetProgress = totalProgressNeeded;
    currentProgress = 0;
    onCompleted = std::move(completed);
    ShowProgress();
    SetActive(true);
}

void SceneLoadingScreen::IncreaseProgressByOne() {
    ++currentProgress;
    if (currentProgress == targetProgress) {
        // The member is emptied before the call, so the callback cannot run twice.
        if (onCompleted) std::exchange(onCompleted, {})();
        SetActive(false);
        node->Destroy();
    }
    ShowProgress();
}

void SceneLoadingScreen::ShowProgress() {
    // Whole percents, rounded down: 2 of 3 gives 66, and the bar 0.66. A target of 0 is divided by
    // as 1.
    const int percent = std::min(100, 100 * currentProgress / std::max(1, targetProgress));
    loadingSlider->SetValue(percent / 100.0f);
    Translation::SetText(loadedAmount, fmt::format("Loading... {}%", percent));
}

} // namespace velmora
