/*
 * Keeps the actions that wait on a flight and runs them at its first hit or, at the latest, when
 * it ends; each arrival also pulses the counter, unless a pulse is still running.
 */
#include "shell/rewards/AnimationParameters.h"

#include "base/Errors.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

void RunAndClear(std::vector<Action>& actions) {
    // Swapped out first, so an action that queues another doesn't change the list being walked.
    for (const Action& action : std::exchange(actions, {})) Guarded("a reward's arrival", action);
}

Routine Pulse(Ref<Node> target, float normal, float increased, float halfSeconds) {
    for (float elapsed = 0; target && elapsed < 2 * halfSeconds; elapsed += Time::Delta()) {
        // With scales 1 and 1.2 and 0.05 seconds each way, it is 1 at the start, 1.2 at 0.05 and 1
        // again at 0.1.
        target->SetScale(Lerp(increased, normal, std::abs(elapsed / halfSeconds - 1)));
        co_await NextFrame();
    }
    if (target) target->SetScale(normal);
}

} // namespace

REGISTER_COMPONENT(AnimationParameters);

void AnimationParameters::AddOrInvokeOnFirstHitAction(Action action) {
    isActive ? onFirstParticleHit.push_back(std::move(action)) : action();
}

void AnimationParameters::AddOrInvokeOnFinishAction(Action action) {
    isActive ? onFinish.push_back(std::move(action)) : action();
}

void AnimationParameters::OnParticleHit() {
    RunAndClear(onFirstParticleHit);
    if (pulse.IsRunning()) return;
    pulse = RewardAnimations::Instance->StartRoutine(Pulse(scalingTarget, normalScale, increasedScale, scaleDuration));
}

void AnimationParameters::SetInactive() {
    // Cleared first, so an action added by those run below runs at once instead of waiting for
    // another flight.
    isActive = false;
    RunAndClear(onFirstParticleHit);
    RunAndClear(onFinish);
}

} // namespace velmora
