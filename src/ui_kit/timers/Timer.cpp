/*
 * Keeps a deadline in whole seconds and redraws the label once a second until it has passed.
 * Starting stores the deadline and the callbacks, RunOn starts the routine on the chosen
 * component, and Tick either shows the time or finishes. A hidden timer that runs itself only
 * stores them, and OnEnable goes on from there.
 */
#include "ui_kit/timers/Timer.h"

#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

namespace {

int64_t CurrentSecond() {
    return static_cast<int64_t>(SecondsSinceStart());
}

} // namespace

REGISTER_COMPONENT(Timer);

void Timer::StartCountdown(int secondsLeft, Action onFinish, Action onStart) {
    StartCountdown(secondsLeft, this, std::move(onFinish), std::move(onStart));
}

void Timer::StartCountdown(int secondsLeft, Component* countdownExecutor, Action onFinish, Action onStart) {
    // The reset empties both callbacks, so it must come before the new ones are stored.
    ResetTimer();
    executor = countdownExecutor;
    remainingTime = CurrentSecond() + secondsLeft;
    finishAction = std::move(onFinish);
    startAction = std::move(onStart);
    if (!IsExecutingLocally() || node->IsActiveInTree()) RunOn(*executor);
}

void Timer::StopCountdown(bool shouldResetTimer) {
    if (shouldResetTimer) return ResetTimer();
    timerRoutine.Stop();
    isCounting = false;
}

void Timer::ContinueCountdown() {
    if (!remainingTime) return;
    // A timer still marked as counting has already called onStart, which must not run again when
    // it is shown.
    if (isCounting) startAction = {};
    RunOn(*this);
}

void Timer::ResetTimer() {
    StopCountdown(false);
    remainingTime.reset();
    startAction = finishAction = {};
    ShowTime(0);
}

int Timer::SecondsLeft() const {
    return remainingTime ? std::max(0, Utilities::ClampToInt(*remainingTime - CurrentSecond())) : 0;
}

void Timer::OnEnable() {
    if (IsExecutingLocally()) ContinueCountdown();
}

// The first step is taken outside the routine, so that a callback that restarts the timer keeps its own handle.
void Timer::RunOn(Component& runner) {
    timerRoutine.Stop();
    isCounting = true;
    timerRoutine = runner.StartRoutine(CountDown());
    startAction();
    if (isCounting) Tick();
}

Routine Timer::CountDown() {
    while (true) {
        co_await Seconds(1);
        Tick();
    }
}

void Timer::Tick() {
    // With 3 seconds left at second 100 it shows 3, 2, 1 and 0, then finishes at 104.
    if (remainingTime >= CurrentSecond()) {
        ShowTime(SecondsLeft());
        return onTick(SecondsLeft());
    }
    // The callback is copied and the timer reset before the call, so that a countdown started by
    // the callback is not wiped.
    const Action onFinish = finishAction;
    ResetTimer();
    onFinish();
}

void Timer::ShowTime(int seconds) const {
    const std::string time = timeFormat == Format::Clock   ? Utilities::TimeFormat(seconds)
                             : timeFormat == Format::Hours ? Utilities::HoursFormat(seconds)
                             : timeFormat == Format::Short ? Utilities::ShortRemainingTime(seconds)
                                                           : Utilities::GetFormattedRemainingTime(seconds);
    Translation::SetText(TextComponent(), sentence.empty() ? time : Translate(sentence, time));
}

} // namespace velmora
