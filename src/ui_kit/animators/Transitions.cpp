/*
 * Turns each call into a `Tween`: the objects it needs, a kind, a duration and a closure that
 * writes the value for a point between 0 and 1. `Add` stores it in the last step of an open
 * sequence, or else starts `Run` for it on a shared component. `Run` applies eased values frame by
 * frame, then `Finish` sets the end value and calls `onFinish`. `SequenceEnd` hands the collected
 * steps to `StartSteps`, where a step's last tween carries the steps after it, so `Run` and
 * `StartSteps` call each other until none are left.
 */
#include "ui_kit/animators/Transitions.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Motion.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {
namespace {

/// The owner of every tween's routine, which no scene load touches.
Component& Runner() {
    static Ref<Component> runner;
    // Checked on each call, so the component is made at first use and again whenever the reference
    // no longer holds one.
    if (!runner) runner = Engine::Current().Canvas().AddChild("Transitions")->Add<Component>();
    return *runner;
}

} // namespace

Transitions& Transitions::FadeCanvasGroup(Ref<Group> group, float startAlpha, float endAlpha, float duration,
                                          Action onFinish) {
    return Add(
        {{group}, Kind::Fade, duration, onFinish, [=](float t) { group->SetAlpha(Lerp(startAlpha, endAlpha, t)); }});
}

Transitions& Transitions::FadeCanvasGroupIn(Ref<Group> group, float duration, Action onFinish) {
    return FadeCanvasGroup(group, 0, 1, duration, onFinish);
}

Transitions& Transitions::FadeCanvasGroupOut(Ref<Group> group, float duration, Action onFinish) {
    return FadeCanvasGroup(group, 1, 0, duration, onFinish);
}

Transitions& Transitions::FadeGraphic(Ref<Graphic> graphic, float startAlpha, float endAlpha, float duration,
                                      Action onFinish) {
    const auto apply = [=](float t) { graphic->SetAlpha(Lerp(startAlpha, endAlpha, t)); };
    return Add({{graphic}, Kind::Fade, duration, onFinish, apply});
}

Transitions& Transitions::FadeGraphicIn(Ref<Graphic> graphic, float duration, Action onFinish) {
    return FadeGraphic(graphic, 0, 1, duration, onFinish);
}

Transitions& Transitions::FadeGraphicOut(Ref<Graphic> graphic, float duration, Action onFinish) {
    return FadeGraphic(graphic, 1, 0, duration, onFinish);
}

Transitions& Transitions::MoveTransformLocal(Ref<Node> node, Vec2 start, Vec2 end, float duration, Action onFinish) {
    return Add({{node}, Kind::Move, duration, onFinish, [=](float t) { node->SetLocalPosition(Lerp(start, end, t)); }});
}

// Shares `Kind::Move` with the local form, so outside a sequence either one replaces the other on
// the same node.
Transitions& Transitions::MoveTransform(Ref<Node> node, Vec2 start, Vec2 end, float duration, Action onFinish) {
    return Add({{node}, Kind::Move, duration, onFinish, [=](float t) { node->SetWorldPosition(Lerp(start, end, t)); }});
}

Transitions& Transitions::MoveTransform(Ref<Node> node, Ref<Node> start, Ref<Node> end, float duration,
                                        Action onFinish) {
    auto apply = [=, from = std::optional<Vec2>()](float t) mutable {
        // Read at the first applied value, not at the call, so in a sequence it is where `start`
        // stands when this step begins. It is then kept: if `start` is the moving node itself,
        // reading it again would add the movement so far.
        if (!from) from = start->WorldPosition();
        node->SetWorldPosition(Lerp(*from, end->WorldPosition(), t));
    };
    // The closure uses all three nodes, so all are listed as needed; `node` comes first because
    // `Add` takes the first as the target.
    return Add({{node, start, end}, Kind::Move, duration, onFinish, apply});
}

Transitions& Transitions::RotateTransformLocal(Ref<Node> node, float start, float end, float duration,
                                               Action onFinish) {
    return Add(
        {{node}, Kind::Rotate, duration, onFinish, [=](float t) { node->SetRotation(LerpAngle(start, end, t)); }});
}

Transitions& Transitions::RotateTransform(Ref<Node> node, float start, float end, float duration, Action onFinish) {
    const auto apply = [=](float t) { node->SetCanvasRotation(LerpAngle(start, end, t)); };
    return Add({{node}, Kind::Rotate, duration, onFinish, apply});
}

Transitions& Transitions::RotateTransform(Ref<Node> node, Ref<Node> start, float end, float duration, Action onFinish) {
    auto apply = [=, from = std::optional<float>()](float t) mutable {
        if (!from) from = start->CanvasRotation();
        node->SetCanvasRotation(LerpAngle(*from, end, t));
    };
    return Add({{node, start}, Kind::Rotate, duration, onFinish, apply});
}

Transitions& Transitions::RotateTransform(Ref<Node> node, Ref<Node> start, Ref<Node> end, float duration,
                                          Action onFinish) {
    auto apply = [=, from = std::optional<float>()](float t) mutable {
        if (!from) from = start->CanvasRotation();
        node->SetCanvasRotation(LerpAngle(*from, end->CanvasRotation(), t));
    };
    return Add({{node, start, end}, Kind::Rotate, duration, onFinish, apply});
}

Transitions& Transitions::ScaleTransform(Ref<Node> node, Vec2 start, Vec2 end, float duration, Action onFinish) {
    return Add({{node}, Kind::Scale, duration, onFinish, [=](float t) { node->SetScale(Lerp(start, end, t)); }});
}

Transitions& Transitions::ResizeRectTransform(Ref<Node> node, Vec2 start, Vec2 end, float duration, Action onFinish) {
    return Add({{node}, Kind::Resize, duration, onFinish, [=](float t) { node->SetSizeDelta(Lerp(start, end, t)); }});
}

Transitions& Transitions::SequenceBegin() {
    // Opens with one empty step, so `Add` always has a last step to append to. Beginning again
    // drops whatever was collected.
    openSequence.emplace(1);
    return *this;
}

Transitions& Transitions::Step() {
    if (openSequence) {
        openSequence->emplace_back();
    } else {
        Log::Error("No sequence has been started, unable to Step()");
    }
    return *this;
}

Transitions& Transitions::SequenceEnd() {
    // The sequence is closed before its steps start, so a tween added by an `onFinish` that runs
    // in here starts by itself instead of being collected. With no sequence open, nothing starts.
    StartSteps(std::exchange(openSequence, {}).value_or(Steps{}));
    return *this;
}

Transitions& Transitions::Add(Tween tween) {
    if (openSequence) {
        openSequence->back().push_back(std::move(tween));
        return *this;
    }
    Running added{tween.needs.front(), tween.kind};
    // Drops finished entries as well as the one being replaced, so the list does not grow with
    // each tween. Only tweens started here are listed, not those of a sequence.
    std::erase_if(transitions, [&](const Running& running) {
        if (running.target == added.target && running.kind == added.kind) running.routine.Stop();
        return !running.routine.IsRunning();
    });
    added.routine = Runner().StartRoutine(Run(std::move(tween), {}));
    transitions.push_back(added);
    return *this;
}

// A step's tweens that end at once end here, and the last of them leads straight on to the next step: its routine
// would start that step from inside its own first step, which the runner leaves for the next frame
// (`RoutineRunner::Begin`), and a sequence of such steps would come a frame late for each.
void Transitions::StartSteps(Steps steps) {
    // An empty step ends the sequence, and any steps after it are dropped.
    while (!steps.empty() && !steps.front().empty()) {
        const std::vector<Tween> step = std::move(steps.front());
        steps.erase(steps.begin());
        bool goesOn = false;
        for (const Tween& tween : step) {
            const bool isLast = &tween == &step.back();
            if (!EndsAtOnce(tween)) {
                // Only the last tween takes the remaining steps, or they would start more than
                // once. If a step holds tweens of 0.5 and 0.2 seconds in that order, the next step
                // starts after 0.2 while the first still runs.
                Runner().StartRoutine(Run(tween, isLast ? std::exchange(steps, {}) : Steps{}));
                continue;
            }
            Finish(tween);
            goesOn = isLast;
        }
        if (!goesOn) return;
    }
}

// As the first turn of `Run`'s loop would find.
bool Transitions::EndsAtOnce(const Tween& tween) {
    const float elapsed = Time::Delta();
    return !(elapsed <= tween.duration && tween.duration > 0);
}

void Transitions::Finish(const Tween& tween) {
    Guarded("the end of a tween", [&tween] {
        if (std::ranges::all_of(tween.needs, &Owner::IsAlive)) tween.apply(1);
    });
    // Guarded apart from the last value, so that a failure there does not hold back `onFinish`.
    Guarded("the end of a tween", tween.onFinish);
}

Routine Transitions::Run(Tween tween, Steps following) {
    const auto isIntact = [&tween] { return std::ranges::all_of(tween.needs, &Owner::IsAlive); };
    const Easing easing = tween.kind == Kind::Fade ? Easing::Linear : Easing::Smooth;
    // Time starts at one frame's delta, so the first value already shows progress. With a duration
    // of 0.25 and frames of 0.1, points 0.4 and 0.8 are eased and applied, then 0.3 is past the
    // end and `Finish` applies 1. The test for a duration above 0 keeps 0 out of the division.
    // `EndsAtOnce` must match this condition.
    for (float elapsed = Time::Delta(); elapsed <= tween.duration && tween.duration > 0; elapsed += Time::Delta()) {
        // Leaves without `Finish` or `StartSteps`, so neither `onFinish` nor the following steps
        // run.
        if (!isIntact()) co_return;
        tween.apply(Ease(easing, elapsed / tween.duration));
        co_await EndOfFrame();
    }
    Finish(tween);
    StartSteps(std::move(following));
}

} // namespace velmora
