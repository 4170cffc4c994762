#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Routine.h"

namespace velmora {

/// A routine between its start and its end.
struct RunningRoutine {
    explicit RunningRoutine(Routine started);

    void Resume();
    void Stop();

    std::optional<Routine> routine;
    /// The innermost routine, which is the one that waits.
    Routine::Frame waiting;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    bool isExecuting = false;
    bool isStopped = false;
};

/// Holds the running routines and resumes each when what it waits for has come.
class RoutineRunner {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame, SpareTime };

    /// The handle is good before the routine's first step, which the caller makes.
    std::shared_ptr<RunningRoutine> Add(Routine routine);
    void Resume(Moment moment);

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace velmora
