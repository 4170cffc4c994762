#include "shell/hud/BarEasing.h"

#include "engine/time/Time.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr float kSeconds = 0.5f;

Routine Run(float from, float to, Callback<float> apply) {
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        apply(Lerp(from, to, elapsed / kSeconds));
        co_await NextFrame();
    }
    apply(to);
}

} // namespace

void BarEasing::EvaluateUpdateXP(FillableGraphic& bar, float target) {
    Start(bar.FillAmount(), Clamp01(target), {&bar, &FillableGraphic::SetFillAmount});
}

void BarEasing::EvaluateUpdateSlider(Slider& bar, float target) {
    Start(bar.Value(), Clamp01(target), {&bar, &Slider::SetValue});
}

// A new move takes over from the one under way, which would otherwise pull the same bar toward its older target in
// the same frames and make it flicker.
void BarEasing::Start(float from, float to, Callback<float> apply) {
    running.Stop();
    if (from != to) running = GUIManager::instance->StartRoutine(Run(from, to, std::move(apply)));
}

} // namespace velmora
