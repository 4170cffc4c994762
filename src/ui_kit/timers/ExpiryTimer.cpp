/*
 * Chooses between a countdown and, for a time already up, a fixed pause before the same callback.
 */
#include "ui_kit/timers/ExpiryTimer.h"

#include "base/Strings.h"

namespace velmora {
namespace {

constexpr double kPauseBeforeReload = 5;

} // namespace

REGISTER_COMPONENT(ExpiryTimer);

void ExpiryTimer::Start(const Json& secondsLeft, Action onExpired) {
    Start(ParseInt(secondsLeft.Text()), std::move(onExpired));
}

void ExpiryTimer::Start(std::optional<int> secondsLeft, Action onExpired) {
    // Both earlier waits are ended first, or the callback of a former offer could still run.
    pause.Stop();
    timer->ResetTimer();
    SetActive(secondsLeft.has_value());
    if (!secondsLeft) return;
    if (*secondsLeft < 1) {
        pause = After(kPauseBeforeReload, onExpired);
    } else {
        timer->StartCountdown(*secondsLeft, std::move(onExpired));
    }
}

} // namespace velmora
