#pragma once

#include <cstdint>

#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The look of an offer while it is in effect: a glow and the time left. That time passes while it is hidden too.
class ActivePeriod : public Component {
public:
    /// Below 1, the offer is not in effect.
    void SetSecondsLeft(int64_t seconds);
    void Extend(int64_t seconds) { SetSecondsLeft(timer->SecondsLeft() + seconds); }
    bool IsRunning() const { return goTimer->IsActive(); }

    /// The time has run out.
    Signal<> onEnd;

private:
    void ShowRunning(bool isRunning);

    PIECE(Node, goTimer);
    PIECE(Node, goGlow);
    PIECE(Timer, timer);
};

} // namespace velmora
