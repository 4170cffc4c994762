#pragma once

#include <optional>

#include "base/Json.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// Counts down to the moment when what the server offered must be asked for again. Hiding it stops it.
class ExpiryTimer : public Component {
public:
    /// Without a time it hides. A time that is already up waits a little, so that a server that keeps saying so is
    /// not asked in a loop.
    void Start(std::optional<int> secondsLeft, Action onExpired);
    void Start(const Json& secondsLeft, Action onExpired);

private:
    void OnDisable() override { timer->ResetTimer(); }

    PIECE(Timer, timer);
    RoutineHandle pause;
};

} // namespace velmora
