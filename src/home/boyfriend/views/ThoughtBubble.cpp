/*
 * Fades the balloons one after another to a target alpha, each new fade replacing the one in
 * progress.
 */
#include "home/boyfriend/views/ThoughtBubble.h"

#include "engine/time/Time.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(ThoughtBubble);

void ThoughtBubble::HideNow() {
    StopAllRoutines();
    for (const Ref<Group>& balloon : balloons) balloon->SetAlpha(0);
}

RoutineHandle ThoughtBubble::FadeTo(float alpha) {
    StopAllRoutines();
    return StartRoutine(Fading(alpha));
}

Routine ThoughtBubble::Fading(float alpha) {
    for (const Ref<Group>& balloon : balloons) {
        while (balloon->Alpha() != alpha) {
            co_await NextFrame();
            const float step = Time::Delta() / kFadeSeconds;
            // The clamp lands exactly on the target, which the loop's comparison needs: 0.95 with
            // a step of 0.1 becomes 1, not 1.05.
            balloon->SetAlpha(std::clamp(alpha, balloon->Alpha() - step, balloon->Alpha() + step));
        }
    }
}

} // namespace velmora
