/*
 * Shows the rate of a single frame, sampled every half second and not averaged.
 */
#include "devtools/FpsCounter.h"

#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(FpsCounter);

Ref<FpsCounter> FpsCounter::Instance() {
    return SingleView(instance, "Prefabs/Global/FpsCounter", GUIManager::instance->goScreenSafeAreaContainer);
}

void FpsCounter::ShowRate(float rate) {
    txtFpsCounter->SetText(fmt::format("FPS: {:.1f}", rate));
    // Exactly 20 is still slow, and exactly 50 is already smooth.
    txtFpsCounter->SetColor(rate <= 20 ? slowColor : rate < 50 ? fairColor : smoothColor);
}

Routine FpsCounter::Update() {
    while (true) {
        // A frame in which no time passed is skipped, as it would divide by zero.
        if (Time::Delta() > 0) ShowRate(1 / Time::Delta());
        co_await Seconds(0.5);
    }
}

} // namespace velmora
