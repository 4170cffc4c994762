#include "devtools/FpsCounter.h"

#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(FpsCounter);

FpsCounter& FpsCounter::Instance() {
    if (!instance) {
        instance =
            Templates::Create<FpsCounter>("Prefabs/Global/FpsCounter", GUIManager::instance->goScreenSafeAreaContainer);
    }
    return *instance;
}

void FpsCounter::ShowRate(float rate) {
    txtFpsCounter->SetText(fmt::format("FPS: {:.1f}", rate));
    txtFpsCounter->SetColor(rate <= 20 ? slowColor : rate < 50 ? fairColor : smoothColor);
}

Routine FpsCounter::Update() {
    while (true) {
        if (Time::Delta() > 0) ShowRate(1 / Time::Delta());
        co_await Seconds(0.5);
    }
}

} // namespace velmora
