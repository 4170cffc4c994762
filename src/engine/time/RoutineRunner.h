#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

#include "engine/time/Routine.h"

namespace velmora {

/// A routine between its start and its end.
struct RunningRoutine {
    RunningRoutine(Routine started, std::source_location start);

    void Resume();
    void Stop();
    /// Started by the `StartRoutine` at `site`, and in its first step now, with nothing waited for yet.
    bool IsStartingFrom(const std::source_location& site) const;

    std::optional<Routine> routine;
    /// The innermost routine, which is the one that waits.
    Routine::Frame waiting;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    /// The call that started it.
    std::source_location start;
    /// The routine whose step was running when this one's began, while this one runs.
    RunningRoutine* outer = nullptr;
    bool isExecuting = false;
    bool hasStepped = false;
    bool isStopped = false;
};

/// Holds the running routines and resumes each when what it waits for has come.
class RoutineRunner {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame, SpareTime };

    /// The handle is good before the routine's first step, which the caller makes by `Begin`.
    std::shared_ptr<RunningRoutine> Add(Routine routine, std::source_location start);
    /// Takes the routine's first step at once, up to its first wait; or, when that would recurse, leaves it for the
    /// next frame. It would recurse when a routine that the same `StartRoutine` call started is still in its first
    /// step: a routine that starts itself again, directly or through others, with nothing waited for in between.
    static void Begin(RunningRoutine& routine);
    void Resume(Moment moment);

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace velmora
