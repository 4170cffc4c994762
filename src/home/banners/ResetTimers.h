#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Timer;

/// The countdowns to the next daily tasks, the next free spin and the season's end.
class ResetTimers : public Component {
public:
    void UpdateHomeTimers();
    /// Shows those that are counting.
    void UpdateViews();

private:
    void OnStarted() override;
    void CountTo(Timer& timer, int moment);
    void OnTimerFinish();

    PIECE(Timer, dailyTasksCountdown);
    PIECE(Timer, fashionSeasonsCountdown);
    PIECE(Timer, txtDailyWheelTimer);
    PIECE(Node, goDailyTasksTimer);
    PIECE(Node, goFashionSeasonsTimer);
    PIECE(Node, dailyWheelTimer);
    RoutineHandle refresh;
};

} // namespace velmora
