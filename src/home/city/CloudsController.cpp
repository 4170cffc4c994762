#include "home/city/CloudsController.h"

#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

namespace {

/// Long enough for the shell's cover to fade from over the clouds.
constexpr float kPartingDelay = 0.5f;
constexpr float kSmoothSeconds = 3;

} // namespace

REGISTER_COMPONENT(CloudsController);

void CloudsController::OnCreate() {
    cloudElements.at(0)->OnFinish.Connect(this, &CloudsController::OnMoved);
}

void CloudsController::Open() {
    GUIManager::instance->splashScreen->PlayReverse();
    Move(true, kPartingDelay, audioCloudsOpen);
}

void CloudsController::Close(const std::string& scene) {
    nextScene = scene;
    if (cloudElements.at(0)->Factor > 0) return Move(false, 0, audioCloudsClose);

    // They have not begun to part, so no movement would report its end.
    ResetAll();
    OnMoved();
}

void CloudsController::ResetAll() {
    SetActive(true);
    for (const auto& element : cloudElements) element->SnapTo(false);
}

void CloudsController::Move(bool isParting, float delay, const std::string& sound) {
    GUIManager::instance->SetPerformance(Performance::High, kSmoothSeconds);
    SetActive(true);
    for (const auto& element : cloudElements) {
        element->Delay = delay;
        element->Play(isParting);
    }
    SoundManager::instance->Play(sound);
}

void CloudsController::OnMoved() {
    // A quick tap closes the clouds before they have parted, and the city has still to tell that it arrived.
    if (!std::exchange(hasArrived, true)) GUIManager::instance->TransitionToThisScene();
    if (!nextScene.empty()) GUIManager::instance->TransitionToNextScene(std::exchange(nextScene, {}));
}

} // namespace velmora
