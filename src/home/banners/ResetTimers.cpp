#include "home/banners/ResetTimers.h"

#include <algorithm>

#include "core/ports/Signals.h"
#include "core/state/DailyWheelData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "shell/GUIManager.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {
namespace {

/// Countdowns that end within this of one another share a request.
constexpr float kRefreshDelay = 0.2f;

int SecondsUntil(int moment) {
    return moment - static_cast<int>(SecondsSinceStart());
}

/// A moment of 0 is one that the server has never named.
bool HasPassed(int moment) {
    return moment != 0 && SecondsUntil(moment) <= 0;
}

/// The tasks and the wheel reset together, at the earlier of their moments that is still to come.
int NextDailyReset() {
    const auto [earlier, later] = std::minmax(StaticData.dailyQuestsResetTimeLeft, DailyWheelData.timeToResetWheel);
    return SecondsUntil(earlier) > 0 ? earlier : later;
}

} // namespace

REGISTER_COMPONENT(ResetTimers);

void ResetTimers::OnStarted() {
    if (HasPassed(NextDailyReset()) || HasPassed(StaticData.fashionSeasonResetTimeLeft)) OnTimerFinish();
}

void ResetTimers::UpdateHomeTimers() {
    CountTo(*dailyTasksCountdown, NextDailyReset());
    CountTo(*txtDailyWheelTimer, NextDailyReset());
    CountTo(*fashionSeasonsCountdown, StaticData.fashionSeasonResetTimeLeft);
    UpdateViews();
}

void ResetTimers::UpdateViews() {
    goDailyTasksTimer->SetActive(dailyTasksCountdown->IsCounting());
    goFashionSeasonsTimer->SetActive(fashionSeasonsCountdown->IsCounting());
    dailyWheelTimer->SetActive(txtDailyWheelTimer->IsCounting() && !DailyWheelData.canSpinWheel);
}

// A moment that is over starts nothing, or a server that keeps naming it would be asked in a loop.
void ResetTimers::CountTo(Timer& timer, int moment) {
    const int seconds = SecondsUntil(moment);
    if (seconds > 0) timer.StartCountdown(seconds, this, {this, &ResetTimers::OnTimerFinish});
}

void ResetTimers::OnTimerFinish() {
    if (refresh.IsRunning()) return;
    refresh = After(kRefreshDelay, [this] {
        GUIManager::instance->UpdatePlayerResources({this, [] { Ports::onHomeNotificationsChanged(); }});
    });
}

} // namespace velmora
