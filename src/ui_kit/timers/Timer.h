#pragma once

#include <optional>
#include <string>

#include "engine/ui/Label.h"

namespace velmora {

/// Counts down on the label of its node, by the real clock, so that time passes while it is hidden or stopped.
class Timer : public Component {
public:
    /// "47:59:59" and "2d 0h"; "05:07" and "1:05:07"; "100:00:05"; or "1d 4h" and "3m 20s".
    enum class Format { Remaining, Clock, Hours, Short };

    /// Replaces the running countdown. A hidden timer starts, and finishes, when it is next shown.
    /// `onFinish` comes a second after zero is shown, and may start the next countdown.
    void StartCountdown(int secondsLeft, Action onFinish = {}, Action onStart = {});
    /// Runs for as long as `countdownExecutor` is active, whether or not the timer is shown.
    void StartCountdown(int secondsLeft, Component* countdownExecutor, Action onFinish, Action onStart = {});
    /// Without a reset it goes on toward the same deadline when it is next shown.
    void StopCountdown(bool shouldResetTimer = true);
    void ContinueCountdown();
    void ResetTimer();

    bool IsCounting() const { return isCounting; }
    bool HasRemainingTime() const { return remainingTime.has_value(); }
    bool IsExecutingLocally() const { return executor == this; }
    int SecondsLeft() const;
    Label* TextComponent() const { return node->Get<Label>(); }
    std::string ToString() const { return TextComponent()->Text(); }

    /// Each second that is shown, with the seconds left, for a text that holds the time among other words.
    Signal<int> onTick;

private:
    void OnEnable() override;
    void OnDetach() override { timerRoutine.Stop(); }

    void RunOn(Component& runner);
    Routine CountDown();
    void Tick();
    void ShowTime(int seconds) const;

    PROPERTY(Format, timeFormat, Format::Remaining);
    /// The tag of a text with "{0}" for the time.
    PROPERTY(std::string, sentence, "");
    /// The deadline, in whole `SecondsSinceStart`.
    std::optional<int64_t> remainingTime;
    Action startAction;
    Action finishAction;
    Ref<Component> executor;
    RoutineHandle timerRoutine;
    bool isCounting = false;
};

} // namespace velmora
