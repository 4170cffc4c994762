/*
 * Runs particles and an animator together: `Play` starts both, while `Exit` only clears the flag
 * and leaves it to the animator's events to stop the particles and deactivate the object.
 */
#include "shell/loading/LoadingSparkleController.h"

#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(LoadingSparkleController);

void LoadingSparkleController::OnCreate() {
    animator->On("StopEmit", this, &LoadingSparkleController::StopEmit);
    animator->On("Finished", this, [this] {
        // If it was played again during the fade, the end of the old fade must not hide it.
        if (!isLoading) DeactivateObject();
    });
}

void LoadingSparkleController::Play() {
    isLoading = true;
    SetActive(true);
    animator->SetFlag("IsLoading", true);
    particles->Play();
}

void LoadingSparkleController::Exit() {
    isLoading = false;
    animator->SetFlag("IsLoading", false);
    if (SoundManager::instance && !isMuted) SoundManager::instance->Play(soundFinish);
}

} // namespace velmora
