#include "ui_kit/animators/BetweenBase.h"

#include "engine/Random.h"

namespace velmora {
namespace {

constexpr float kInstantSpeed = 1000;

bool DeactivatesAt(BetweenBase::Deactivate rule, bool finish) {
    using enum BetweenBase::Deactivate;
    return rule == Both || rule == (finish ? Finish : Start);
}

} // namespace

void BetweenBase::OnAttach() {
    if (!autoplay) SetEnabled(false);
}

void BetweenBase::Play(bool forward) {
    if (forward ? Factor >= 1 : Factor <= 0) return StayAtEnd(forward);
    if (DeactivateOn != Deactivate::None) SetActive(true);
    isForward = forward;
    OnStart();
    delayTime = 0;
    SetEnabled(true);
    Step();
}

// Already there, so a run the other way that has not yet left this end (it waits out its delay, or no time has
// passed) is called off: otherwise a panel shown again while its hiding waits would hide all the same, against the
// last wish. The node is left as a run that ended here would leave it, or a cover called off at its start would
// stay active, unseen, and keep every tap.
void BetweenBase::StayAtEnd(bool forward) {
    if (isForward == forward) return;
    isForward = forward;
    SetEnabled(false);
    if (DeactivatesAt(DeactivateOn, forward)) SetActive(false);
}

void BetweenBase::Toggle() {
    SetEnabled(true);
    Play(Factor <= 0);
}

void BetweenBase::Replay(bool forward, float delay) {
    Delay = delay;
    forward ? ResetToBeginning() : ResetToEnd();
    Play(forward);
}

void BetweenBase::RandomPlayForward(int maximumDelay) {
    Replay(true, Random::Range(0, maximumDelay));
}

void BetweenBase::RandomPlayReverse(int maximumDelay) {
    Replay(false, Random::Range(0, maximumDelay));
}

void BetweenBase::RandomToggle(int maximumDelay) {
    Delay = Random::Range(0, maximumDelay);
    Toggle();
}

void BetweenBase::SnapTo(bool isEnd) {
    SetEnabled(false);
    Active = isEnd;
    isEnd ? ResetToEnd() : ResetToBeginning();
}

void BetweenBase::Step() {
    delayTime += Time::Delta();
    Started = true;
    if (delayTime < Delay) return;

    const float speed = Duration > 0 ? 1 / Duration : kInstantSpeed;
    Factor += Time::Delta() * (isForward ? speed : -speed);
    Active = Factor > 0;
    if (style == Style::Once && (Duration == 0 || Factor > 1 || Factor < 0)) return Finish();
    Wrap();
    Apply();
}

void BetweenBase::Finish() {
    Active = isForward;
    Factor = isForward ? 1 : 0;
    Apply();
    SetEnabled(false);
    OnFinish();
    if (DeactivatesAt(DeactivateOn, Active)) SetActive(false);
}

void BetweenBase::Wrap() {
    if (style == Style::PingPong && (Factor > 1 || Factor < 0)) {
        const float overshoot = std::fmod(std::abs(Factor), 1.0f);
        Factor = Factor > 1 ? 1 - overshoot : overshoot;
        isForward = !isForward;
    } else if (style == Style::Repeat && (Factor >= 1 || Factor <= 0)) {
        Factor = Factor >= 1 ? 0 : 1;
    }
}

void BetweenBase::ResetTo(float factor) {
    Started = false;
    Factor = factor;
    Apply();
}

void BetweenBase::Apply() {
    OnUpdate(CurveEvaluation ? AnimationCurve.Evaluate(Clamp01(Factor)) : Clamp01(Factor));
}

} // namespace velmora
